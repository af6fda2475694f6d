// corvane-cli on the SNMP files: `mib` writes the module as the MIB button does (golden files), `check`
// prints the row problems of both SNMP files before their file-wide ones, `resave` writes them as OK does.
#include "tests/cli/run_cli.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

namespace fs = std::filesystem;
using testing::readFile;
using testing::runCli;
using testing::TempDir;

// Folder of configuration folders and golden modules, set by the build through the
// CORVANE_DESCRIPTORS_TEST_DATA macro.
const fs::path kData = CORVANE_DESCRIPTORS_TEST_DATA;

// One mib run: whether to pass --smiv2, and the golden file the output must equal byte for byte.
struct MibCase {
    const char* name;
    const char* source; // a configuration folder under the test data, or "" for one without SNMP_Trap.xml
    bool smiv2;
    const char* golden;
};

const MibCase kMibCases[] = {
    {"Default", "", false, "default.mib"},
    {"DefaultSmiv2", "", true, "default_smiv2.mib"},
    {"DisabledEmptyAndOctetEntries", "mixed", false, "mixed.mib"},
    {"DisabledEmptyAndOctetEntriesSmiv2", "mixed", true, "mixed_smiv2.mib"},
};

// Parameterised over kMibCases, so each case runs as its own test, named by its name field.
class CliMib : public ::testing::TestWithParam<MibCase> {};

TEST_P(CliMib, WritesTheGoldenModuleReplacingAnExistingFile) {
    TempDir dir;
    // An empty source, tested by its first character, uses the temporary folder, which holds no
    // SNMP_Trap.xml, so the default module is the one expected.
    const fs::path config = *GetParam().source ? kData / GetParam().source : dir.path();
    // A file already at the output path, in the out subfolder, must be replaced by the module.
    const fs::path out = dir.write("out/GATEWAY.mib", "an earlier module");
    // --force: the mixed entries hold descriptions the editor refuses, to show what the writer makes of them.
    std::vector<std::string> args = {"mib", config.string(), "--out", out.string(), "--force"};
    if (GetParam().smiv2) args.push_back("--smiv2");
    const auto result = runCli(args);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    // On success stdout holds only the path of the written module.
    EXPECT_EQ(result.out, out.string() + "\n");
    EXPECT_EQ(readFile(out), readFile(kData / GetParam().golden));
}

INSTANTIATE_TEST_SUITE_P(Modules, CliMib, ::testing::ValuesIn(kMibCases),
                         [](const auto& instance) { return std::string(instance.param.name); });

// Each list breaks the usage a different way: no folder, no --out, --out without a file, an option
// before the folder, or a flag or option given twice.
TEST(CliMibUsage, BadArgumentsExitWith2) {
    const std::vector<std::vector<std::string>> cases = {
        {"mib"},
        {"mib", "."},
        {"mib", ".", "--out"},
        {"mib", "--out", "x.mib", "."},
        {"mib", ".", "--out", "x.mib", "--smiv2", "--smiv2"},
        {"mib", ".", "--out", "x.mib", "--out", "y.mib"},
        {"mib", ".", "--out", "x.mib", "--force", "--force"},
    };
    for (const auto& args : cases) {
        const auto result = runCli(args);
        // The argument count is streamed on failure to tell which case failed.
        EXPECT_EQ(result.exitCode, 2) << args.size();
        EXPECT_EQ(result.err, "usage: corvane-cli mib CONFIG_DIR --out FILE [--smiv2] [--force]\n");
    }
}

TEST(CliMibFailures, NothingIsWrittenAndTheFileIsNamed) {
    TempDir dir;
    const fs::path out = dir / "GATEWAY.mib";
    // The writer's own refusals hold under --force, which skips only the editor's checks.
    auto run = [&](const fs::path& config) {
        return runCli({"mib", config.string(), "--out", out.string(), "--force"});
    };

    // A folder that does not exist is refused before any SNMP file is read.
    auto result = run(dir / "missing");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err,
              "corvane-cli mib: \"" + (dir / "missing").string() + "\" is not a configuration folder\n");

    // The trap file lacks its SNMP_Trap_Read element, so it cannot be loaded even under --force.
    dir.write("config/SNMP_Trap.xml", "<SNMP_Trap><SNMP_Trap_Write/></SNMP_Trap>");
    const fs::path snmp = dir.path() / "config" / "SNMP_Trap.xml"; // as the command names it
    result = run(dir / "config");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, "File \"" + snmp.string() + "\": has no \"SNMP_Trap_Read\" element\n");

    // An enabled read row described as countin clashes with a name the module itself defines.
    dir.write("config/SNMP_Trap.xml", "<SNMP_Trap><SNMP_Trap_Read><row Enable=\"Y\" Description=\"countin\"/>"
                                      "</SNMP_Trap_Read><SNMP_Trap_Write/></SNMP_Trap>");
    result = run(dir / "config");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err,
              "File \"" + snmp.string() +
                  "\": SNMP Read row 1: the object name \"countin\" is already a name of the module "
                  "itself\n");
    // None of the failures above created the output file.
    EXPECT_FALSE(fs::exists(out));

    // Without --force, and with an output directory that does not exist, the error names the
    // output file; only that prefix is fixed.
    fs::create_directories(dir / "without-snmp-file");
    result =
        runCli({"mib", (dir / "without-snmp-file").string(), "--out", (dir / "gone" / "x.mib").string()});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err.rfind("File \"" + (dir / "gone" / "x.mib").string() + "\": ", 0), 0u) << result.err;
}

