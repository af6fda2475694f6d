// ModbusTCPM_SetAccess.xml: the file as written, as read, and the checks OK runs on its two tables.
#include "editors/modbus_dmx_knx/modbus_tcp_master_file.h"

#include "tests/editors/modbus_dmx_knx/table_file_cases.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

using testing::Attributes;
using testing::ParsedFile;
using testing::rowElement;

// This is a valid read row. Position 0 with ten registers ends at byte 19, inside the 0 to 127
// input area.
const Attributes kRead = {{"Enable", "Y"},
                          {"IP_Address", "192.168.1.125"},
                          {"Port", "502"},
                          {"Slave_ID", "1"},
                          {"Type", "Holding Register"},
                          {"Address", "0"},
                          {"NPoint", "10"},
                          {"PollTime", "1000"},
                          {"MaxError", "3"},
                          {"Position", "0"},
                          {"Bit", "0"},
                          {"Swap", "N"},
                          {"Mnemonic", "read"}};
// This is a valid write row. OnChange and OnCMD are given as N, the values this file always writes
// for them.
const Attributes kWrite = {{"Enable", "Y"},
                           {"IP_Address", "192.168.1.126"},
                           {"Port", "502"},
                           {"Slave_ID", "2"},
                           {"Type", "Holding Register"},
                           {"Address", "0"},
                           {"NPoint", "10"},
                           {"PollTime", "1000"},
                           {"OnChange", "N"},
                           {"OnCMD", "N"},
                           {"MaxError", "3"},
                           {"Position", "0"},
                           {"Bit", "0"},
                           {"Swap", "N"},
                           {"Mnemonic", "write"}};

// Both sections are always present in the content fed to the parser, even with no rows.
std::string file(const std::string& readRows, const std::string& writeRows) {
    return "<PROFINET_Master_to_Modbus_TCP_Master><Modbus_Read>" + readRows + "</Modbus_Read><Modbus_Write>" +
           writeRows + "</Modbus_Write></PROFINET_Master_to_Modbus_TCP_Master>";
}

// Parses the content with the TCP master file spec, giving the tables, the written form, the load
// outcome and the problems OK would report.
ParsedFile parsed(const std::string& content) {
    return ParsedFile(modbusTcpMasterAccessFile(), content);
}

TEST(ModbusTcpMasterFile, WrittenAsTheGatewayReadsIt) {
    std::vector<TableGrid> tables = makeTables(modbusTcpMasterAccessFile());
    // The mnemonics hold '&', '<' and '"', so the golden file fixes how such characters are
    // written. Reading it back must restore them for the second write to match.
    tables[ModbusTcpReadTable].setRowCells(1, {"Y", "192.168.1.10", "502", "1", "Holding Register", "100",
                                               "10", "1000", "3", "0", "", "N", "Meter & <1>"});
    tables[ModbusTcpReadTable].setRowCells(2, {"N", "192.168.1.12", "1502", "247", "Coil Status", "0", "16",
                                               "500", "0", "20", "3", "Y", "Lamps \"A\""});
    // Below the first row without an address: not written.
    tables[ModbusTcpReadTable].setRowCells(4, {"Y", "192.168.1.14", "502", "1", "Coil Status"});
    tables[ModbusTcpWriteTable].setRowCells(1, {"Y", "10.0.0.2", "502", "2", "Coil Status", "8", "16", "0",
                                                "Y", "Y", "0", "100", "0", "N", "Relays"});
    const std::string golden =
        testing::readFile(std::filesystem::path(CORVANE_MDK_TEST_DATA) / "ModbusTCPM_SetAccess.xml");
    // An empty golden file would mean the test data was not found; the comparisons below stop
    // instead of passing on nothing.
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(serializeTableFile(modbusTcpMasterAccessFile(), tables), golden);
    // Read back and written again, it is the same file.
    EXPECT_EQ(parsed(golden).written(), golden);
}

