// The MIB modules as the field's own tools read them: net-snmp loads the default module and resolves every
// object and notification to its identifier; smilint finds no error in the SMIv2 module. Skipped where the
// tools or the standard modules (../shared/ext/mibs) are missing.
#include "descriptors/mib_file.h"
#include "descriptors/mib_identity.h"
#include "snmp_trap_rows.h"
#include "tests/support/find_program.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <sstream>

namespace corvane::testing {
namespace {

// The standard MIB modules sit under the shared external folder that the build supplies.
const std::filesystem::path kStandardMibs = std::filesystem::path(CORVANE_SHARED_EXT) / "mibs";

// The function returns an empty path when either the standard modules folder or the program is
// missing, and the callers skip the test on an empty path.
std::filesystem::path requireTool(std::string_view name) {
    if (!std::filesystem::is_directory(kStandardMibs)) return {};
    return findProgram(name).value_or(std::filesystem::path());
}

// Each name the module defines for its entries and notifications, with the identifier it must resolve to.
std::vector<std::pair<std::string, std::string>> expectedIdentifiers(const MibObjects& objects) {
    // The data subtree sits at .1.1.1 below the enterprise number, and the notifications at
    // .1.1.2.1. Input k (counting from 0) resolves to data.4.9.(k+1), with notification
    // trapval(k+1) at traps.(k+1). Output k resolves to data.5.9.(k+1). For example, the second
    // input gives data+".4.9.2" and trapval2 gives traps+".2".
    const std::string data = ".1.3.6.1.4.1." + std::to_string(kEnterpriseNumber) + ".1.1.1";
    const std::string traps = ".1.3.6.1.4.1." + std::to_string(kEnterpriseNumber) + ".1.1.2.1";
    std::vector<std::pair<std::string, std::string>> expected = {
        {"hellostring", data + ".1"}, {"bufferinblk8", data + ".4.8"}, {"bufferoutblk1", data + ".5.1"}};
    // The order of the list matters: names are passed to snmptranslate in this order, and its
    // output lines are compared by position.
    for (std::size_t k = 0; k < objects.inputs.size(); ++k) {
        expected.emplace_back(objects.inputs[k].name, data + ".4.9." + std::to_string(k + 1));
        expected.emplace_back("trapval" + std::to_string(k + 1), traps + "." + std::to_string(k + 1));
    }
    for (std::size_t k = 0; k < objects.outputs.size(); ++k)
        expected.emplace_back(objects.outputs[k].name, data + ".5.9." + std::to_string(k + 1));
    return expected;
}

// net-snmp's messages other than the notice that it made its own cache folder.
std::string netSnmpComplaints(const std::string& err) {
    // Lines starting with "Created directory" are dropped, so a first run that creates net-snmp's
    // cache folder does not fail the empty-stderr check.
    std::istringstream lines(err);
    std::string line, complaints;
    while (std::getline(lines, line))
        if (!line.starts_with("Created directory")) complaints += line + "\n";
    return complaints;
}

// tables is a function, so every test builds its own fresh copy of the rows.
struct ToolCase {
    const char* name;
    SnmpTrapTables (*tables)();
    MibForm form;
};

// With write rows only, the module has no input objects and no notifications. The expected
// identifiers are then the three fixed names and out1.
SnmpTrapTables writeOnlyTables() {
    SnmpTrapTables tables;
    tables.write = {writeRow("Y", "Int", "out1")};
    return tables;
}

const ToolCase kSmiv2Cases[] = {{"DefaultSmiv2", editorDefaultTables, MibForm::Smiv2},
                                {"MixedSmiv2", mixedTables, MibForm::Smiv2},
                                {"NoInputsSmiv2", writeOnlyTables, MibForm::Smiv2}};
// Gateway modules are checked only by net-snmp. The SMIv2 cases go to both tools.
const ToolCase kAllCases[] = {{"Default", editorDefaultTables, MibForm::Gateway},
                              {"Mixed", mixedTables, MibForm::Gateway},
                              kSmiv2Cases[0],
                              kSmiv2Cases[1],
                              kSmiv2Cases[2]};

auto caseName = [](const auto& info) { return std::string(info.param.name); };

class NetSnmp : public ::testing::TestWithParam<ToolCase> {};

// The search path lists the standard modules first, then the temporary folder. The first run
// prints the whole tree with -Tp, to check that GATEWAY loads with exit code 0 and no complaint.
TEST_P(NetSnmp, ResolvesEveryObjectAndNotification) {
    const auto snmptranslate = requireTool("snmptranslate");
    if (snmptranslate.empty()) GTEST_SKIP() << "snmptranslate or " << kStandardMibs << " missing";
    TempDir dir;
    const SnmpTrapTables tables = GetParam().tables();
    BuildMibFile(&tables, dir / "GATEWAY.mib", GetParam().form);
    const std::string mibDirs = kStandardMibs.string() + ":" + dir.path().string();

    const ProgramResult tree = runProgram(snmptranslate.string(), {"-M", mibDirs, "-m", "GATEWAY", "-Tp"});
    EXPECT_EQ(tree.exitCode, 0);
    EXPECT_EQ(netSnmpComplaints(tree.err), "");

    const auto expected = expectedIdentifiers(CollectMibObjects(tables));
    // The second run uses -On, which prints one numeric identifier for each name argument, in
    // argument order.
    std::vector<std::string> args = {"-M", mibDirs, "-m", "GATEWAY", "-On"};
    for (const auto& [name, identifier] : expected)
        args.push_back("GATEWAY::" + name);
    const ProgramResult resolved = runProgram(snmptranslate.string(), args);
    ASSERT_EQ(resolved.exitCode, 0) << resolved.err;
    std::istringstream lines(resolved.out);
    std::string line;
    std::size_t next = 0;
    while (std::getline(lines, line)) {
        // Blank lines are skipped. The ASSERT stops the test before an extra output line would
        // index past expected, and the final count catches missing lines.
        if (line.empty()) continue;
        ASSERT_LT(next, expected.size()) << line;
        EXPECT_EQ(line, expected[next].second) << expected[next].first;
        ++next;
    }
    EXPECT_EQ(next, expected.size());
}

INSTANTIATE_TEST_SUITE_P(Modules, NetSnmp, ::testing::ValuesIn(kAllCases), caseName);

class Smilint : public ::testing::TestWithParam<ToolCase> {};

TEST_P(Smilint, FindsNoErrorInTheSmiv2Module) {
    const auto smilint = requireTool("smilint");
    if (smilint.empty()) GTEST_SKIP() << "smilint or " << kStandardMibs << " missing";
    TempDir dir;
    const SnmpTrapTables tables = GetParam().tables();
    BuildMibFile(&tables, dir / "GATEWAY.mib", GetParam().form);
    // SMIPATH set for smilint alone, through env(1), so the test's own environment stays as it is.
    const ProgramResult lint =
        runProgram("/usr/bin/env", {"SMIPATH=" + kStandardMibs.string(), smilint.string(), "-s", "-l", "3",
                                    (dir / "GATEWAY.mib").string()});
    EXPECT_EQ(lint.exitCode, 0);
    EXPECT_EQ(lint.out + lint.err, "") << "smilint -l 3 reported problems";
}

INSTANTIATE_TEST_SUITE_P(Modules, Smilint, ::testing::ValuesIn(kSmiv2Cases), caseName);

} // namespace
} // namespace corvane::testing