// A configuration holding the two SNMP files, beside saved communication settings (no warning about them).
void writeConfiguration(TempDir& dir, const std::string& trap, const std::string& manager) {
    dir.write("ParGen.xml", "<Par_Gen/>");
    dir.write("SNMP_Trap.xml", trap);
    dir.write("SNMP_Manager.xml", manager);
}

// A trap read row whose enable flag, type, NumBits and description vary; the other attributes are
// fixed.
std::string readRow(const char* enable, const char* type, const char* bits, const char* description) {
    return std::string("<row Enable=\"") + enable + "\" Community_Name=\"public\" Type=\"" + type +
           "\" On_Timer=\"N\" Position=\"0\" Bit=\"0\" NumBits=\"" + bits + "\" Description=\"" +
           description + "\" IP_Address=\"192.168.2.16\" Conversion=\"None\"/>";
}

// A trap write row of type Int whose description is the only varying attribute.
std::string writeRow(const char* description) {
    return std::string("<row Community_Name=\"private\" Type=\"Int\" Position=\"3\" Bit=\"0\" NumBits=\"8\" "
                       "Description=\"") +
           description + "\"/>";
}

// Both trap tables in one SNMP_Trap root; either may be given empty.
std::string trapFile(const std::string& read, const std::string& write) {
    return "<SNMP_Trap><SNMP_Trap_Read>" + read + "</SNMP_Trap_Read><SNMP_Trap_Write>" + write +
           "</SNMP_Trap_Write></SNMP_Trap>";
}

// One SNMP manager request row; Mode defaults to Set, and no On_Timer attribute is written, which
// the check refuses for a Get row.
std::string request(const char* ip, const char* oid, const char* mode = "Set") {
    return std::string("<row IP_Address=\"") + ip + "\" Version=\"2\" Community_String=\"public\" OID=\"" +
           oid + "\" Type=\"Int\" Mode=\"" + mode + "\" Number_Bytes=\"2\"/>";
}

// The module describes what the editor's OK accepts: a row it refuses stops mib, naming the problems as check
// does; --force leaves the file to the writer's own checks.
TEST(CliMibFailures, RowsTheEditorRefusesStopItUnlessForced) {
    TempDir dir;
    // Type String with NumBits 20 breaks the 1 to 16 range for that type; the manager file is
    // written with no content.
    writeConfiguration(dir, trapFile(readRow("Y", "String", "20", "level"), writeRow("temp")), "");
    const fs::path out = dir / "GATEWAY.mib";
    // Without --force the row problem is printed on stderr in check's form, followed by the
    // refusal line, and no module is written.
    const auto refused = runCli({"mib", dir.path().string(), "--out", out.string()});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(
        refused.err,
        "SNMP_Trap.xml: Error row 1!! [SNMP Read] Num Bytes must be between 1 and 16 for the Type String\n"
        "corvane-cli mib: no MIB written; correct the files or use mib --force\n");
    EXPECT_FALSE(fs::exists(out));
    const auto forced = runCli({"mib", dir.path().string(), "--out", out.string(), "--force"});
    EXPECT_EQ(forced.exitCode, 0) << forced.err;
    EXPECT_TRUE(fs::exists(out));
}