TEST(ModbusTcpMasterFile, EveryShowingStartsFromEnabledEmptyRows) {
    // With both sections empty, each table still has 512 rows. Column 1 (Enable) is "Y" down to
    // the last row, and the other columns are empty.
    const ParsedFile none = parsed(file("", ""));
    for (int table : {ModbusTcpReadTable, ModbusTcpWriteTable}) {
        const TableGrid& grid = none.tables[static_cast<std::size_t>(table)];
        EXPECT_EQ(grid.dataRows(), 512);
        EXPECT_EQ(grid.text(512, 1), "Y");
        for (int col = 2; col < grid.ColCount(); ++col)
            EXPECT_EQ(grid.text(1, col), "") << col;
    }
    // Both sections empty: the file written holds the root and the two empty sections, no comment.
    EXPECT_EQ(none.written(), "<PROFINET_Master_to_Modbus_TCP_Master><Modbus_Read/><Modbus_Write/>"
                              "</PROFINET_Master_to_Modbus_TCP_Master>");
}

TEST(ModbusTcpMasterFile, AMissingAttributeLeavesItsCellEmpty) {
    // The read row gives only the address and the mnemonic, so its other eleven cells, Enable
    // included, are empty. The write row lacks Type and OnCMD.
    const ParsedFile read = parsed(
        file("<row IP_Address=\"1.2.3.4\" Mnemonic=\"m\"/>", rowElement(kWrite, {}, {"Type", "OnCMD"})));
    EXPECT_EQ(read.tables[ModbusTcpReadTable].rowCells(1),
              (TableRow{"", "1.2.3.4", "", "", "", "", "", "", "", "", "", "", "m"}));
    EXPECT_EQ(read.tables[ModbusTcpWriteTable].text(1, TwType), "");
    EXPECT_EQ(read.tables[ModbusTcpWriteTable].text(1, TwOnCmd), "");
}

TEST(ModbusTcpMasterFile, OnChangeAndOnCmdAreAlwaysWrittenAsN) {
    const ParsedFile read = parsed(file("", rowElement(kWrite, {{"OnChange", "Y"}, {"OnCMD", "Y"}})));
    // The cell keeps the file's "Y", but the writer puts "N" for both attributes, unlike the
    // Modbus master file, which writes what the file gave.
    EXPECT_EQ(read.tables[ModbusTcpWriteTable].text(1, TwOnChange), "Y");
    EXPECT_NE(read.written().find("OnChange=\"N\" OnCMD=\"N\""), std::string::npos);
    EXPECT_TRUE(read.tables[ModbusTcpWriteTable].column(TwOnChange).hidden);
    EXPECT_TRUE(read.tables[ModbusTcpWriteTable].column(TwOnCmd).hidden);
}

TEST(ModbusTcpMasterFile, RowsBeyondTheTableAreReportedNotStored) {
    // With 515 rows, the first 512 fill the table and the last 3 are counted as beyond it.
    const ParsedFile read = parsed(file(testing::repeated(rowElement(kRead), 515), ""));
    EXPECT_EQ(read.outcome.rowsRead[ModbusTcpReadTable], 512);
    EXPECT_EQ(read.outcome.rowsBeyond[ModbusTcpReadTable], 3);
    // The load reports one message for the section, with the count of dropped rows, not one per
    // row.
    EXPECT_EQ(loadProblems(read.spec, read.outcome, read.texts),
              std::vector<std::string>{
                  "\"Modbus_Read\" holds 3 rows beyond the 512 the table can show: they are not "
                  "shown, and OK would drop them"});
}

// Each case is row 2 of its table, after a valid row 1.
struct CheckCase {
    // Printed beside any mismatch so the failing case can be found.
    const char* name;
    // True for a Modbus_Write row built on kWrite, false for a Modbus_Read row built on kRead.
    bool write;
    Attributes changes;
    const char* message; // "" when OK saves
};

