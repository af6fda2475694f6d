/*
 * Runs corvane-cli check on configuration folders built in a TempDir and compares the exit code,
 * stdout and stderr. A parameterized suite covers ParGen.xml: missing, empty, with errors, with
 * options switched off and with warnings. Other tests cover malformed files, paths that are no
 * folder, bad usage, DALI-2 content the checks accept but warn about, and several folders at once,
 * in text and in JSON compared with a stored file.
 */
#include "tests/cli/run_cli.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace corvane {
namespace {

namespace fs = std::filesystem;

using testing::runCli;

// One ParGen case. name becomes the test's suffix, parGen is the file's content or null for no
// file, and out is the exact stdout expected.
struct Case {
    const char* name;
    const char* parGen; // nullptr: no file
    int exitCode;
    std::string out;
};

class CliCheck : public ::testing::TestWithParam<Case> {};

TEST_P(CliCheck, PrintsEveryFailingRuleOfEachFile) {
    const Case& c = GetParam();
    testing::TempDir dir;
    // With a null parGen no file is written, which gives the missing-file warning.
    if (c.parGen) dir.write("ParGen.xml", c.parGen);
    auto result = runCli({"check", dir.path().string()});
    EXPECT_EQ(result.exitCode, c.exitCode) << result.err;
    EXPECT_EQ(result.out, c.out);
}

// 10000 is the one port refused. Errors follow the window's order (Ethernet, then DALI) whatever
// the XML order. As these cases expect, the timeout is checked with DALI_SWITCH_OFF 1, and a
// gateway set to "true" rather than 1 is not checked. Warnings alone keep exit 0, and errors are
// printed before warnings.
INSTANTIATE_TEST_SUITE_P(
    ParGen, CliCheck,
    ::testing::Values(
        Case{
            "noFile", nullptr, 0,
            "ParGen.xml: warning: File missing: the images carry the default address 192.168.2.205 until the "
            "communication settings are saved with OK\nno problems\n"},
        Case{"defaultsForMissingKeys", "<Par_Gen/>", 0, "no problems\n"},
        Case{"onePort", "<Par_Gen><DALI_CONSOLE_PORT>10000</DALI_CONSOLE_PORT></Par_Gen>", 1,
             "ParGen.xml: Error DALI!! DALI Console Port must be between 0 and 65535 and different from "
             "10000\n"},
        Case{"allInTheWindowsOrder",
             "<Par_Gen><DALI_TIMEOUT>-5</DALI_TIMEOUT><DALI_SWITCH_OFF>1</DALI_SWITCH_OFF><MTCPs_SUB4>256</"
             "MTCPs_SUB4>"
             "<MTCPs_EN_GAT>1</MTCPs_EN_GAT><MTCPs_GAT2></MTCPs_GAT2><MTCPs_IP1>1a</MTCPs_IP1></Par_Gen>",
             1,
             "ParGen.xml: Error Ethernet!! IP Address 1 must be between 0 and 255\n"
             "ParGen.xml: Error Ethernet!! SUBNET Mask 4 must be between 0 and 255\n"
             "ParGen.xml: Error Ethernet!! GATEWAY IP 2 must be between 0 and 255\n"
             "ParGen.xml: Error DALI!! TimeOut must be between 0 and 3600000 ms\n"},
        Case{"switchedOffOptionsAreNotChecked",
             "<Par_Gen><MTCPs_EN_GAT>true</MTCPs_EN_GAT><MTCPs_GAT1>x</MTCPs_GAT1><DALI_TIMEOUT>x</"
             "DALI_TIMEOUT></Par_Gen>",
             0, "no problems\n"},
        Case{"warningsKeepTheExitCode",
             "<Par_Gen><MTCPs_IP4>255</MTCPs_IP4><MTCPs_EN_GAT>1</MTCPs_EN_GAT><MTCPs_GAT1>10</MTCPs_GAT1></"
             "Par_Gen>",
             0,
             "ParGen.xml: warning: Ethernet!! IP Address is the broadcast address of its subnet\n"
             "ParGen.xml: warning: Ethernet!! GATEWAY IP is outside the subnet of the IP Address\n"
             "no problems\n"},
        Case{"errorsThenWarnings",
             "<Par_Gen><MTCPs_SUB2>0</MTCPs_SUB2><DALI_CONSOLE_PORT>10000</DALI_CONSOLE_PORT></Par_Gen>", 1,
             "ParGen.xml: Error DALI!! DALI Console Port must be between 0 and 65535 and different from "
             "10000\n"
             "ParGen.xml: warning: Ethernet!! SUBNET Mask is not contiguous: after its first 0 bit every bit "
             "must be 0\n"}),
    [](const auto& instance) { return std::string(instance.param.name); });

TEST(CliCheckErrors, AMalformedFileIsOneLineNamingItAndTheParseError) {
    testing::TempDir dir;
    dir.write("ParGen.xml", "<Par_Gen>\n<MTCPs_IP1>1</Par_Gen>");
    auto result = runCli({"check", dir.path().string()});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.out.starts_with("ParGen.xml: is not valid XML: ")) << result.out;
    EXPECT_NE(result.out.find("line 2"), std::string::npos) << result.out;
    EXPECT_EQ(std::count(result.out.begin(), result.out.end(), '\n'), 1);
}

