// corvane-cli export and import: a table as a spreadsheet and back, what an import would change, and bad
// spreadsheets that change nothing.
#include "tests/cli/run_cli.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace corvane {
namespace {

namespace fs = std::filesystem;
using testing::runCli;

// One DALI2 file with an empty functions table and one set access rule, so table 2 has exactly one
// row to export.
const char* kRules = "<DALI2_Access><DALI2_Functions_Rules/><DALI2_SetAccess_Rules>"
                     "<row Enable=\"Y\" DeviceSensor=\"Device\" Type=\"Led Lamp\" ChannelNumber=\"1\" "
                     "Instance=\"0\" Command=\"0\" TimeSend=\"0\" TimeOut=\"0\" Function=\"\" Position=\"0\" "
                     "NumBytes=\"1\" Mnemonic=\"\"/></DALI2_SetAccess_Rules></DALI2_Access>";

// Reads a file's bytes unchanged, so CRLF line ends and leading bytes take part in the comparison.
std::string contentOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

// A fresh configuration folder per test, holding the settings file and the DALI2 file; file keeps
// the DALI2 file's path for comparisons.
struct Folder {
    testing::TempDir dir;
    fs::path file;
    Folder() {
        dir.write("ParGen.xml", "<Par_Gen/>");
        file = dir.write("DALI2_Access.xml", kRules);
    }
    // Runs export on table 2 with any extra options and returns stdout, failing the test if the
    // exit code is not 0.
    std::string exported(std::vector<std::string> options = {}) const {
        std::vector<std::string> args = {"export", dir.path().string(), "DALI2_Access.xml", "--table", "2"};
        args.insert(args.end(), options.begin(), options.end());
        const auto result = runCli(args);
        EXPECT_EQ(result.exitCode, 0) << result.err;
        return result.out;
    }
    // Runs an import of `csv` into table 2 and returns the whole result, leaving the exit code for
    // the caller to check.
    testing::ProgramResult imported(const fs::path& csv, std::vector<std::string> options = {}) const {
        std::vector<std::string> args = {"import",     dir.path().string(), "DALI2_Access.xml",
                                         csv.string(), "--table",           "2"};
        args.insert(args.end(), options.begin(), options.end());
        return runCli(args);
    }
};

TEST(CliSpreadsheet, ExportWritesTheTableAndImportBringsItBackUnchanged) {
    Folder folder;
    const std::string csv = folder.exported({"--separator", ";"});
    ASSERT_TRUE(csv.starts_with("\xEF\xBB\xBF")) << csv;
    EXPECT_NE(csv.find(";Device;"), std::string::npos) << csv;
    // Two newlines: the header line and the single rule's line.
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 2) << csv;
    EXPECT_NE(folder.exported({"--separator", "tab"}).find("\tDevice\t"), std::string::npos);

    const fs::path out = folder.dir / "rules.csv";
    // With --out the spreadsheet goes to the file and stdout stays empty.
    EXPECT_EQ(folder.exported({"--out", out.string(), "--separator", ";"}), "");
    EXPECT_EQ(contentOf(out), csv);
    const auto back = folder.imported(out);
    EXPECT_EQ(back.exitCode, 0) << back.err;
    // Importing the export unchanged prints no change lines, only the path of the file written.
    EXPECT_EQ(back.out, folder.file.string() + "\n");
}

