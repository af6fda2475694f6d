// ModbusM_SetAccess.xml: the file as written, as read, and the checks OK runs on its two tables.
#include "editors/modbus_dmx_knx/modbus_master_file.h"

#include "tests/editors/modbus_dmx_knx/table_file_cases.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

using testing::Attributes;
using testing::ParsedFile;
using testing::rowElement;

// This is a valid read row. A register row at Position 0 with NPoint 10 ends at byte 0 + 10 × 2 −
// 1 = 19, well inside the 0 to 127 area.
const Attributes kRead = {{"Enable", "Y"},   {"Slave_ID", "1"},   {"Type", "Holding Register"},
                          {"Address", "0"},  {"NPoint", "10"},    {"PollTime", "1000"},
                          {"MaxError", "3"}, {"Position", "0"},   {"Bit", "0"},
                          {"Swap", "N"},     {"Mnemonic", "read"}};
// This is a valid write row. OnChange and OnCMD are empty, as a window shown without a file leaves
// them.
const Attributes kWrite = {{"Enable", "Y"},      {"Slave_ID", "2"}, {"Type", "Holding Register"},
                           {"Address", "0"},     {"NPoint", "10"},  {"PollTime", "1000"},
                           {"OnChange", ""},     {"OnCMD", ""},     {"MaxError", "3"},
                           {"Position", "0"},    {"Bit", "0"},      {"Swap", "N"},
                           {"Mnemonic", "write"}};

// The content fed to the parser carries no trailing comment. The written form checked in
// TheScanEndsAtTheFirstRowWithoutSlaveId does carry one.
std::string file(const std::string& readRows, const std::string& writeRows) {
    return "<EtherNetIP_to_Modbus><Modbus_Read>" + readRows + "</Modbus_Read><Modbus_Write>" + writeRows +
           "</Modbus_Write></EtherNetIP_to_Modbus>";
}

// Parses the content with the Modbus master file spec, giving access to the tables, the file
// written back, and the problems OK would report.
ParsedFile parsed(const std::string& content) {
    return ParsedFile(modbusMasterAccessFile(), content);
}

TEST(ModbusMasterFile, WrittenAsTheGatewayReadsIt) {
    std::vector<TableGrid> tables = makeTables(modbusMasterAccessFile());
    // There are 11 cells for a read row and 13 for a write row. The second write row is disabled
    // and has no mnemonic, and it is still written.
    tables[ModbusReadTable].setRowCells(
        1, {"Y", "1", "Input Register", "30", "2", "250", "5", "4", "", "Y", "Flow"});
    tables[ModbusWriteTable].setRowCells(
        1, {"Y", "3", "Holding Register", "40", "1", "0", "", "", "0", "0", "", "N", "Setpoint"});
    tables[ModbusWriteTable].setRowCells(
        2, {"N", "4", "Coil Status", "1", "8", "100", "Y", "N", "1", "2", "0", "N", ""});
    const std::string golden =
        testing::readFile(std::filesystem::path(CORVANE_MDK_TEST_DATA) / "ModbusM_SetAccess.xml");
    // An empty golden file would mean the test data was not found; the comparisons below are
    // stopped rather than run against nothing.
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(serializeTableFile(modbusMasterAccessFile(), tables), golden);
    // Parsing the golden file and writing it again must give the same bytes.
    EXPECT_EQ(parsed(golden).written(), golden);
}

// The hidden On Change and On CMD cells are written as they are: empty after a showing without a file, the
// file's values otherwise.
TEST(ModbusMasterFile, OnChangeAndOnCmdKeepWhatTheFileGave) {
    std::vector<TableGrid> tables = makeTables(modbusMasterAccessFile());
    // Only the first six cells are set. OnChange and OnCMD stay empty and are written as empty
    // attributes between PollTime and MaxError.
    tables[ModbusWriteTable].setRowCells(1, {"Y", "3", "Holding Register", "40", "1", "0"});
    EXPECT_NE(serializeTableFile(modbusMasterAccessFile(), tables)
                  .find("PollTime=\"0\" OnChange=\"\" OnCMD=\"\" MaxError"),
              std::string::npos);
    // Values outside Y and N, such as "x", are kept as they are.
    const ParsedFile read = parsed(file("", rowElement(kWrite, {{"OnChange", "Y"}, {"OnCMD", "x"}})));
    EXPECT_NE(read.written().find("OnChange=\"Y\" OnCMD=\"x\""), std::string::npos);
    // The third argument of rowElement lists the attributes to leave out. A missing attribute,
    // even Enable, gives an empty cell.
    const ParsedFile without = parsed(file("", rowElement(kWrite, {}, {"OnChange", "OnCMD", "Enable"})));
    EXPECT_EQ(without.tables[ModbusWriteTable].text(1, MwOnChange), "");
    EXPECT_EQ(without.tables[ModbusWriteTable].text(1, MwEnable), "");
    // Both columns stay hidden whatever the file holds.
    EXPECT_TRUE(without.tables[ModbusWriteTable].column(MwOnChange).hidden);
    EXPECT_TRUE(without.tables[ModbusWriteTable].column(MwOnCmd).hidden);
}

