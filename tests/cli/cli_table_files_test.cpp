// corvane-cli on the declared table files: check reports what cannot be loaded, rows beyond a table and below
// its first blank key cell, and resave does what opening the file's editor and pressing OK without a change
// does.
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

// Rules meant to differ only in what a test looks at take their own data places.
std::string rule(const std::string& enableAttribute, int position = 0) {
    return "<row " + enableAttribute +
           " DeviceSensor=\"Device\" Type=\"Led Lamp\" ChannelNumber=\"1\" Instance=\"0\" Command=\"0\" "
           "TimeSend=\"0\" TimeOut=\"0\" Function=\"\" Position=\"" +
           std::to_string(position) + "\" NumBytes=\"1\" Mnemonic=\"\"/>";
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
        rules += rule("Enable=\"Y\"", i);
    dir.write("DALI2_Access.xml", dali2("", rules));
    auto result = runCli({"check", dir.path().string()});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out,
              "DALI2_Access.xml: \"DALI2_SetAccess_Rules\" holds 2 rows beyond the 256 the table can "
              "show: they are not shown, and OK would drop them\n"
              "DALI2_Access.xml: holds 258 enabled input rules; at most 256 fit in the device\n");
}

// The window shows any Enable but "N" ticked; the device takes only "Y".
TEST(CliTableFiles, ARuleEnableThatIsNeitherYNorNIsToldAfterTheWindowsOwnLines) {
    testing::TempDir dir;
    dir.write("ParGen.xml", kParGen);
    dir.write("DALI2_Access.xml", dali2("", rule("Enable=\"Y\"", 0) + rule("Enable=\"y\"", 1) + rule("", 2) +
                                                rule("Enable=\"N\"", 3)));
    auto result = runCli({"check", dir.path().string()});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out,
              "DALI2_Access.xml: Set Access - Row 2!! Enable must be Y or N: the window shows this rule "
              "enabled, the device does not take it\n"
              "DALI2_Access.xml: Set Access - Row 3!! Enable must be Y or N: the window shows this rule "
              "enabled, the device does not take it\n");
}

const std::string kFunction = "<row Function=\"Toggle\" Condition=\"No Condition\" Value=\"1\"/>";
const std::string kNoFunction = "<row Function=\"\"/>";

// The window's OK asks before it drops the rows below a table's first blank key cell, its question defaulting
// to keeping them; check tells them as a problem of the file, in runs, a blank row left out.
TEST(CliTableFiles, RowsBelowTheFirstBlankKeyCellAreAProblem) {
    const struct {
        const char* what;
        std::string file;
        std::string out;
    } cases[] = {
        {"a run", dali2(kFunction + kFunction + kNoFunction + kFunction + kFunction + kFunction, ""),
         "DALI2_Access.xml: Functions rows 4 to 6 lie below the first row without a Function: the window "
         "does "
         "not keep them\n"},
        {"one row", dali2(kNoFunction + kFunction, ""),
         "DALI2_Access.xml: Functions row 2 lies below the first row without a Function: the window does not "
         "keep it\n"},
        {"runs and single rows",
         dali2(kNoFunction + kFunction + kNoFunction + kFunction + kFunction + kNoFunction + kFunction, ""),
         "DALI2_Access.xml: Functions rows 2, 4 to 5, 7 lie below the first row without a Function: the "
         "window "
         "does not keep them\n"},
        {"both tables, each after its own problems",
         dali2("<row Function=\"Toggle\" Condition=\"\"/>" + kNoFunction + kFunction,
               rule("Enable=\"Y\"") + "<row DeviceSensor=\"\"/>" + rule("Enable=\"N\"")),
         "DALI2_Access.xml: Functions - Error Row 1!! Condition cannot be empty\n"
         "DALI2_Access.xml: Functions row 3 lies below the first row without a Function: the window does not "
         "keep it\n"
         "DALI2_Access.xml: Set Access row 3 lies below the first row without a Dev/Sen: the window does not "
         "keep it\n"},
    };
    for (const auto& c : cases) {
        testing::TempDir dir;
        dir.write("ParGen.xml", kParGen);
        dir.write("DALI2_Access.xml", c.file);
        auto result = runCli({"check", dir.path().string()});
        EXPECT_EQ(result.exitCode, 1) << c.what;
        EXPECT_EQ(result.out, c.out) << c.what;
    }
}

// resave refuses what the window would ask about, printing check's lines; --drop-below-gaps answers Yes.
TEST(CliTableFiles, ResaveRefusesRowsBelowAGapUnlessToldToDropThem) {
    testing::TempDir dir;
    dir.write("ParGen.xml", kParGen);
    const std::string content = dali2(kFunction + kNoFunction + kFunction, "");
    dir.write("DALI2_Access.xml", content);
    auto refused = runCli({"resave", dir.path().string(), "DALI2_Access.xml"});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.out,
              "DALI2_Access.xml: Functions row 3 lies below the first row without a Function: the "
              "window does not keep it\n");
    EXPECT_EQ(testing::readFile(dir / "DALI2_Access.xml"), content);

    auto dropped = runCli({"resave", dir.path().string(), "DALI2_Access.xml", "--drop-below-gaps"});
    EXPECT_EQ(dropped.exitCode, 0) << dropped.out << dropped.err;
    const std::string written = testing::readFile(dir / "DALI2_Access.xml");
    EXPECT_EQ(written.find("<row "), written.rfind("<row ")) << written; // the first function alone
    EXPECT_EQ(runCli({"check", dir.path().string()}).out, "no problems\n");
}

