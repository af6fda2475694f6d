// Digests as the deployment record and the archive write them: the standard's test vectors, a file's size
// with its digest, and the limit a file is read to.
#include "common/file_error.h"
#include "common/sha256.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

// Each case pairs an input with its expected lowercase hex digest; the two-byte case holds a zero
// byte and keeps it only because the std::string is built with an explicit length of 2.
TEST(Sha256, StandardTestVectors) {
    const struct {
        std::string input;
        const char* digest;
    } cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
        {std::string("\0\xff", 2), "06eb7d6a69ee19e5fbdf749018d3d2abfa04bcbd1365db312eb86dc7169389b8"},
    };
    // The failure message gives the input's size instead of the input, so the million-character
    // case does not flood the output.
    for (const auto& c : cases)
        EXPECT_EQ(sha256Hex(c.input), c.digest) << c.input.size() << " bytes";
}

TEST(Sha256, FileDigestAndLimit) {
    testing::TempDir dir;
    const auto file = dir.write("bank.bin", "abc");
    // The second argument is a byte limit: a three-byte file read with limit 3 succeeds, reporting
    // size 3 and the same digest that sha256Hex gives for the same text.
    const FileDigest digest = digestFile(file, 3);
    EXPECT_EQ(digest.size, 3u);
    EXPECT_EQ(digest.sha256, sha256Hex("abc"));
    // A limit of 2, one below the file's 3 bytes, throws FileError instead of returning a digest
    // of part of the file.
    EXPECT_THROW(digestFile(file, 2), FileError);
    EXPECT_THROW(digestFile(dir / "missing.bin", 100), FileError);
    EXPECT_THROW(digestFile(dir.path(), 100), FileError); // a folder
}

TEST(Sha256, OnlyLowerCaseHexOf64DigitsIsADigest) {
    const std::string good = sha256Hex("abc");
    EXPECT_TRUE(isSha256Hex(good));
    // Each rejected text breaks one rule: it is empty, has 63 or 65 digits, uses upper case, holds
    // a letter past f, or ends in a blank.
    for (const std::string& bad : {std::string(), good.substr(1), good + "0", std::string(64, 'A'),
                                   std::string(63, '0') + "g", std::string(63, '0') + " "})
        EXPECT_FALSE(isSha256Hex(bad)) << bad;
}

} // namespace
} // namespace corvane
