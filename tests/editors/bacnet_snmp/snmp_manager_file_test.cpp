// SNMP_Manager.xml (its golden file is a case of tests/table_files): absent attributes, the checks OK runs
// with each message as the window words it, the duplicate requests naming both rows and the character budget.
#include "common/table/table_file.h"
#include "editors/bacnet_snmp/snmp_manager_file.h"
#include "editors/bacnet_snmp/snmp_manager_rules.h"
#include "text/text_catalogue.h"

#include <gtest/gtest.h>

#include <functional>

namespace corvane {
namespace {

using C = SnmpManagerColumn;

// Built once, on the first call, from the default texts, so every message the checks return
// carries the English wording the cases compare against.
const TextCatalogue& englishTexts() {
    static const TextCatalogue texts = [] {
        TextCatalogue catalogue;
        catalogue.FillDefaultTexts();
        return catalogue;
    }();
    return texts;
}

// A valid enabled request: a Get of sysName every second.
TableRow request(std::string ip = "192.168.1.10", std::string oid = "1.3.6.1.2.1.1.5.0") {
    // The cells follow SnmpManagerColumn order because set() indexes a row by the enum's value.
    // This row passes every check, so each case's expected list holds only what its own change
    // breaks.
    return {"Y",
            std::move(ip),
            "2",
            "public",
            std::move(oid),
            "String",
            "Get",
            "N",
            "N",
            "Y",
            "1000",
            "0",
            "16",
            "None",
            "N",
            "",
            "",
            "",
            "",
            "",
            "",
            "sysName"};
}

std::vector<TableGrid> tablesWith(const std::vector<TableRow>& rows) {
    // Starts from the empty tables the file description makes and fills only the first one.
    std::vector<TableGrid> tables = makeTables(snmpManagerFile());
    // Grid rows count from 1, so rows[0] becomes row 1, the number the messages name.
    for (std::size_t r = 0; r < rows.size(); ++r)
        tables[0].setRowCells(static_cast<int>(r) + 1, rows[r]);
    return tables;
}

std::vector<std::string> messages(const std::vector<TableGrid>& tables) {
    std::vector<std::string> result;
    // Keeps only the text of each problem, in the order checkTables reports them.
    for (const RowProblem& problem : checkTables(snmpManagerFile(), tables, englishTexts(), {}))
        result.push_back(problem.message);
    return result;
}

void set(TableRow& row, C cell, std::string text) {
    // Works only while the enum's values are the positions of the cells in a TableRow.
    row[static_cast<std::size_t>(cell)] = std::move(text);
}

TEST(SnmpManagerFile, AbsentAttributesTakeTheirDefaults) {
    std::vector<TableGrid> tables;
    // The one row names only its IP address, and every other attribute is absent.
    parseTableFile(snmpManagerFile(), "<SNMP_Agent_Access><row IP_Address=\"10.0.0.1\"/></SNMP_Agent_Access>",
                   "SNMP_Manager.xml", tables);
    // The absent attributes come back as "Y" for the first cell, "N" for the flag cells, "None"
    // for the conversion and empty text elsewhere.
    EXPECT_EQ(tables[0].rowCells(1), (TableRow{"Y", "10.0.0.1", "",     "",  "", "", "", "N", "N", "N", "",
                                               "",  "",         "None", "N", "", "", "", "",  "",  "",  ""}));
    // The table keeps its full 512 rows though the file held one, and the last of them still takes
    // the default "Y" for Enable.
    EXPECT_EQ(tables[0].dataRows(), 512);
    EXPECT_EQ(tables[0].text(512, column(C::Enable)), "Y");
}

struct CheckCase {
    const char* name;
    // Edits the eight valid requests the parameterised test builds, before the tables are checked.
    std::function<void(std::vector<TableRow>& rows)> change;
    // The messages in the order checkTables gives them, and empty when the change must pass.
    std::vector<std::string> expected;
};

// The limits are traced at their edges. OID part 65535 passes and 70000 fails. Time 100000000
// passes while 0 and 100000001 fail. Number bytes 0 passes while 1025 and -1 fail. An OID of 129
// characters is too long. Enable " Y " is still checked but "y" is not. A blank IP Address, even
// one space, ends the checked rows, so neither that row nor the empty OID below it is reported.
const CheckCase kCheckCases[] = {
    {"GetWithoutTheTimer",
     [](auto& rows) { set(rows[0], C::OnTimer, "N"); },
     {"Error row 1!! If Mode equal to Get, OnTimer must be selected"}},
    {"SetWithoutTheTimer",
     [](auto& rows) {
         set(rows[0], C::OnTimer, "N");
         set(rows[0], C::Mode, "Set");
     },
     {}},
    {"OidTests",
     [](auto& rows) {
         set(rows[0], C::Oid, "1.3..6");
         set(rows[1], C::Oid, ".1.3");
         set(rows[2], C::Oid, "1.3.");
         set(rows[3], C::Oid, "1.70000.1");
         set(rows[4], C::Oid, "1.3a");
         set(rows[5], C::Oid, std::string(129, '1'));
         set(rows[6], C::Oid, "1.3.65535");
     },
     {"Error row 1!! OID string cannot contains two \".\" in a row",
      "Error row 2!! OID string cannot start with \".\"", "Error row 3!! OID string cannot end with \".\"",
      "Error row 4!! OID string cannot contains number major of 65535 between two \".\"",
      "Error row 5!! OID string can contains only number and \".\"",
      "Error row 6!! OID string is too much length"}},
    {"EmptyOid", [](auto& rows) { set(rows[2], C::Oid, ""); }, {"Error row 3!! OID string is missing"}},
    {"IpAddress",
     [](auto& rows) {
         set(rows[0], C::IpAddress, "10.0.0");
         set(rows[1], C::IpAddress, "10.0.0.256");
         set(rows[2], C::IpAddress, "10.0.0.1.5");
     },
     {"Error row 1!! IP Address must be a valid TCP IP Address (Ex. 192.168.1.125)",
      "Error row 2!! IP Address must be a valid TCP IP Address (Ex. 192.168.1.125)",
      "Error row 3!! IP Address must be a valid TCP IP Address (Ex. 192.168.1.125)"}},
    {"Time",
     [](auto& rows) {
         set(rows[0], C::Time, "0");
         set(rows[1], C::Time, "100000001");
         set(rows[2], C::Time, "100000000");
     },
     {"Error row 1!! Time must be between 1 and 100000000 ms",
      "Error row 2!! Time must be between 1 and 100000000 ms"}},
    {"NumBytes",
     [](auto& rows) {
         set(rows[0], C::NumBytes, "1025");
         set(rows[1], C::NumBytes, "-1");
         set(rows[2], C::NumBytes, "0");
     },
     {"Error row 1!! Number bytes must be between 0 and 1024",
      "Error row 2!! Number bytes must be between 0 and 1024"}},
    {"Conversion",
     [](auto& rows) { set(rows[1], C::Conversion, ""); },
     {"Error row 2!! Conversion not selected"}},
    {"Version3SecurityLevel",
     [](auto& rows) {
         // Rows 1 to 5 become SNMPv3 requests. The level " auth nopriv " is still read as one that
         // needs an Auth Mode, while "NoAuth NoPriv" needs neither mode.
         for (std::size_t r = 0; r < 5; ++r)
             set(rows[r], C::Version, "3");
         set(rows[0], C::SecurityLevel, "");
         set(rows[1], C::SecurityLevel, "Auth Priv");
         set(rows[1], C::AuthMode, "MD5");
         set(rows[2], C::SecurityLevel, " auth nopriv ");
         set(rows[3], C::SecurityLevel, "NoAuth NoPriv");
         set(rows[4], C::SecurityLevel, "Auth Priv");
         set(rows[4], C::PrivMode, "DES");
     },
     {"Error row 1!! Security Level must be selected", "Error row 2!! Priv Mode must be selected",
      "Error row 3!! Auth Mode must be selected", "Error row 5!! Auth Mode must be selected"}},
    {"SecurityIsNotCheckedBelowVersion3",
     [](auto& rows) { set(rows[0], C::SecurityLevel, "Auth Priv"); },
     {}},
    {"SameIpVersionAndOid",
     [](auto& rows) {
         rows[7] = rows[0];
         // Row 5 repeats row 2, and only its Version differs, by surrounding spaces.
         rows[4] = rows[1];
         set(rows[4], C::Version, " 2 "); // compared trimmed
     },
     // From the top: the pair of row 1 comes before the pair of row 2, though its second row is later.
     {"Error in rows 1 and 8!! Same IP Address, Version and OID used",
      "Error in rows 2 and 5!! Same IP Address, Version and OID used"}},
    {"OtherVersionIsAnotherRequest",
     [](auto& rows) {
         // A different Version makes it another request, so the same IP Address and OID pass.
         rows[4] = rows[1];
         set(rows[4], C::Version, "1");
     },
     {}},
    {"DuplicateOfADisabledRow",
     [](auto& rows) {
         // A disabled copy is not compared, so the pair gives no message.
         rows[4] = rows[1];
         set(rows[4], C::Enable, "N");
     },
     {}},
    {"EnableIsTrimmedButNotCaseBlind",
     [](auto& rows) {
         set(rows[0], C::Enable, " Y ");
         set(rows[0], C::Oid, "");
         set(rows[1], C::Enable, "y");
         set(rows[1], C::Oid, "");
     },
     {"Error row 1!! OID string is missing"}},
    {"RowsAfterTheContentAreNotChecked",
     [](auto& rows) {
         set(rows[3], C::IpAddress, " ");
         set(rows[4], C::Oid, "");
     },
     {}},
};

class SnmpManagerChecks : public ::testing::TestWithParam<CheckCase> {};

TEST_P(SnmpManagerChecks, GiveTheWindowsMessages) {
    std::vector<TableRow> rows;
    for (int n = 1; n <= 8; ++n)
        rows.push_back(request("192.168.1." + std::to_string(n)));
    // The change runs on the plain rows, before they are copied into the grid.
    GetParam().change(rows);
    EXPECT_EQ(messages(tablesWith(rows)), GetParam().expected);
}

// Each instance is named after its case, so the names must stay unique and valid as test names.
INSTANTIATE_TEST_SUITE_P(EdgeCases, SnmpManagerChecks, ::testing::ValuesIn(kCheckCases),
                         [](const auto& instance) { return std::string(instance.param.name); });

TEST(SnmpManagerBudget, CountsOidsCommunitiesUsersAndThePasswordsTheLevelUses) {
    // Each counted text adds its length plus one: "public" gives 7 and the 17-character OID gives
    // 18.
    TableRow v1 = request();
    set(v1, C::CommunityName, "public"); // 7 with the OID's 18
    // For version 3 the user and passwords are counted instead of the community, as the trailing
    // comments trace.
    TableRow v3 = request("192.168.1.11", "1.3");
    set(v3, C::Version, "3");
    set(v3, C::User, "bob"); // 4
    set(v3, C::SecurityLevel, "Auth Priv");
    set(v3, C::AuthPass, "secret1");  // 8
    set(v3, C::PrivPass, "secret22"); // 9, and 4 for the OID: the community is not counted
    // "Auth NoPriv" drops the Priv Pass from the count: 4 for the OID, 4 for the user and 8 for
    // the Auth Pass.
    TableRow authOnly = v3;
    set(authOnly, C::IpAddress, "192.168.1.12");
    set(authOnly, C::SecurityLevel, "Auth NoPriv"); // 4 + 4 + 8
    // An empty community adds nothing, not even the one, so this row counts only its OID "1" as 2.
    TableRow noCommunity = request("192.168.1.13", "1");
    set(noCommunity, C::CommunityName, ""); // 2
    // A disabled row adds nothing to the budget.
    TableRow disabled = request("192.168.1.14");
    set(disabled, C::Enable, "N");
    const std::vector<TableGrid> tables = tablesWith({v1, v3, authOnly, noCommunity, disabled});
    // The leading 1 is counted once for the table, not per row: 1 + 25 + 25 + 16 + 2 = 69.
    EXPECT_EQ(snmpManagerCharacters(tables[0]), 1 + (18 + 7) + (4 + 4 + 8 + 9) + (4 + 4 + 8) + 2);
}

// Rows of one character OID "1" (2 each) and communities of 116 characters (117): 1 + 395 × 119 + 98 = 47104
// characters pass; one more fails.
TEST(SnmpManagerBudget, MustStayBelow47105Characters) {
    // Builds 396 requests, numbered 0 to 395, and only the last one's community length varies.
    auto rows = [](std::size_t lastCommunity) {
        std::vector<TableRow> result;
        for (int n = 0; n <= 395; ++n) {
            TableRow row = request("10.0." + std::to_string(n / 256) + "." + std::to_string(n % 256), "1");
            set(row, C::CommunityName, std::string(n < 395 ? 116 : lastCommunity, 'c'));
            result.push_back(std::move(row));
        }
        return result;
    };
    // With 95 characters the last row counts 2 + 96 = 98, which brings the total to 47104 and
    // passes.
    EXPECT_TRUE(messages(tablesWith(rows(95))).empty());
    // With 96 characters the total is 47105, and the only message is the budget's, with no row
    // number.
    EXPECT_EQ(messages(tablesWith(rows(96))),
              std::vector<std::string>{
                  "Error!! Too many charaters used for Community Name / User, OID, AuthPass and PrivPass"});
}

} // namespace
} // namespace corvane
