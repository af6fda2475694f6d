// SNMP_Trap.xml: the rows of a configuration without the file (as written: the cases of tests/table_files),
// rows up to the first blank community, absent attributes, the files that cannot be loaded, the trap numbers
// of column 0 and the checks OK runs, each message as the window words it.
#include "common/file_error.h"
#include "common/table/table_file.h"
#include "editors/bacnet_snmp/snmp_trap_file.h"
#include "tests/support/temp_dir.h"
#include "text/text_catalogue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

namespace corvane {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;
using R = SnmpReadColumn;
using W = SnmpWriteColumn;

// Built once from the default texts, so the messages carry the English wording the cases compare
// against.
const TextCatalogue& englishTexts() {
    static const TextCatalogue texts = [] {
        TextCatalogue catalogue;
        catalogue.FillDefaultTexts();
        return catalogue;
    }();
    return texts;
}

// The tables of a configuration without SNMP_Trap.xml.
std::vector<TableGrid> defaultTables() {
    // The temporary folder is empty, so the load finds no SNMP_Trap.xml and fills the tables with
    // their defaults. The grids are returned by value after the folder is gone.
    std::vector<TableGrid> tables;
    TempDir dir;
    loadTableFile(snmpTrapFile(), dir / "SNMP_Trap.xml", tables);
    return tables;
}

std::vector<std::string> messages(const std::vector<TableGrid>& tables) {
    std::vector<std::string> result;
    // Only the text of each problem is kept, in the order checkTables reports them.
    for (const RowProblem& problem : checkTables(snmpTrapFile(), tables, englishTexts(), {}))
        result.push_back(problem.message);
    return result;
}

TEST(SnmpTrapFile, WithoutTheFileTheTablesHoldOneReadAndOneWriteRowPerDaliChannel) {
    const std::vector<TableGrid> tables = defaultTables();
    const TableGrid& read = tables[SnmpReadTable];
    const TableGrid& write = tables[SnmpWriteTable];
    // Default read row 1 has community "wondra", an Int of 8 bits at position 0, description and
    // mnemonic "lampADV0" and conversion "None".
    EXPECT_EQ(read.rowCells(1), (TableRow{"Y", "wondra", "Int", "N", "N", "N", "1000", "0", "0", "8",
                                          "lampADV0", "192.168.2.16", "None", "lampADV0"}));
    // Positions step by 8, the default bit count, so row 64 starts at 63 × 8 = 504. The
    // description counts from 0, so row 64 is lampADV63.
    EXPECT_EQ(read.text(64, column(R::Position)), "504");
    EXPECT_EQ(read.text(64, column(R::Description)), "lampADV63");
    // Write rows place each channel at position row − 1, so row 64 is at 63 and named lamp63.
    EXPECT_EQ(write.rowCells(64),
              (TableRow{"Y", "wondra", "Int", "63", "0", "8", "lamp63", "None", "lamp63"}));
    // R::CommunityName serves both grids, since the community is the second cell of read and write
    // rows alike.
    for (const TableGrid* grid : {&read, &write}) {
        EXPECT_EQ(grid->dataRows(), 256);
        // 64 of the 256 rows are filled, and the extent of the community column is where the
        // content ends.
        EXPECT_EQ(grid->extent(column(R::CommunityName)), 64);
        EXPECT_EQ(grid->text(65, column(R::Enable)), "Y"); // a reset row is ticked
    }
    // The defaults pass every check.
    EXPECT_TRUE(messages(tables).empty());
}

TEST(SnmpTrapFile, RowsAreWrittenUpToTheFirstBlankCommunityDisabledOnesToo) {
    // makeTables gives empty grids, so row 2 has a blank community and ends the content.
    std::vector<TableGrid> tables = makeTables(snmpTrapFile());
    tables[SnmpReadTable].setRowCells(1, {"N", "public", "String", "Y", "N", "Y", "500", "12", "0", "4",
                                          "name1", "10.0.0.9", "Float * 10", "first name"});
    // Row 3 is filled but lies after the blank community of row 2.
    tables[SnmpReadTable].setRowCells(3, {"Y", "public"}); // after the gap: not saved
    tables[SnmpWriteTable].setRowCells(1, {"Y", "private", "Int", "7", "3", "2", "", "None", ""});
    // The disabled read row is still written. The write row's empty Description and Mnemonic are
    // written as empty attributes, and the file ends with the SW_VERSION comment.
    EXPECT_EQ(
        serializeTableFile(snmpTrapFile(), tables),
        "<SNMP_Trap><SNMP_Trap_Read><row Enable=\"N\" Community_Name=\"public\" Type=\"String\" "
        "On_Change=\"Y\" On_Command=\"N\" On_Timer=\"Y\" Time=\"500\" Position=\"12\" Bit=\"0\" "
        "NumBits=\"4\" "
        "Description=\"name1\" IP_Address=\"10.0.0.9\" Conversion=\"Float * 10\" Mnemonic=\"first name\"/>"
        "</SNMP_Trap_Read><SNMP_Trap_Write><row Enable=\"Y\" Community_Name=\"private\" Type=\"Int\" "
        "Position=\"7\" Bit=\"3\" NumBits=\"2\" Description=\"\" Conversion=\"None\" Mnemonic=\"\"/>"
        "</SNMP_Trap_Write></SNMP_Trap><!--SW_VERSION = 1.000-->");
}

TEST(SnmpTrapFile, AbsentAttributesTakeTheirDefaults) {
    std::vector<TableGrid> tables;
    parseTableFile(snmpTrapFile(),
                   "<SNMP_Trap><SNMP_Trap_Read><row Community_Name=\"a\"/></SNMP_Trap_Read>"
                   "<SNMP_Trap_Write><row Community_Name=\"b\" Enable=\"N\"/></SNMP_Trap_Write></SNMP_Trap>",
                   "SNMP_Trap.xml", tables);
    // Absent attributes read as "Y" for Enable, "N" for the three flags, "None" for the conversion
    // and empty text elsewhere. A written Enable="N" is kept.
    EXPECT_EQ(tables[SnmpReadTable].rowCells(1),
              (TableRow{"Y", "a", "", "N", "N", "N", "", "", "", "", "", "", "None", ""}));
    EXPECT_EQ(tables[SnmpWriteTable].rowCells(1), (TableRow{"N", "b", "", "", "", "", "", "None", ""}));
    // Rows beyond the file's single row are reset, and a reset row is ticked.
    EXPECT_EQ(tables[SnmpReadTable].rowCells(2)[0], "Y");
}

TEST(SnmpTrapFile, AFileWithoutBothSectionsOrNotWellFormedCannotBeLoaded) {
    const struct {
        const char* content;
        const char* reason;
    } cases[] = {
        {"<SNMP_Trap><SNMP_Trap_Read/></SNMP_Trap>", "has no \"SNMP_Trap_Write\" element"},
        {"<SNMP_Trap><SNMP_Trap_Write/></SNMP_Trap>", "has no \"SNMP_Trap_Read\" element"},
        {"<SNMP_Trap><SNMP_Trap_Read>", ""},
        {"<!--only a comment-->", ""},
    };
    // Each case must throw a FileError naming the given path, and a case that loads counts as a
    // failure.
    for (const auto& c : cases) {
        std::vector<TableGrid> tables;
        try {
            parseTableFile(snmpTrapFile(), c.content, "SNMP_Trap.xml", tables);
            ADD_FAILURE() << c.content << " was loaded";
        } catch (const FileError& error) {
            EXPECT_EQ(error.path(), "SNMP_Trap.xml");
            // An empty reason matches any reason, so the last two cases only require the throw.
            EXPECT_THAT(error.reason(), ::testing::HasSubstr(c.reason)) << c.content;
        }
    }
}

TEST(SnmpTrapFile, ColumnZeroNumbersTheEnabledRowsOfTheContent) {
    const TableFileSpec spec = snmpTrapFile();
    std::vector<TableGrid> tables = defaultTables();
    TableGrid& read = tables[SnmpReadTable];
    // Row 2 is disabled, and row 4 is enabled in lower case.
    read.setText(2, column(R::Enable), "N");
    read.setText(4, column(R::Enable), "y");
    // Expected true on the first call and false on an immediate second call with no change in
    // between.
    EXPECT_TRUE(Index_Row_Build(spec.tables[SnmpReadTable], read));
    EXPECT_EQ(read.text(1, 0), "1");
    EXPECT_EQ(read.text(2, 0), "");
    // The numbers skip the disabled row 2 and count "y" as enabled, so rows 3 and 4 get 2 and 3,
    // and row 64 gets 63.
    EXPECT_EQ(read.text(3, 0), "2");
    EXPECT_EQ(read.text(4, 0), "3");
    EXPECT_EQ(read.text(64, 0), "63");
    // Row 65 is ticked but lies after the content, so it gets no number.
    EXPECT_EQ(read.text(65, 0), ""); // ticked, but after the content: no trap
    EXPECT_FALSE(Index_Row_Build(spec.tables[SnmpReadTable], read));
}

// One change to the valid default tables and the messages it gives, in the window's order.
struct CheckCase {
    const char* name;
    // Receives the read and write grids of the default tables, in that order.
    std::function<void(TableGrid& read, TableGrid& write)> change;
    std::vector<std::string> expected;
};

// Both overloads set a cell's text by column, and the enum type of the column picks the overload.
void set(TableGrid& grid, int row, R cell, const char* text) {
    grid.setText(row, column(cell), text);
}
void set(TableGrid& grid, int row, W cell, const char* text) {
    grid.setText(row, column(cell), text);
}

// A message for the whole file, with no row number.
const std::string kDescriptionsDiffer = "Error!! The Descriptions must be all differents";

// Default read row n carries lampADV(n − 1), so setting row 10 to lampADV2 repeats row 3, and
// write row 9's lampADV0 repeats read row 1. A String needs Start Bit 0 and counts 1 to 16 bytes.
// An Int counts 1 to 64 bits, and its Type is matched in any letter case. Time is checked, 1 to
// 1000000000, only with the timer on. Each row reports its first failing rule, read rows before
// write rows, and "y" enables a row here.
const CheckCase kCheckCases[] = {
    {"DescriptionWithACapital",
     [](TableGrid& r, TableGrid&) { set(r, 3, R::Description, "LampADV2"); },
     {"Error row 3!! [SNMP Read] Description must start with a lower-case letter followed by letters and "
      "digits"}},
    {"WriteDescriptionWithACapital",
     [](TableGrid&, TableGrid& w) { set(w, 5, W::Description, "Lamp4"); },
     {"Error row 5!! [SNMP Write] Description must start with a lower-case letter followed by letters and "
      "digits"}},
    {"DescriptionWithAHyphen",
     [](TableGrid& r, TableGrid&) { set(r, 1, R::Description, "lamp-a"); },
     {"Error row 1!! [SNMP Read] Description must start with a lower-case letter followed by letters and "
      "digits"}},
    {"SameDescriptionInAReadAndAWriteRow",
     [](TableGrid&, TableGrid& w) { set(w, 9, W::Description, "lampADV0"); },
     {kDescriptionsDiffer}},
    {"SameDescriptionTwiceInATable",
     [](TableGrid& r, TableGrid&) { set(r, 10, R::Description, "lampADV2"); },
     {kDescriptionsDiffer}},
    {"EmptyDescriptionsAreDescriptionsToo",
     [](TableGrid& r, TableGrid& w) {
         set(r, 1, R::Description, "");
         set(w, 1, W::Description, "");
     },
     {kDescriptionsDiffer}},
    {"DisabledRowsAreNotCompared",
     [](TableGrid& r, TableGrid&) {
         set(r, 10, R::Description, "lampADV2");
         set(r, 10, R::Enable, "N");
     },
     {}},
    {"StringWithStartBit3",
     [](TableGrid& r, TableGrid&) {
         set(r, 2, R::Type, "String");
         set(r, 2, R::Bit, "3");
     },
     {"Error row 2!! [SNMP Read] Start Bit must be 0 for the Type String"}},
    {"IntWith65Bits",
     [](TableGrid& r, TableGrid&) { set(r, 2, R::NumBits, "65"); },
     {"Error row 2!! [SNMP Read] Num Bits must be between 1 and 64 for the Type Int"}},
    {"IntWith64BitsInAnyLetterCase",
     [](TableGrid& r, TableGrid&) {
         set(r, 2, R::NumBits, "64");
         set(r, 2, R::Type, "INT");
     },
     {}},
    {"StringWith17Bytes",
     [](TableGrid& r, TableGrid& w) {
         set(r, 2, R::Type, "String");
         set(r, 2, R::NumBits, "16");
         set(w, 2, W::Type, "String");
         set(w, 2, W::NumBits, "17");
     },
     {"Error row 2!! [SNMP Write] Num Bytes must be between 1 and 16 for the Type String"}},
    {"WriteStringWithStartBit1",
     [](TableGrid&, TableGrid& w) {
         set(w, 7, W::Type, "String");
         set(w, 7, W::Bit, "1");
     },
     {"Error row 7!! [SNMP Write] Start Bit must be 0 for the Type String"}},
    {"WriteIntWithNoBits",
     [](TableGrid&, TableGrid& w) { set(w, 7, W::NumBits, "0"); },
     {"Error row 7!! [SNMP Write] Num Bits must be between 1 and 64 for the Type Int"}},
    {"CommunityWithABlank",
     [](TableGrid& r, TableGrid& w) {
         set(r, 4, R::CommunityName, "won dra");
         set(w, 6, W::CommunityName, "wondra!");
     },
     {"Error row 4!! [SNMP Read] Community Name can contain only letters and digits",
      "Error row 6!! [SNMP Write] Community Name can contain only letters and digits"}},
    {"TypeMissing",
     [](TableGrid& r, TableGrid& w) {
         set(r, 1, R::Type, "");
         set(w, 1, W::Type, "");
     },
     {"Error row 1!! [SNMP Read] Type must be selected", "Error row 1!! [SNMP Write] Type must be selected"}},
    {"TimeOutOfRangeWithTheTimer",
     [](TableGrid& r, TableGrid&) {
         set(r, 1, R::OnTimer, "Y");
         set(r, 1, R::Time, "0");
         set(r, 2, R::OnTimer, "Y");
         set(r, 2, R::Time, "1000000001");
         set(r, 3, R::OnTimer, "Y");
         set(r, 3, R::Time, "1000000000");
     },
     {"Error row 1!! [SNMP Read] Time must be between 1 and 1000000000 ms",
      "Error row 2!! [SNMP Read] Time must be between 1 and 1000000000 ms"}},
    {"TimeIsFreeWithoutTheTimer", [](TableGrid& r, TableGrid&) { set(r, 1, R::Time, "none"); }, {}},
    {"PositionAndStartBitMissing",
     [](TableGrid& r, TableGrid& w) {
         set(r, 1, R::Position, "");
         set(r, 2, R::Bit, "");
         set(w, 1, W::Position, "");
         set(w, 2, W::Bit, "");
     },
     {"Error row 1!! [SNMP Read] Position must be selected",
      "Error row 2!! [SNMP Read] Start Bit must be selected",
      "Error row 1!! [SNMP Write] Position must be selected",
      "Error row 2!! [SNMP Write] Start Bit must be selected"}},
    {"IpAddressWithThreeParts",
     [](TableGrid& r, TableGrid&) { set(r, 8, R::IpAddress, "192.168.2"); },
     {"Error row 8!! [SNMP Read] IP Address must be a valid TCP IP Address (Ex. 192.168.1.125)"}},
    {"ConversionMissing",
     [](TableGrid& r, TableGrid& w) {
         set(r, 8, R::Conversion, "");
         set(w, 9, W::Conversion, "");
     },
     {"Error row 8!! [SNMP Read] Conversion not selected",
      "Error row 9!! [SNMP Write] Conversion not selected"}},
    {"FirstFailingRuleOfARowOnly",
     [](TableGrid& r, TableGrid&) {
         set(r, 1, R::Type, "");
         set(r, 1, R::IpAddress, "");
     },
     {"Error row 1!! [SNMP Read] Type must be selected"}},
    {"EnableInAnyLetterCaseIsChecked",
     [](TableGrid& r, TableGrid&) {
         set(r, 1, R::Enable, "y");
         set(r, 1, R::IpAddress, "x");
     },
     {"Error row 1!! [SNMP Read] IP Address must be a valid TCP IP Address (Ex. 192.168.1.125)"}},
    {"DisabledRowsAreNotChecked",
     [](TableGrid& r, TableGrid&) {
         set(r, 1, R::Enable, "N");
         set(r, 1, R::IpAddress, "x");
     },
     {}},
    {"RowsAfterTheContentAreNotChecked",
     [](TableGrid& r, TableGrid&) {
         set(r, 10, R::CommunityName, " ");
         set(r, 11, R::IpAddress, "x");
     },
     {}},
};

// Parameterised over kCheckCases, with each instance named after its case.
class SnmpTrapChecks : public ::testing::TestWithParam<CheckCase> {};

TEST_P(SnmpTrapChecks, GiveTheWindowsMessages) {
    std::vector<TableGrid> tables = defaultTables();
    // The change edits the default grids in place before they are checked.
    GetParam().change(tables[SnmpReadTable], tables[SnmpWriteTable]);
    EXPECT_EQ(messages(tables), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(EdgeCases, SnmpTrapChecks, ::testing::ValuesIn(kCheckCases),
                         [](const auto& instance) { return std::string(instance.param.name); });

// The window's rows for a check of a whole file: the descriptions come after every row's problem.
TEST(SnmpTrapFile, TheDescriptionsAreComparedAfterTheRows) {
    // Write row 3 repeats read row 2's description, and write row 4 loses its Position.
    std::vector<TableGrid> tables = defaultTables();
    set(tables[SnmpWriteTable], 3, W::Description, "lampADV1");
    set(tables[SnmpWriteTable], 4, W::Position, "");
    // The row message comes first and the description message last, even though the repeated
    // description sits on an earlier row.
    EXPECT_EQ(messages(tables),
              (std::vector<std::string>{"Error row 4!! [SNMP Write] Position must be selected",
                                        kDescriptionsDiffer}));
}

} // namespace
} // namespace corvane