// A file the window reads (an absent attribute is an empty cell) but the image builder stops on is a problem
// check reports in the builder's words.
TEST(CliTableFiles, WhatStopsTheBuildIsAProblemOfCheck) {
    testing::TempDir dir;
    dir.write("ParGen.xml", kParGen);
    dir.write("DALI2_Access.xml",
              dali2("", "<row Enable=\"Y\" DeviceSensor=\"Device\" Type=\"Led Lamp\" ChannelNumber=\"1\" "
                        "Instance=\"0\" Command=\"0\" TimeSend=\"0\" TimeOut=\"0\" Position=\"0\" "
                        "NumBytes=\"1\"/>"));
    auto checked = runCli({"check", dir.path().string()});
    EXPECT_EQ(checked.exitCode, 1);
    EXPECT_EQ(checked.out, "DALI2_Access.xml: input rule row 1 has no Function attribute\n");
    auto built = runCli({"build", dir.path().string()});
    EXPECT_EQ(built.exitCode, 1);
    EXPECT_TRUE(built.err.starts_with(checked.out)) << built.err;
}

TEST(CliTableFiles, ResaveWritesWhatOkWritesAfterTheSameChecksAndItsYes) {
    testing::TempDir dir;
    dir.write("DALI2_Access.xml",
              dali2("<row Function=\"Toggle\" Condition=\"No Condition\" Value=\"1\"/>",
                    rule("Enable=\"Y\"") + "<row DeviceSensor=\"\"/>" + rule("Enable=\"Y\"")));
    auto result = runCli({"resave", dir.path().string(), "DALI2_Access.xml", "--drop-below-gaps"});
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    EXPECT_EQ(result.out, (dir / "DALI2_Access.xml").string() + "\n");
    // Absent attributes written empty, the rows after the first blank Dev/Sen dropped as the window's Yes
    // drops them, the version comment added.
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

// What the reader takes but OK would refuse to write is a problem check reports, in the writer's words, and
// resave writes nothing.
TEST(CliTableFiles, WhatAWriterWouldRefuseIsAProblemOfCheck) {
    const std::string place =
        "DALI2_Access.xml: cannot be written: row 1 of \"DALI2_Functions_Rules\", column "
        "\"Mnemonic\" holds ";
    const struct {
        const char* what;
        std::string mnemonic;
        std::string out;
    } cases[] = {
        {"a control character reference", "a&#1;",
         place + "the control character U+0001 (byte 2), which an XML "
                 "file cannot hold\n"},
        {"U+FFFE", "&#xFFFE;", place + "the character U+FFFE (byte 1), which an XML file cannot hold\n"},
        {"U+FFFF", "ab&#xFFFF;", place + "the character U+FFFF (byte 3), which an XML file cannot hold\n"},
        {"bytes that are not UTF-8", "ab\xff",
         place + "bytes that are not UTF-8 (byte 3), which an XML file "
                 "cannot hold\n"},
    };
    for (const auto& c : cases) {
        testing::TempDir dir;
        dir.write("ParGen.xml", kParGen);
        const std::string content = dali2("<row Function=\"Toggle\" Condition=\"No Condition\" Value=\"1\" "
                                          "Mnemonic=\"" +
                                              c.mnemonic + "\"/>",
                                          "");
        dir.write("DALI2_Access.xml", content);
        auto checked = runCli({"check", dir.path().string()});
        EXPECT_EQ(checked.exitCode, 1) << c.what;
        EXPECT_EQ(checked.out, c.out) << c.what;
        auto resaved = runCli({"resave", dir.path().string(), "DALI2_Access.xml"});
        EXPECT_EQ(resaved.exitCode, 1) << c.what;
        EXPECT_EQ(resaved.out, c.out) << c.what;
        EXPECT_EQ(testing::readFile(dir / "DALI2_Access.xml"), content) << c.what;
    }
}

// A file the readers take (under 4 MiB) whose cells hold quotes grows six-fold when written (&quot;): a
// written file over the readers' limit would lock every row out, so it is refused before writing.
TEST(CliTableFiles, AFileItsReadersWouldRefuseIsNeverWritten) {
    testing::TempDir dir;
    std::string functions;
    for (int row = 0; row < 250; ++row)
        functions += "<row Function=\"Toggle\" Condition=\"No Condition\" Value=\"1\" Mnemonic='" +
                     std::string(16000, '"') + "'/>";
    const std::string content = dali2(functions, "");
    ASSERT_LT(content.size(), 4u << 20);
    dir.write("DALI2_Access.xml", content);
    auto resaved = runCli({"resave", dir.path().string(), "DALI2_Access.xml"});
    EXPECT_EQ(resaved.exitCode, 1);
    EXPECT_TRUE(resaved.out.starts_with("DALI2_Access.xml: cannot be written: it would take "))
        << resaved.out;
    EXPECT_TRUE(resaved.out.ends_with(" bytes, more than the 4194304 its readers take\n")) << resaved.out;
    EXPECT_EQ(testing::readFile(dir / "DALI2_Access.xml"), content);
}

#ifndef _WIN32
// The folder would let resave replace it, but the file's mode says it is not to be written.
TEST(CliTableFiles, ResaveRefusesAFileWithoutWritePermission) {
    testing::TempDir dir;
    const std::string content = dali2(kFunction, "");
    const fs::path file = dir.write("DALI2_Access.xml", content);
    fs::permissions(file, fs::perms(0444));
    auto result = runCli({"resave", dir.path().string(), "DALI2_Access.xml"});
    fs::permissions(file, fs::perms(0644));
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.err.find("cannot be replaced: Permission denied"), std::string::npos) << result.err;
    EXPECT_EQ(testing::readFile(file), content);
}
#endif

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
