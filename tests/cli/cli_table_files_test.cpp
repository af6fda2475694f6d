// corvane-cli on the declared table files: check reports what cannot be loaded and rows beyond a table, and
// resave does what opening the file's editor and pressing OK without a change does.
#include "tests/cli/run_cli.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace corvane {
namespace {

namespace fs = std::filesystem;
using testing::runCli;

const char* kParGen = "<Par_Gen/>";

std::string dali2(const std::string& functions, const std::string& rules) {
    return "<DALI2_Access><DALI2_Functions_Rules>" + functions +
           "</DALI2_Functions_Rules><DALI2_SetAccess_Rules>" + rules +
           "</DALI2_SetAccess_Rules></DALI2_Access>";
}

std::string rule(const std::string& enableAttribute) {
    return "<row " + enableAttribute +
           " DeviceSensor=\"Device\" Type=\"Led Lamp\" ChannelNumber=\"1\" Instance=\"0\" Command=\"0\" "
           "TimeSend=\"0\" TimeOut=\"0\" Function=\"\" Position=\"0\" NumBytes=\"1\" Mnemonic=\"\"/>";
}

TEST(CliTableFiles, FilesThatCannotBeLoadedAreReportedOneLineEach) {
    testing::TempDir dir;
    dir.write("ParGen.xml", kParGen);
    dir.write("DALI_Access.xml", "<!--first--><DALI_Access/>");
    dir.write("DALI2_Access.xml", "<DALI2_Access><DALI2_Functions_Rules></DALI2_Access>");
    auto result = runCli({"check", dir.path().string()});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out,
              "DALI_Access.xml: does not start with an element (line 1)\n"
              "DALI2_Access.xml: is not valid XML: Start-end tags mismatch at line 1, column 40\n")
        << result.out;
}

#ifndef _WIN32
// Windows has no named pipes in the file system.
TEST(CliTableFiles, AFifoIsNoFileToRead) {
    testing::TempDir dir;
    dir.write("ParGen.xml", kParGen);
    ASSERT_EQ(mkfifo((dir / "DALI2_Access.xml").c_str(), 0600), 0);
    auto result = runCli({"check", dir.path().string()});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out.rfind("DALI2_Access.xml: ", 0), 0u) << result.out;
}
#endif

TEST(CliTableFiles, RowsBeyondATableAreReported) {
    testing::TempDir dir;
    dir.write("ParGen.xml", kParGen);
    std::string rules;
    for (int i = 0; i < 258; ++i)
        rules += rule("Enable=\"Y\"");
    dir.write("DALI2_Access.xml", dali2("", rules));
    auto result = runCli({"check", dir.path().string()});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out,
              "DALI2_Access.xml: \"DALI2_SetAccess_Rules\" holds 2 rows beyond the 256 the table can "
              "show: they are not shown, and OK would drop them\n");
}

// The window shows any Enable but "N" ticked; the device takes only "Y".
TEST(CliTableFiles, ARuleEnableThatIsNeitherYNorNIsToldAfterTheWindowsOwnLines) {
    testing::TempDir dir;
    dir.write("ParGen.xml", kParGen);
    dir.write("DALI2_Access.xml",
              dali2("", rule("Enable=\"Y\"") + rule("Enable=\"y\"") + rule("") + rule("Enable=\"N\"")));
    auto result = runCli({"check", dir.path().string()});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out,
              "DALI2_Access.xml: Set Access - Row 2!! Enable must be Y or N: the window shows this rule "
              "enabled, the device does not take it\n"
              "DALI2_Access.xml: Set Access - Row 3!! Enable must be Y or N: the window shows this rule "
              "enabled, the device does not take it\n");
}

TEST(CliTableFiles, ResaveWritesWhatOkWritesAfterTheSameChecks) {
    testing::TempDir dir;
    dir.write("DALI2_Access.xml",
              dali2("<row Function=\"Toggle\" Condition=\"No Condition\" Value=\"1\"/>",
                    rule("Enable=\"Y\"") + "<row DeviceSensor=\"\"/>" + rule("Enable=\"Y\"")));
    auto result = runCli({"resave", dir.path().string(), "DALI2_Access.xml"});
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    EXPECT_EQ(result.out, (dir / "DALI2_Access.xml").string() + "\n");
    // Absent attributes written empty, the rows after the first blank Dev/Sen dropped, the version comment
    // added.
    EXPECT_EQ(testing::readFile(dir / "DALI2_Access.xml"),
              "<DALI2_Access><DALI2_Functions_Rules><row Function=\"Toggle\" Condition=\"No Condition\" "
              "Value=\"1\" "
              "Channel=\"\" Val=\"\" Next_Function=\"\" "
              "Mnemonic=\"\"/></DALI2_Functions_Rules><DALI2_SetAccess_Rules>" +
                  rule("Enable=\"Y\"") + "</DALI2_SetAccess_Rules></DALI2_Access><!--SW_VERSION = 1.300-->");
}

TEST(CliTableFiles, ResaveOfAFileWithAProblemPrintsItAndWritesNothing) {
    testing::TempDir dir;
    const std::string content = dali2("<row Function=\"Toggle\" Condition=\"\"/>", "");
    dir.write("DALI2_Access.xml", content);
    auto result = runCli({"resave", dir.path().string(), "DALI2_Access.xml"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "DALI2_Access.xml: Functions - Error Row 1!! Condition cannot be empty\n");
    EXPECT_EQ(testing::readFile(dir / "DALI2_Access.xml"), content);
}

TEST(CliTableFiles, ResaveOfAMissingFileWritesTheResetTables) {
    testing::TempDir dir;
    auto result = runCli({"resave", dir.path().string(), "DALI_Access.xml"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    const std::string written = testing::readFile(dir / "DALI_Access.xml");
    EXPECT_EQ(written.rfind("<DALI_Access><DALI_ID_DEVICE_0>0</DALI_ID_DEVICE_0>", 0), 0u) << written;
}

TEST(CliTableFiles, ResaveUsage) {
    testing::TempDir dir;
    const struct {
        std::vector<std::string> args;
        int exitCode;
    } cases[] = {
        {{"resave", dir.path().string()}, 2},
        {{"resave", dir.path().string(), "ParGen.xml"}, 2}, // no table file
        {{"resave", dir.path().string(), "dali2_access.xml"}, 2},
        {{"resave", (dir / "missing").string(), "DALI2_Access.xml"}, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(runCli(c.args).exitCode, c.exitCode) << c.args.back();
}

} // namespace
} // namespace corvane