TEST(CliCheckErrors, AChannelTableThatCannotBeReadIsReported) {
    testing::TempDir dir;
    dir.write("ParGen.xml", "<Par_Gen/>");
    // A malformed channel table fails check just as a malformed ParGen.xml does, with the file's
    // name first.
    dir.write("DALI_Access.xml", "<DALI_Access>");
    auto result = runCli({"check", dir.path().string()});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.out.starts_with("DALI_Access.xml: is not valid XML: ")) << result.out;
}

// A folder that is not there is a problem, not bad usage.
TEST(CliCheckErrors, NoSuchFolderFails) {
    testing::TempDir dir;
    auto file = dir.write("plain.txt", "x");
    // A missing path and a plain file are both refused with exit 1, the path named on stderr and
    // nothing on stdout.
    for (const fs::path& folder : {dir / "missing", file}) {
        auto result = runCli({"check", folder.string()});
        EXPECT_EQ(result.exitCode, 1) << folder;
        EXPECT_NE(result.err.find(folder.string()), std::string::npos) << result.err;
        EXPECT_TRUE(result.out.empty());
    }
}

TEST(CliCheckErrors, BadUsage) {
    testing::TempDir dir;
    // No folder, an unknown --format value and an unknown option each give exit 2 with the check
    // usage on stderr.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"check"}, {"check", dir.path().string(), "--format", "xml"}, {"check", "--force"}}) {
        auto result = runCli(args);
        EXPECT_EQ(result.exitCode, 2) << ::testing::PrintToString(args);
        EXPECT_NE(result.err.find("usage: corvane-cli check CONFIG_DIR"), std::string::npos);
        EXPECT_TRUE(result.out.empty());
    }
}

// Content that passes the checks but that the device would act on wrongly: warning lines, exit 0, and the
// place of each in the report for pipelines.
TEST(CliCheckWarnings, DaliTablesTheDeviceWouldRunWrongly) {
    testing::TempDir dir;
    dir.write("ParGen.xml", "<Par_Gen/>");
    // Two enabled push-button rules. Row 1 at position 4 with 2 bytes covers places 4 and 5, so
    // row 2 at position 5 overlaps it. Function row 1 names itself as next function and leaves Val
    // empty.
    const std::string rule =
        "<row Enable=\"Y\" DeviceSensor=\"Sensor\" Type=\"Push Button\" ChannelNumber=\"1\" "
        "Instance=\"0\" Command=\"0\" TimeSend=\"0\" TimeOut=\"0\" Function=\"0 - None\" ";
    dir.write("DALI2_Access.xml",
              "<DALI2_Access><DALI2_Functions_Rules><row Function=\"Set Out\" Condition=\"No Condition\" "
              "Value=\"1\" Channel=\"DALI Channel 1\" Val=\"\" Next_Function=\"1\" Mnemonic=\"\"/>"
              "</DALI2_Functions_Rules><DALI2_SetAccess_Rules>" +
                  rule + "Position=\"4\" NumBytes=\"2\" Mnemonic=\"\"/>" + rule +
                  "Position=\"5\" NumBytes=\"1\" Mnemonic=\"\"/></DALI2_SetAccess_Rules></DALI2_Access>");
    auto result = runCli({"check", dir.path().string()});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out,
              "DALI2_Access.xml: warning: Functions - Warning Row 1!! Next Function is the function "
              "itself: it runs again and again\n"
              "DALI2_Access.xml: warning: Functions - Warning Row 1!! Brightness is empty: the device "
              "sends 0, which switches the target off\n"
              "DALI2_Access.xml: warning: Set Access - Warning Row 2!! Its data shares places of the "
              "internal data array with row 1\n"
              "no problems\n");
    // The same run in JSON gives the overlap warning with its row, column and severity.
    result = runCli({"check", dir.path().string(), "--format", "json"});
    EXPECT_NE(result.out.find("\"row\": \"2\", \"column\": \"Position\", \"severity\": \"warning\""),
              std::string::npos)
        << result.out;
}

