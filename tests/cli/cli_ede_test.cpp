// corvane-cli ede: the objects the import dialog offers, one tab-separated line each.
#include "tests/cli/run_cli.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

using testing::runCli;
using testing::TempDir;

// The four lines appear in the file's order with tab-separated fields. ASSERT stops the test on a
// failed run before the output is compared.
TEST(CliEde, ListsTheObjectsAsTheDialogFirstTicksThem) {
    auto result = runCli({"ede", CORVANE_EDE_TEST_DATA "/plant.csv"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "Y\tY\tN\tTemp South\t0\t1\tRoom temperature\tN\n"
                          "Y\tY\tY\tSetpoint\t1\t2\tSet point\tY\n"
                          "Y\tY\tY\tLight\t5\t3\tLight relay\tY\n"
                          "Y\tY\tN\tMode\t19\t5\tOperating mode\tN\n");
}

// A file whose only row yields no listed object still exits 0 but prints nothing. Each entry of
// cases is written to the same device.csv.
TEST(CliEde, NothingKeptPrintsNothing) {
    TempDir dir;
    const std::string cases[] = {"# mandatory\r\n# titles\r\nDEV;1;Device;8;1\r\n"};
    for (const std::string& content : cases) {
        auto result = runCli({"ede", dir.write("device.csv", content).string()});
        EXPECT_EQ(result.exitCode, 0) << content;
        EXPECT_EQ(result.out, "") << content;
    }
}

// Widens each char to two bytes, with no byte-order mark: 'A' becomes "\0A" in big-endian and
// "A\0" in little-endian. This is correct only for ASCII, which is all the tests feed it.
std::string utf16(std::string_view text, bool bigEndian) {
    std::string bytes;
    for (char c : text)
        bytes += bigEndian ? std::string{'\0', c} : std::string{c, '\0'};
    return bytes;
}

// Little-endian four bytes per char with no mark; 'A' becomes "A\0\0\0".
std::string utf32(std::string_view text) {
    std::string bytes;
    for (char c : text)
        bytes += std::string{c, '\0', '\0', '\0'};
    return bytes;
}

// A file in UTF-16 without its mark is recognised by its zero bytes; one that decodes to no object list says
// so, naming the file, and imports nothing.
TEST(CliEde, UnmarkedUtf16IsReadAndAFileOfNoObjectsIsRefused) {
    TempDir dir;
    const std::string ede = "# mandatory\r\n# titles\r\nAI;1;Temp;0;1;Room\r\n";
    // Without a mark, both byte orders must decode to the same line the UTF-8 form gives.
    for (bool bigEndian : {false, true}) {
        auto read = runCli({"ede", dir.write("utf16.csv", utf16(ede, bigEndian)).string()});
        EXPECT_EQ(read.exitCode, 0) << read.err;
        EXPECT_EQ(read.out, "Y\tY\tN\tTemp\t0\t1\tRoom\tN\n") << bigEndian;
    }
    const struct {
        const char* what;
        std::string content;
    } refused[] = {
        {"an empty file", ""},
        {"no header line", "K;1;A;0;1\r\n"},
        {"UTF-32", utf32(ede)},
        {"another format", "<BACnet_Master_Access/>"},
    };
    // Each content overwrites the same device.csv. Every one exits 1 with nothing on standard
    // output and one message naming the path and the accepted forms. UTF-32 is among the formats
    // refused.
    for (const auto& c : refused) {
        const auto file = dir.write("device.csv", c.content);
        auto result = runCli({"ede", file.string()});
        EXPECT_EQ(result.exitCode, 1) << c.what;
        EXPECT_EQ(result.out, "") << c.what;
        EXPECT_EQ(result.err, "File \"" + file.string() +
                                  "\": yields no object: an EDE file lists its objects under a \"# "
                                  "mandatory;...\" line, separated by semicolons, in UTF-8, UTF-16 or "
                                  "Windows-1252\n")
            << c.what;
    }
}

// The EDE reader takes text files up to 16 MiB, as the language files.
TEST(CliEde, ReadsAFileOverTheXmlLimit) {
    TempDir dir;
    std::string ede = "# mandatory\r\n# titles\r\n";
    // 6u << 20 is 6,291,456 bytes. Each DEV row is 219 bytes (17 + 200 + CRLF), so about 28,700
    // rows come before the single AI row at the end.
    while (ede.size() < (6u << 20))
        ede += "DEV;1;Device;8;1;" + std::string(200, 'x') + "\r\n";
    ede += "AI;1;Temp;0;1;Room\r\n";
    auto result = runCli({"ede", dir.write("large.csv", ede).string()});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    // Only the final AI row is listed, so the reader must get past the 6 MiB of DEV rows to reach
    // it.
    EXPECT_EQ(result.out, "Y\tY\tN\tTemp\t0\t1\tRoom\tN\n");
}

// What a file holds reaches the terminal with its control characters escaped: an escape sequence in an
// object's name or description, or in a file's name, cannot retitle the window or clear the screen.
TEST(CliEde, ControlCharactersAreEscaped) {
    TempDir dir;
    // The name carries ESC and BEL bytes, and the description carries 0xC2 0x9B and DEL. Each byte
    // is printed as text of the form \xNN, so "\x1b" appears as four characters.
    auto listed = runCli({"ede", dir.write("device.csv", "# mandatory\n# titles\nK;1;T\x1b[31me\x07mp;0;1;"
                                                         "Room\xc2\x9b"
                                                         "2J\x7f;;;;N\r\n")
                                     .string()});
    EXPECT_EQ(listed.exitCode, 0) << listed.err;
    EXPECT_EQ(listed.out, "Y\tY\tN\tT\\x1b[31me\\x07mp\t0\t1\tRoom\\xc2\\x9b2J\\x7f\tN\n");

    // A missing file whose name holds ESC is quoted in its escaped form, and no raw ESC byte
    // reaches standard error.
    auto missing = runCli({"ede", (dir / "a\x1b[2Jb.csv").string()});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.err.find("a\\x1b[2Jb.csv"), std::string::npos) << missing.err;
    EXPECT_EQ(missing.err.find('\x1b'), std::string::npos) << missing.err;
}

// A tab inside a field is printed as a space, so "A\tB" becomes "A B" and the field count stays
// eight.
TEST(CliEde, ATabInsideAFieldKeepsTheColumns) {
    TempDir dir;
    auto result =
        runCli({"ede", dir.write("device.csv", "# mandatory\n# titles\nK;1;A\tB;0;1;x\ty;;;;N\n").string()});
    EXPECT_EQ(result.out, "Y\tY\tN\tA B\t0\t1\tx y\tN\n");
}

// A missing file exits 1 with its name in the message. No file, two files, or --import each exit 2
// with a non-empty message.
TEST(CliEde, AFileThatCannotBeReadAndBadUsage) {
    TempDir dir;
    auto missing = runCli({"ede", (dir / "missing.csv").string()});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.err.find("missing.csv"), std::string::npos) << missing.err;
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"ede"}, {"ede", "a.csv", "b.csv"}, {"ede", "--import"}}) {
        auto result = runCli(args);
        EXPECT_EQ(result.exitCode, 2) << ::testing::PrintToString(args);
        EXPECT_FALSE(result.err.empty());
    }
}

} // namespace
} // namespace corvane