// Traced byte counts for the cases below. 64 registers at 0 end at byte 127 and fit; 65 end at 129
// and overflow. 2000 coils need 250 bytes and end at 249; 1000 end at 124. 126 registers fail on
// the 125-point limit before the area check is reached. Written coils at 1539 starting from bit 7
// spill their second point into byte 1540; starting from bit 6, both fit in byte 1539.
const CheckCase kCases[] = {
    {"valid read", false, {}, ""},
    {"valid write", true, {}, ""},
    {"address of three parts",
     false,
     {{"IP_Address", "192.168.1"}},
     "Error row 2!! [Modbus Read] Slave IP Address must be a valid TCP IP Address (Ex. 192.168.1.125)"},
    {"address of five parts",
     true,
     {{"IP_Address", "192.168.1.125.1"}},
     "Error row 2!! [Modbus Write] Slave IP Address must be a valid TCP IP Address (Ex. 192.168.1.125)"},
    {"port", false, {{"Port", "65536"}}, "Error row 2!! [Modbus Read] Port must be between 0 and 65535"},
    {"port not a number",
     true,
     {{"Port", "x"}},
     "Error row 2!! [Modbus Write] Port must be between 0 and 65535"},
    {"slave id 0",
     false,
     {{"Slave_ID", "0"}},
     "Error row 2!! [Modbus Read] Slave ID must be between 1 and 247"},
    {"slave id 248",
     true,
     {{"Slave_ID", "248"}},
     "Error row 2!! [Modbus Write] Slave ID must be between 1 and 247"},
    {"no type",
     false,
     {{"Type", " "}},
     "Error row 2!! [Modbus Read] Type must be Coil Status or Input Status or Holding Register or Input "
     "Register"},
    {"no write type",
     true,
     {{"Type", ""}},
     "Error row 2!! [Modbus Write] Type must be Coil Status or Holding Register"},
    {"a type outside the list counts as a register type", false, {{"Type", "Other"}, {"NPoint", "64"}}, ""},
    {"address",
     false,
     {{"Address", "-1"}},
     "Error row 2!! [Modbus Read] Address must be between 0 and 65535"},
    {"registers: 64 fill the input area", false, {{"NPoint", "64"}}, ""},
    {"registers: 65 overflow it",
     false,
     {{"NPoint", "65"}},
     "Error row 2!! [Modbus Read] Too many bytes to save starting from the Position indicate"},
    {"registers: 126 read at most 125",
     false,
     {{"NPoint", "126"}},
     "Error row 2!! [Modbus Read] NPoint must be between 1 and 125"},
    {"coils: 2000 need 250 bytes",
     false,
     {{"Type", "Coil Status"}, {"NPoint", "2000"}},
     "Error row 2!! [Modbus Read] Too many bytes to save starting from the Position indicate"},
    {"coils: 1000 fit", false, {{"Type", "Coil Status"}, {"NPoint", "1000"}}, ""},
    {"inputs in any letter case: at most 2000",
     false,
     {{"Type", " input STATUS"}, {"NPoint", "2001"}},
     "Error row 2!! [Modbus Read] NPoint must be between 1 and 2000"},
    {"no point", false, {{"NPoint", "0"}}, "Error row 2!! [Modbus Read] NPoint must be between 1 and 125"},
    {"write coils: 1968", true, {{"Type", "Coil Status"}, {"NPoint", "1968"}}, ""},
    {"write coils: 1969",
     true,
     {{"Type", "Coil Status"}, {"NPoint", "1969"}},
     "Error row 2!! [Modbus Write] NPoint must be between 1 and 1968"},
    {"write registers: 123", true, {{"NPoint", "123"}}, ""},
    {"write registers: 124",
     true,
     {{"NPoint", "124"}},
     "Error row 2!! [Modbus Write] NPoint must be between 1 and 123"},
    {"input status is a register type when written",
     true,
     {{"Type", "Input Status"}, {"NPoint", "124"}},
     "Error row 2!! [Modbus Write] NPoint must be between 1 and 123"},
    {"poll time 0 read",
     false,
     {{"PollTime", "0"}},
     "Error row 2!! [Modbus Read] Poll Time must be between 1 and 100000000"},
    {"poll time 0 written", true, {{"PollTime", "0"}}, ""},
    {"poll time too long",
     true,
     {{"PollTime", "100000001"}},
     "Error row 2!! [Modbus Write] Poll Time must be between 0 and 100000000"},
    {"max error",
     false,
     {{"MaxError", ""}},
     "Error row 2!! [Modbus Read] Max Error must be between 0 and 100000000"},
    {"max error written",
     true,
     {{"MaxError", "100000001"}},
     "Error row 2!! [Modbus Write] Max Error must be between 0 and 100000000"},
    {"position beyond the input area",
     false,
     {{"Position", "128"}},
     "Error row 2!! [Modbus Read] Position must be between 0 and 127"},
    {"position beyond the output area",
     true,
     {{"Position", "1540"}},
     "Error row 2!! [Modbus Write] Position must be between 0 and 1539"},
    {"coil without start bit",
     false,
     {{"Type", "Coil Status"}, {"Bit", ""}},
     "Error row 2!! [Modbus Read] Bit must be between 0 and 7"},
    {"register without start bit", false, {{"Bit", ""}}, ""},
    {"written coil without start bit",
     true,
     {{"Type", "coil status"}, {"Bit", ""}},
     "Error row 2!! [Modbus Write] Bit must be between 0 and 7"},
    {"last register byte of the output area", true, {{"Position", "1538"}, {"NPoint", "1"}}, ""},
    {"one byte beyond the output area",
     true,
     {{"Position", "1539"}, {"NPoint", "1"}},
     "Error row 2!! [Modbus Write] Too many bytes to read starting from the Position indicate"},
    {"coils packed from the start bit",
     true,
     {{"Type", "Coil Status"}, {"Position", "1539"}, {"NPoint", "2"}, {"Bit", "7"}},
     "Error row 2!! [Modbus Write] Too many bytes to read starting from the Position indicate"},
    {"coils in the last byte",
     true,
     {{"Type", "Coil Status"}, {"Position", "1539"}, {"NPoint", "2"}, {"Bit", "6"}},
     ""},
    // Only enabled rows are checked: Enable trimmed, exactly "Y".
    {"disabled row", false, {{"Enable", "N"}, {"Port", "x"}, {"Type", ""}}, ""},
    {"disabled written row", true, {{"Enable", ""}, {"IP_Address", "nowhere"}}, ""},
    {"enable in lower case is not enabled", false, {{"Enable", "y"}, {"Port", "x"}}, ""},
    {"enable with blanks is enabled",
     false,
     {{"Enable", " Y "}, {"Port", "x"}},
     "Error row 2!! [Modbus Read] Port must be between 0 and 65535"},
};