// An SMIv2 module shares its name space with the SMI's own names, and names there differ in more than letter
// case; the gateway's own form takes what it took before.
TEST(CliMibFailures, Smiv2RefusesSmiNamesAndNamesDifferingOnlyByCase) {
    // input is the read row's description and output the write row's; each pair passes in the
    // gateway's own form and fails under --smiv2.
    const struct {
        const char* input;
        const char* output;
        const char* reason;
    } cases[] = {
        {"internet", "out",
         "SNMP Read row 1: the object name \"internet\" is a name the SMI defines, which an SMIv2 module may "
         "not "
         "redefine"},
        {"tempA", "tempa",
         "SNMP Write row 1: the object name \"tempa\" differs from \"tempA\" of SNMP Read row 1 only by "
         "letter "
         "case, which SMIv2 does not allow"},
        {"countIn", "out",
         "SNMP Read row 1: the object name \"countIn\" differs from \"countin\" of the module itself only by "
         "letter case, which SMIv2 does not allow"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        writeConfiguration(dir, trapFile(readRow("Y", "Int", "8", c.input), writeRow(c.output)), "");
        const fs::path out = dir / "GATEWAY.mib";
        // The gateway form accepts all three pairs, so the refusal below comes from --smiv2 alone.
        const auto gateway = runCli({"mib", dir.path().string(), "--out", out.string(), "--force"});
        EXPECT_EQ(gateway.exitCode, 0) << c.input << gateway.err;
        // Removed so the check after the SMIv2 run sees only what that run wrote.
        fs::remove(out);
        const auto smiv2 = runCli({"mib", dir.path().string(), "--out", out.string(), "--smiv2", "--force"});
        EXPECT_EQ(smiv2.exitCode, 1) << c.input;
        EXPECT_EQ(smiv2.err, "File \"" + (dir / "SNMP_Trap.xml").string() + "\": " + c.reason + "\n");
        EXPECT_FALSE(fs::exists(out)) << c.input;
    }
}

TEST(CliCheckSnmp, RowProblemsComeBeforeTheFileWideOnes) {
    TempDir dir;
    // Read row 3 is disabled, so its NumBits 99 is not reported; write row 1 reuses read row 1's
    // description temp, which yields the file-wide duplicate line.
    writeConfiguration(dir,
                       trapFile(readRow("Y", "Int", "8", "temp") + readRow("Y", "String", "20", "level") +
                                    readRow("N", "Int", "99", "off"),
                                writeRow("temp") + writeRow("Set1")),
                       "<SNMP_Agent_Access>" + request("10.0.0.1", "1.3.6.1.2.1.1.5.0") +
                           request("10.0.0.1", "1.3..6") + request("10.0.0.2", "1.3.6.1", "Get") +
                           request("10.0.0.1", "1.3.6.1.2.1.1.5.0") + "</SNMP_Agent_Access>");
    const auto result = runCli({"check", dir.path().string()});
    EXPECT_EQ(result.exitCode, 1);
    // Within each file the row lines come first, the read table before the write table, and the
    // file-wide line last; SNMP_Trap.xml comes before SNMP_Manager.xml.
    EXPECT_EQ(
        result.out,
        "SNMP_Trap.xml: Error row 2!! [SNMP Read] Num Bytes must be between 1 and 16 for the Type String\n"
        "SNMP_Trap.xml: Error row 2!! [SNMP Write] Description must start with a lower-case letter followed "
        "by letters and digits\n"
        "SNMP_Trap.xml: Error!! The Descriptions must be all differents\n"
        "SNMP_Manager.xml: Error row 2!! OID string cannot contains two \".\" in a row\n"
        "SNMP_Manager.xml: Error row 3!! If Mode equal to Get, OnTimer must be selected\n"
        "SNMP_Manager.xml: Error in rows 1 and 4!! Same IP Address, Version and OID used\n");
}

TEST(CliCheckSnmp, AFileThatCannotBeLoadedIsOneProblem) {
    TempDir dir;
    // The trap file lacks SNMP_Trap_Write and the manager file is an unclosed element; each gives
    // one line, and only the start of the manager line is fixed.
    writeConfiguration(dir, "<SNMP_Trap><SNMP_Trap_Read/></SNMP_Trap>", "<SNMP_Agent_Access>");
    const auto result = runCli({"check", dir.path().string()});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out.rfind("SNMP_Trap.xml: has no \"SNMP_Trap_Write\" element\nSNMP_Manager.xml: ", 0),
              0u)
        << result.out;
}

TEST(CliResaveSnmp, WritesTheFilesAsOkDoes) {
    TempDir dir;
    // No SNMP_Trap.xml exists in the folder, so resave writes the default tables, which must equal
    // the golden default file.
    const auto result = runCli({"resave", dir.path().string(), "SNMP_Trap.xml"});
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    EXPECT_EQ(readFile(dir / "SNMP_Trap.xml"),
              readFile(fs::path(CORVANE_SNMP_TEST_DATA) / "SNMP_Trap_default.xml"));

    const std::string golden = readFile(fs::path(CORVANE_SNMP_TEST_DATA) / "SNMP_Manager.xml");
    // Without the version comment, as a hand-written file might be.
    dir.write("SNMP_Manager.xml", golden.substr(0, golden.find("<!--")));
    EXPECT_EQ(runCli({"resave", dir.path().string(), "SNMP_Manager.xml"}).exitCode, 0);
    EXPECT_EQ(readFile(dir / "SNMP_Manager.xml"), golden);

    // An empty OID is a row problem, so resave refuses with exit 1 and prints the problem on
    // stdout in check's form.
    dir.write("SNMP_Manager.xml", "<SNMP_Agent_Access>" + request("10.0.0.1", "") + "</SNMP_Agent_Access>");
    const auto refused = runCli({"resave", dir.path().string(), "SNMP_Manager.xml"});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.out, "SNMP_Manager.xml: Error row 1!! OID string is missing\n");
}

} // namespace
} // namespace corvane