// Several folders, as `check PROJECTS/*` gives them: each line after the folder's name, each folder's "no
// problems", exit 1 when any folder has an error or is none.
class CliCheckFolders : public ::testing::Test {
  protected:
    // Good has an empty ParGen.xml. Bad has a broadcast IP warning and a channel-99 error.
    // PROJECTS/None is never created.
    void SetUp() override {
        dir.write("PROJECTS/Good/ParGen.xml", "<Par_Gen/>");
        dir.write("PROJECTS/Bad/ParGen.xml", "<Par_Gen><MTCPs_IP4>255</MTCPs_IP4></Par_Gen>");
        dir.write(
            "PROJECTS/Bad/DALI2_Access.xml",
            "<DALI2_Access><DALI2_Functions_Rules/><DALI2_SetAccess_Rules><row Enable=\"Y\" "
            "DeviceSensor=\"Device\" Type=\"Led Lamp\" ChannelNumber=\"99\" Instance=\"0\" Command=\"0\" "
            "TimeSend=\"0\" TimeOut=\"0\" Function=\"0 - None\" Position=\"0\" NumBytes=\"1\" "
            "Mnemonic=\"\"/></DALI2_SetAccess_Rules></DALI2_Access>");
    }
    testing::TempDir dir;
};

TEST_F(CliCheckFolders, EachLineStartsWithItsFoldersName) {
    // The paths are relative to the working directory passed to runCli. "PROJECTS/Bad/" with its
    // trailing slash is still shown as "Bad". The missing folder goes to stderr and makes the exit
    // code 1 while the other folders are still reported.
    const auto result = runCli({"check", "PROJECTS/Good", "PROJECTS/Bad/", "PROJECTS/None"}, dir.path());
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out,
              "Good: no problems\n"
              "Bad: ParGen.xml: warning: Ethernet!! IP Address is the broadcast address of its "
              "subnet\n"
              "Bad: DALI2_Access.xml: Set Access - Error Row 1!! Channel Number Must be Between 0 "
              "and 63\n");
    EXPECT_EQ(result.err, "corvane-cli check: \"PROJECTS/None\" is not a configuration folder\n");
    // Naming the same clean folder twice still exits 0.
    EXPECT_EQ(runCli({"check", "PROJECTS/Good", "PROJECTS/Good"}, dir.path()).exitCode, 0);
}

// The report for pipelines: per folder its problems with file, table, row, column, severity and message.
TEST_F(CliCheckFolders, JsonHasItsDocumentedShape) {
    // In JSON the missing folder is part of the report, so stderr stays empty while the exit code
    // is still 1.
    const auto result =
        runCli({"check", "PROJECTS/Good", "PROJECTS/Bad", "PROJECTS/None", "--format", "json"}, dir.path());
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, testing::readFile(fs::path(CORVANE_CLI_TEST_DATA) / "check.json"));
    EXPECT_EQ(result.err, "");
}

} // namespace
} // namespace corvane