TEST(ModbusTcpMasterFile, ChecksInTheWindowsOrderAndWords) {
    // Each case adds the changed row after an unchanged one, so every message names row 2. The
    // section not under test stays empty.
    for (const CheckCase& c : kCases) {
        const Attributes& base = c.write ? kWrite : kRead;
        const std::string rows = rowElement(base) + rowElement(base, c.changes);
        const ParsedFile read = parsed(c.write ? file("", rows) : file(rows, ""));
        EXPECT_EQ(read.firstProblem(), c.message) << c.name;
    }
}

TEST(ModbusTcpMasterFile, TheReadTableIsCheckedFirst) {
    // The read error is in row 2 and the write error in row 1.
    const ParsedFile read = parsed(file(rowElement(kRead) + rowElement(kRead, {{"Port", "-5"}}),
                                        rowElement(kWrite, {{"Slave_ID", "0"}})));
    // problems() lists the read table's message before the write table's.
    EXPECT_EQ(read.problems(),
              (std::vector<std::string>{"Error row 2!! [Modbus Read] Port must be between 0 and 65535",
                                        "Error row 1!! [Modbus Write] Slave ID must be between 1 and 247"}));
}

// A disabled row with invalid content is saved as it is; a table whose row 1 has no address saves an empty
// section.
TEST(ModbusTcpMasterFile, RowsAfterTheFirstWithoutAddressAreNeitherCheckedNorSaved) {
    // A disabled row is not checked, so Slave_ID 999 passes and the row is written as the file
    // gave it.
    const std::string disabled = rowElement(kRead, {{"Enable", "N"}, {"Slave_ID", "999"}});
    // The second row's blank address ends the read table, so the third row's bad port is never
    // checked and the row is not written.
    const std::string rows =
        disabled + rowElement(kRead, {{"IP_Address", " "}}) + rowElement(kRead, {{"Port", "x"}});
    // The write table's row 1 has no address, so its section is written empty even though row 2 is
    // valid.
    const ParsedFile read = parsed(file(rows, rowElement(kWrite, {{"IP_Address", ""}}) + rowElement(kWrite)));
    EXPECT_EQ(read.firstProblem(), "");
    EXPECT_EQ(read.written(), "<PROFINET_Master_to_Modbus_TCP_Master><Modbus_Read>" + disabled +
                                  "</Modbus_Read><Modbus_Write/></PROFINET_Master_to_Modbus_TCP_Master>");
}

} // namespace
} // namespace corvane
