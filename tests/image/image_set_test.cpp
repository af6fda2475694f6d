// The three images of a bin folder checked as one build's set, and a build's journal left by a kill.
#include "image/image_set.h"
#include "image_test_support.h"

#include <filesystem>
#include <fstream>
#include <optional>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace corvane::testing {
namespace {

namespace fs = std::filesystem;

// Copies only the image's used bytes into an owned vector, so a case can alter or mix one build's
// bytes without touching the built image.
std::vector<std::uint8_t> bytesOf(const ImageBuffer& image) {
    const auto used = image.usedBytes();
    return {used.begin(), used.end()};
}

class ImageSetCheck : public ConfigurationFolder {
  protected:
    // Puts three arbitrary byte sets under the fixed image names in bin without going through
    // WriteImageFiles, so the folder can hold a set that a writing build would never leave, such
    // as images from two builds.
    void writeImages(const std::vector<std::uint8_t>& config, const std::vector<std::uint8_t>& auxSettings,
                     const std::vector<std::uint8_t>& auxTables) {
        const auto put = [&](const char* name, const std::vector<std::uint8_t>& bytes) {
            // The bytes are viewed as chars for the string_view that write takes, with
            // bytes.size() as the length, so zero bytes inside an image are kept.
            write(std::string("bin/") + name, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
        };
        put("bank.bin", config);
        put("bank_ESP32_1.bin", auxSettings);
        put("bank_ESP32_2.bin", auxTables);
    }
    // Runs one folder check and turns its outcome into text: an empty string when the check
    // returns, and the FileError's what() when it throws. Any other exception passes through and
    // fails the test.
    std::string refusal(void (*check)(const fs::path&)) {
        try {
            check(folder.path());
            return {};
        } catch (const FileError& error) {
            return error.what();
        }
    }
};

// Each block the images share, taken from another build or changed in one image only.
TEST_F(ImageSetCheck, ImagesOfTwoBuildsAreTold) {
    // The two builds differ only in MTCPs_IP1 (10 against 11), so their settings blocks differ.
    writeParGen("<MTCPs_IP1>10</MTCPs_IP1>");
    const BuiltImages one = build();
    writeParGen("<MTCPs_IP1>11</MTCPs_IP1>");
    const BuiltImages other = build();
    const auto config = bytesOf(one.ConfigImage), settings = bytesOf(one.AuxSettingsImage),
               tables = bytesOf(one.AuxTablesImage);
    // Takes the bytes by value and flips the lowest bit of one byte, so changed(tables, 0x10)
    // differs from tables at offset 0x10 only.
    const auto changed = [](std::vector<std::uint8_t> bytes, std::size_t at) {
        bytes[at] ^= 1;
        return bytes;
    };
    // Every case uses build one's main image; nullopt means the set is accepted or is not compared
    // at all.
    const struct {
        const char* name;
        std::vector<std::uint8_t> auxSettings, auxTables;
        std::optional<std::string> mismatch;
    } cases[] = {
        {"one build", settings, tables, std::nullopt},
        {"settings of another build", bytesOf(other.AuxSettingsImage), tables,
         "bank.bin and bank_ESP32_1.bin carry different settings (byte 0x028 of the settings block)"},
        {"a rule changed", settings, changed(tables, 0x10),
         "bank.bin and bank_ESP32_2.bin carry different tables (byte 0x010 of bank_ESP32_2.bin)"},
        {"a channel flag changed", settings, changed(tables, 0x2004),
         "bank.bin and bank_ESP32_2.bin carry different tables (byte 0x2004 of bank_ESP32_2.bin)"},
        // A wrong size is the updater's check to name; the blocks are not compared then.
        {"a short settings image", std::vector<std::uint8_t>(10), tables, std::nullopt},
    };
    // Offsets in the messages are hex with at least three digits: 0x010 is padded, while 0x2004
    // keeps all four.
    for (const auto& c : cases)
        EXPECT_EQ(imageSetMismatch(config, c.auxSettings, c.auxTables), c.mismatch) << c.name;

    writeImages(config, bytesOf(other.AuxSettingsImage), tables);
    // On the same mixed folder, checkImageSet gives the general refusal and settleImageSet names
    // the settings block.
    EXPECT_NE(refusal(checkImageSet).find("holds images of different builds"), std::string::npos);
    EXPECT_NE(refusal(settleImageSet).find("carry different settings"), std::string::npos);
    // Rewriting build one's whole set over the mixed files makes the folder check pass again.
    WriteImageFiles(one, folder.path());
    EXPECT_EQ(refusal(checkImageSet), "");
}

TEST_F(ImageSetCheck, AJournalLeftBehindIsAnUnfinishedSet) {
    WriteImageFiles(build(), folder.path());
    write("bin/images.journal", "corvane file set 1\n");
    EXPECT_NE(refusal(checkImageSet).find("not all in place yet"), std::string::npos)
        << refusal(checkImageSet);
    // Checking the folder must not change it; only settleImageSet removes the journal.
    EXPECT_TRUE(fs::exists(folder / "bin/images.journal")) << "a reader changed the folder";
    EXPECT_EQ(refusal(settleImageSet), ""); // nothing left to rename: the journal goes
    EXPECT_FALSE(fs::exists(folder / "bin/images.journal"));

    // A journal whose set cannot be finished: refused to readers; the next build writes its whole set.
    write("bin/images.journal", "not a journal");
    // The journal's content is not recognised, so settling refuses. The next WriteImageFiles still
    // writes its set and leaves exactly three files, which means the unreadable journal is gone.
    EXPECT_NE(refusal(settleImageSet).find("is not the record"), std::string::npos);
    WriteImageFiles(build(), folder.path());
    EXPECT_EQ(refusal(checkImageSet), "");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder / "bin"), {}), 3);
}

#ifndef _WIN32
TEST_F(ImageSetCheck, AJournalIsNotFinishedWhileABuildHoldsTheFolder) {
    WriteImageFiles(build(), folder.path());
    write("bin/images.journal", "corvane file set 1\n");
    const int held = ::open((folder / "bin").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    // An exclusive flock on the bin folder is what a writing build holds. While it is held,
    // settleImageSet refuses and keeps the journal. O_CLOEXEC keeps the descriptor out of child
    // processes, and close releases the lock.
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
    EXPECT_NE(refusal(settleImageSet).find("is being written by a build"), std::string::npos);
    EXPECT_TRUE(fs::exists(folder / "bin/images.journal"));
    ::close(held);
}
#endif

} // namespace
} // namespace corvane::testing