TEST(CliSpreadsheet, ImportPrintsWhatChangesAndWritesOnlyWithoutDryRun) {
    Folder folder;
    std::string csv = folder.exported({"--separator", ";"});
    // The header ends at the first CRLF; the rest is the one exported record.
    const std::string header = csv.substr(0, csv.find("\r\n") + 2);
    std::string row = csv.substr(header.size());
    // The 18 characters span Type, ChannelNumber, Instance, Command and TimeSend; only the last 0,
    // TimeSend, becomes 5.
    row.replace(row.find(";Led Lamp;1;0;0;0;"), 18, ";Led Lamp;1;0;0;5;");
    const fs::path changed = folder.dir.write("changed.csv", header + row + row);
    const std::string before = contentOf(folder.file);

    // --dry-run prints each change, the first output line starting with row 1 changed, and leaves
    // the file's bytes as before.
    const auto dry = folder.imported(changed, {"--dry-run"});
    EXPECT_EQ(dry.out.substr(0, dry.out.find('\n') + 1).find("row 1: changed: "), 0u) << dry.out;
    EXPECT_NE(dry.out.find("Time Send 0 -> 5"), std::string::npos) << dry.out;
    EXPECT_NE(dry.out.find("row 2: added\n"), std::string::npos) << dry.out;
    EXPECT_EQ(contentOf(folder.file), before);

    // A header with no records would remove row 1, the only rule.
    const fs::path emptied = folder.dir.write("emptied.csv", header);
    const auto removed = folder.imported(emptied, {"--dry-run"});
    EXPECT_EQ(removed.out.find("row 1: removed\n"), 0u) << removed.out;
    EXPECT_EQ(contentOf(folder.file), before);
}

// A field longer than its cell holds is cut to 255 characters and told; the import goes on.
TEST(CliSpreadsheet, ImportCutsAFieldLongerThanItsCell) {
    Folder folder;
    std::string csv = folder.exported({"--separator", ";"});
    ASSERT_TRUE(csv.ends_with(";\r\n")) << csv; // the mnemonic, last, is empty
    // Inserted before the final CRLF, so the 300 characters land in the Mnemonic field.
    csv.insert(csv.size() - 2, std::string(300, 'm'));
    const auto result = folder.imported(folder.dir.write("long.csv", csv));
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_NE(result.err.find("DALI2_Access.xml: warning: "), std::string::npos) << result.err;
    EXPECT_NE(contentOf(folder.file).find("Mnemonic=\"" + std::string(255, 'm') + "\""), std::string::npos);
}

TEST(CliSpreadsheet, BadSpreadsheetsAreNamedWithTheLineAndChangeNothing) {
    Folder folder;
    const std::string csv = folder.exported({"--separator", ","});
    const std::string header = csv.substr(0, csv.find("\r\n") + 2);
    // Each case must be refused with exit 1 and a message holding the given text on stdout or
    // stderr; the last case replaces the record's first character with maybe, and only a newline
    // is required of its message.
    const struct {
        const char* name;
        std::string content;
        const char* message;
    } cases[] = {
        {"empty", "", ": line 1: the file is empty\n"},
        {"another table's file", "Port,Speed\r\n1,2\r\n",
         ": line 1: no column title is one of this table's\n"},
        {"an unclosed quote", header + "\"Y,Device\r\n", ": line 2: a quoted field is not closed\n"},
        {"more fields than the header", header + std::string(40, ',') + "\r\n", ": line 2: the line has "},
        {"a record that cannot be placed", header + "maybe" + csv.substr(header.size() + 1), "\n"},
    };
    // Taken once, so every refusal below is compared against the same original bytes.
    const std::string before = contentOf(folder.file);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path path = folder.dir.write("bad.csv", c.content);
        const auto result = folder.imported(path);
        EXPECT_EQ(result.exitCode, 1) << result.out;
        EXPECT_NE((result.err + result.out).find(c.message), std::string::npos) << result.err << result.out;
        EXPECT_EQ(contentOf(folder.file), before);
    }
#ifndef _WIN32 // Windows has no pipes among its files
    // A named pipe in place of the spreadsheet is refused both for a replace and with --merge.
    ASSERT_EQ(mkfifo((folder.dir / "pipe.csv").c_str(), 0600), 0);
    EXPECT_EQ(folder.imported(folder.dir / "pipe.csv").exitCode, 1);
    EXPECT_EQ(folder.imported(folder.dir / "pipe.csv", {"--merge"}).exitCode, 1);