struct CheckCase {
    const char* name;
    // Selects the table: the write row base and the Modbus_Write section when true, the read ones
    // otherwise.
    bool write;
    Attributes changes;
    // Holds the exact text OK shows for row 2, or "" when OK passes.
    const char* message;
};

// Each case is row 2 of its table, after a valid row 1. The same checks as the TCP master's without the
// address and the port, with their own texts.
const CheckCase kCases[] = {
    {"valid read", false, {}, ""},
    {"valid write", true, {}, ""},
    {"slave id",
     false,
     {{"Slave_ID", "248"}},
     "Error row 2!! [Modbus Read] Slave ID must be between 1 and 247"},
    {"type",
     false,
     {{"Type", ""}},
     "Error row 2!! [Modbus Read] Type must be Coil Status or Input Status or Holding Register or Input "
     "Register"},
    {"address",
     false,
     {{"Address", "65536"}},
     "Error row 2!! [Modbus Read] Address must be between 0 and 65535"},
    {"points",
     false,
     {{"Type", "Input Status"}, {"NPoint", "2001"}},
     "Error row 2!! [Modbus Read] NPoint must be between 1 and 2000"},
    {"poll time",
     false,
     {{"PollTime", "0"}},
     "Error row 2!! [Modbus Read] Poll Time must be between 1 and 100000000"},
    {"max error",
     false,
     {{"MaxError", "x"}},
     "Error row 2!! [Modbus Read] Max Error must be between 0 and 100000000"},
    {"position",
     false,
     {{"Position", "128"}},
     "Error row 2!! [Modbus Read] Position must be between 0 and 127"},
    {"start bit",
     false,
     {{"Type", "Coil Status"}, {"Bit", ""}},
     "Error row 2!! [Modbus Read] Bit must be between 0 and 7"},
    {"area end",
     false,
     {{"Position", "127"}, {"NPoint", "1"}},
     "Error row 2!! [Modbus Read] Too many bytes to save starting from the Position indicate"},
    {"write slave id",
     true,
     {{"Slave_ID", "0"}},
     "Error row 2!! [Modbus Write] Slave ID must be between 1 and 247"},
    {"write type",
     true,
     {{"Type", " "}},
     "Error row 2!! [Modbus Write] Type must be Coil Status or Holding Register"},
    {"write address",
     true,
     {{"Address", "x"}},
     "Error row 2!! [Modbus Write] Address must be between 0 and 65535"},
    {"write points",
     true,
     {{"Type", "Coil Status"}, {"NPoint", "1969"}},
     "Error row 2!! [Modbus Write] NPoint must be between 1 and 1968"},
    {"write poll time 0", true, {{"PollTime", "0"}}, ""},
    {"write poll time",
     true,
     {{"PollTime", "-1"}},
     "Error row 2!! [Modbus Write] Poll Time must be between 0 and 100000000"},
    {"write max error",
     true,
     {{"MaxError", "-1"}},
     "Error row 2!! [Modbus Write] Max Error must be between 0 and 100000000"},
    {"write position 1600",
     true,
     {{"Position", "1600"}},
     "Error row 2!! [Modbus Write] Position must be between 0 and 1539"},
    {"write start bit",
     true,
     {{"Type", "Coil Status"}, {"Bit", ""}},
     "Error row 2!! [Modbus Write] Bit must be between 0 and 7"},
    {"write a register at 1539 needs byte 1540",
     true,
     {{"Position", "1539"}, {"NPoint", "1"}},
     "Error row 2!! [Modbus Write] Too many bytes to read starting from the Position indicate"},
    {"disabled rows are not checked", true, {{"Enable", "N"}, {"Position", "1600"}}, ""},
};

TEST(ModbusMasterFile, ChecksInTheWindowsOrderAndWords) {
    // Each case puts the changed row after an unchanged one, so a failing check names row 2.
    // c.name labels any mismatch.
    for (const CheckCase& c : kCases) {
        const Attributes& base = c.write ? kWrite : kRead;
        const std::string rows = rowElement(base) + rowElement(base, c.changes);
        const ParsedFile read = parsed(c.write ? file("", rows) : file(rows, ""));
        EXPECT_EQ(read.firstProblem(), c.message) << c.name;
    }
}

TEST(ModbusMasterFile, TheScanEndsAtTheFirstRowWithoutSlaveId) {
    // The scan stops at the second row because its blank Slave_ID ends it. The third row's
    // Slave_ID 0 would fail the range check, yet it is neither checked nor written.
    const std::string kept = rowElement(kRead);
    const ParsedFile read = parsed(
        file(kept + rowElement(kRead, {{"Slave_ID", "  "}}) + rowElement(kRead, {{"Slave_ID", "0"}}), ""));
    EXPECT_EQ(read.firstProblem(), "");
    // Only the first row is written. The empty write table becomes an empty element, and the
    // trailing comment follows the root.
    EXPECT_EQ(read.written(),
              "<EtherNetIP_to_Modbus><Modbus_Read>" + kept +
                  "</Modbus_Read><Modbus_Write/></EtherNetIP_to_Modbus><!--SW_VERSION = 1.101-->");
}

} // namespace
} // namespace corvane
