// corvane-cli eds: the EDS of a configuration folder byte for byte against the golden files, each read back
// by the independent EDS reader and our consistency check; the file replaced; the files and rows it refuses.
#include "tests/cli/run_cli.h"
#include "tests/editors/can_canopen/canopen_rows.h"
#include "tests/editors/can_canopen/eds_checks.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <regex>

namespace corvane::testing {
namespace {

namespace fs = std::filesystem;

const fs::path kData = CORVANE_CANOPEN_TEST_DATA;

std::string timeArgument(const EdsTime& t) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d", t.year, t.month, t.day, t.hour, t.minute);
    return text;
}

// The golden EDS files: no project files (13:05), one receive PDO (00:15), the server rows of the edge cases
// (12:30), subindexes of 10 and more (12:00), both directions (23:59).
TEST(CliEds, WritesTheGoldenFilesFromTheConfigurationsFiles) {
    TempDir out;
    std::vector<fs::path> written;
    for (const EdsCase& c : edsCases()) {
        TempDir config;
        writeEdsSources(config.path(), c);
        written.push_back(out / (std::string(c.name) + ".eds"));
        // --force: the edge cases hold rows the editors refuse, to show what the writer makes of them.
        const auto result = runCli({"eds", config.path().string(), "--out", written.back().string(), "--time",
                                    timeArgument(c.time), "--force"});
        ASSERT_EQ(result.exitCode, 0) << c.name << ": " << result.err;
        EXPECT_EQ(result.out, written.back().string() + "\n");
        const std::string eds = readFile(written.back());
        EXPECT_EQ(eds, readFile(kData / (std::string(c.name) + ".eds"))) << c.name;
        EXPECT_EQ(consistencyProblems(eds), "") << c.name;
    }
    if (auto missing = canopenReaderMissing()) GTEST_SKIP() << *missing;
    const ProgramResult read = readWithCanopen(written);
    EXPECT_EQ(read.exitCode, 0) << read.err;
}

TEST(CliEds, ReplacesTheFileAtTheLocalTimeNow) {
    TempDir config;
    const fs::path out = config.write("gateway.eds", "the earlier sheet");
    const auto result = runCli({"eds", config.path().string(), "--out", out.string()});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::string eds = readFile(out);
    EXPECT_TRUE(std::regex_search(eds, std::regex("\r\nCreationTime=(0\\d|1[0-2]):[0-5]\\d[AP]M\r\n"
                                                  "CreationDate=[01]\\d-[0-3]\\d-20\\d\\d\r\n")))
        << eds.substr(0, 300);
    EXPECT_EQ(consistencyProblems(eds), "");
}

TEST(CliEds, FilesItCannotDescribeAreNamedWithTheRowAndNothingIsWritten) {
    std::string rows;
    for (int n = 1; n <= 31; ++n)
        rows += "<row COB-ID=\"" + std::to_string(n) +
                "\" Dimension=\"8\" Address_B1=\"0\" Address_B2=\"0\" "
                "Address_B3=\"0\" Address_B4=\"0\" Address_B5=\"0\" Address_B6=\"0\" Address_B7=\"0\" "
                "Address_B8=\"0\" "
                "Send_Time=\"0\" On_Change=\"N\" Mnemonic=\"\"/>";
    const struct {
        const char* file;
        std::string content;
        const char* reason;
    } cases[] = {
        {"PDO_CANopen.xml",
         "<PDO_CANopen><Receive_PDO/><Transmit_PDO>" + rows + "</Transmit_PDO></PDO_CANopen>",
         "Transmit PDO row 31: more than 30 PDOs"},
        {"PDO_CANopen.xml",
         "<PDO_CANopen><Receive_PDO><row COB-ID=\"1\"/></Receive_PDO><Transmit_PDO/></PDO_CANopen>",
         "row 1 of \"Receive_PDO\" has no \"Dimension\" attribute (line 1)"},
        {"SDO_Server_CANopen.xml",
         "<SDO_Server_CANopen><SDO_Read><row Index=\"0x1018\" SubIndex=\"1\" NByte=\"4\" Address_B1=\"0\" "
         "Address_B2=\"0\" Address_B3=\"0\" Address_B4=\"0\" "
         "Mnemonic=\"\"/></SDO_Read><SDO_Write/></SDO_Server_CANopen>",
         "SDO in Read row 1: the index 0x1018 is already a communication or PDO object of the EDS"},
    };
    for (const auto& c : cases) {
        TempDir config;
        const fs::path source = config.write(c.file, c.content);
        const fs::path out = config / "gateway.eds";
        // The writer's own refusals hold under --force, which skips only the editors' checks.
        const auto result = runCli({"eds", config.path().string(), "--out", out.string(), "--force"});
        EXPECT_EQ(result.exitCode, 1) << c.reason;
        EXPECT_NE(result.err.find(source.string()), std::string::npos) << result.err;
        EXPECT_NE(result.err.find(c.reason), std::string::npos) << result.err;
        EXPECT_FALSE(fs::exists(out)) << c.reason;
    }
}

// The EDS describes what the editors' OK accepts: an address the PDO editor refuses (-1, which the sheet
// would show as [FFFF]) stops eds, naming the problems as check does; --force leaves it to the writer's own
// checks.
TEST(CliEds, RowsTheEditorsRefuseStopItUnlessForced) {
    TempDir config;
    config.write("PDO_CANopen.xml",
                 "<PDO_CANopen><Receive_PDO/><Transmit_PDO><row COB-ID=\"1\" Dimension=\"1\" "
                 "Address_B1=\"-1\" Address_B2=\"0\" Address_B3=\"0\" Address_B4=\"0\" "
                 "Address_B5=\"0\" Address_B6=\"0\" Address_B7=\"0\" Address_B8=\"0\" Send_Time=\"0\" "
                 "On_Change=\"N\" Mnemonic=\"\"/>"
                 "</Transmit_PDO></PDO_CANopen>");
    const fs::path out = config / "gateway.eds";
    const auto refused = runCli({"eds", config.path().string(), "--out", out.string()});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.starts_with("PDO_CANopen.xml: ")) << refused.err;
    EXPECT_TRUE(
        refused.err.ends_with("\ncorvane-cli eds: no EDS written; correct the files or use eds --force\n"))
        << refused.err;
    EXPECT_FALSE(fs::exists(out));
    const auto forced = runCli({"eds", config.path().string(), "--out", out.string(), "--force"});
    EXPECT_EQ(forced.exitCode, 0) << forced.err;
    EXPECT_TRUE(fs::exists(out));
}

TEST(CliEds, UsageAndFolders) {
    TempDir config;
    const std::string folder = config.path().string(), out = (config / "x.eds").string();
    const struct {
        std::vector<std::string> args;
        int exitCode;
    } cases[] = {
        {{"eds", folder}, 2},
        {{"eds", "--out", out}, 2},
        {{"eds", folder, "--out"}, 2},
        {{"eds", folder, "--out", out, "--out", out}, 2},
        {{"eds", folder, "--out", out, "--time", "2025-02-30T10:00"}, 2},
        {{"eds", folder, "--out", out, "--time", "2025-02-03 10:00"}, 2},
        {{"eds", folder, "--out", out, "--time", "2025-02-03T24:00"}, 2},
        {{"eds", (config / "missing").string(), "--out", out}, 1},
        {{"eds", folder, "--out", (config / "missing" / "x.eds").string()}, 1},
    };
    for (const auto& c : cases) {
        const auto result = runCli(c.args);
        EXPECT_EQ(result.exitCode, c.exitCode) << c.args.back() << ": " << result.err;
        EXPECT_FALSE(result.err.empty());
        EXPECT_FALSE(fs::exists(out));
    }
}

} // namespace
} // namespace corvane::testing