#endif
    // A missing spreadsheet is refused the same way.
    EXPECT_EQ(folder.imported(folder.dir / "missing.csv").exitCode, 1);
    EXPECT_EQ(contentOf(folder.file), before);
}

// The DALI channel table declares its channel address as its key: --merge changes only the channels a file
// names, a replace resets the others; a channel on two lines is refused; a table without a key refuses
// --merge.
TEST(CliSpreadsheet, MergeChangesOnlyTheRowsTheKeysName) {
    Folder folder;
    const std::string dir = folder.dir.path().string();
    // Writes the given text to channels.csv, over any earlier one, and imports it into
    // DALI_Access.xml, a file this folder does not hold, with the given options.
    const auto dali = [&](const std::string& csv, std::vector<std::string> options) {
        std::vector<std::string> args = {"import", dir, "DALI_Access.xml",
                                         folder.dir.write("channels.csv", csv).string()};
        args.insert(args.end(), options.begin(), options.end());
        return runCli(args);
    };
    const auto exported = runCli({"export", dir, "DALI_Access.xml", "--separator", ","});
    // 77 characters: 3 leading bytes, the 50-character header line and two 12-character records
    // for channels 0 and 1, each with Enable N.
    EXPECT_EQ(exported.out.substr(0, 77), "\xEF\xBB\xBF"
                                          "DALI ID Device,Enable,Min-Max Value,Recall Level\r\n"
                                          "0,N,N,None\r\n1,N,N,None\r\n");
    const std::string header = "DALI ID Device,Enable\r\n";
    // Row numbers are channel plus one, so channels 5 and 63 are rows 6 and 64; the path line
    // shows the merge wrote the file.
    EXPECT_EQ(dali(header + "5,Y\r\n63,Y\r\n", {"--merge"}).out,
              "row 6: changed: Enable N -> Y\nrow 64: changed: Enable N -> Y\n" +
                  (folder.dir / "DALI_Access.xml").string() + "\n");
    // Without --merge the import replaces: channel 5, absent from the file, goes back to N, while
    // 63 stays Y and prints no line.
    const auto replaced = dali(header + "63,Y\r\n", {"--dry-run"});
    EXPECT_EQ(replaced.out, "row 6: changed: Enable Y -> N\n");
    const auto twice = dali(header + "5,N\r\n5,Y\r\n", {"--merge"});
    EXPECT_EQ(twice.exitCode, 1);
    EXPECT_NE(twice.err.find("channels.csv: line 3: \"DALI ID Device\" 5 is also on line 2"),
              std::string::npos)
        << twice.err;
    // Channel 64 matches no row, so its line cannot be placed.
    const auto outside = dali(header + "64,Y\r\n", {"--merge"});
    EXPECT_EQ(outside.exitCode, 1);
    EXPECT_EQ(outside.out, "line 2: cannot be placed: the table has no \"DALI ID Device\" 64\n");
    // channels.csv still holds the previous text; the DALI2 table is refused for --merge because
    // it declares no key.
    const auto noKey = folder.imported(folder.dir / "channels.csv", {"--merge"});
    EXPECT_EQ(noKey.exitCode, 1);
    EXPECT_NE(noKey.err.find("declares no key to merge by"), std::string::npos) << noKey.err;
}

TEST(CliSpreadsheet, ArgumentsNamingNoTableOrSeparatorAreUsageErrors) {
    Folder folder;
    const std::string dir = folder.dir.path().string();
    // Tables 3 and 0 fall outside the file's two tables, | is not an accepted separator,
    // ParGen.xml is refused as the file to export, and two is not a table number.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"export", dir, "DALI2_Access.xml", "--table", "3"},
             {"export", dir, "DALI2_Access.xml", "--table", "0"},
             {"export", dir, "DALI2_Access.xml", "--separator", "|"},
             {"export", dir, "ParGen.xml"},
             {"import", dir, "DALI2_Access.xml", "x.csv", "--table", "two"},
         })
        EXPECT_EQ(runCli(args).exitCode, 2) << args.back();
}

} // namespace
} // namespace corvane
