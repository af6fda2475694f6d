/*
 * Describes the Modbus TCP master access file under root "PROFINET_Master_to_Modbus_TCP_Master": a
 * read table and a write table, each built by modbusRequestTable with the shared checks. Both
 * tables have IP_Address and Port columns, so their checks and messages are included. The first
 * blank IP address ends each table. Unlike the serial file, no version comment is given.
 */
#include "editors/modbus_dmx_knx/modbus_tcp_master_file.h"

#include "common/table/column_builders.h"
#include "editors/modbus_dmx_knx/modbus_rules.h"

namespace corvane {

namespace {

using enum ColumnKind;

// The text shared by both tables, ahead of each row's message.
constexpr int kErrorRowText = 1138;

// The order must match ModbusTcpReadColumn. Position offers 0 to 127, the input area.
TableSchema readColumns() {
    return {
        column(RowNumber, 1108, 40),
        column(Check, 1109, 50, "Enable"),
        column(Text, 1110, 101, "IP_Address"),
        column(Text, 1111, 45, "Port"),
        column(Text, 1112, 55, "Slave_ID"),
        column(List, 1113, 100, "Type", modbusTypes(ModbusDirection::Read)),
        column(Text, 1114, 55, "Address"),
        column(Text, 1115, 45, "NPoint"),
        column(Text, 1116, 60, "PollTime"),
        column(Text, 1117, 64, "MaxError"),
        column(List, 1118, 60, "Position", numberTexts(0, kModbusInputBytes - 1)),
        column(List, 1119, 60, "Bit", numberTexts(0, 7)),
        column(Check, 1120, 40, "Swap"),
        column(Text, 1121, 200, "Mnemonic"),
    };
}

// On Change and On CMD are hidden, and stored as "N" whatever their cells hold.
TableSchema writeColumns() {
    // The order must match ModbusTcpWriteColumn. Position offers 0 to 1539, the output area.
    TableSchema columns = {
        column(RowNumber, 1122, 40),
        column(Check, 1123, 50, "Enable"),
        column(Text, 1124, 101, "IP_Address"),
        column(Text, 1125, 45, "Port"),
        column(Text, 1126, 55, "Slave_ID"),
        column(List, 1127, 100, "Type", modbusTypes(ModbusDirection::Write)),
        column(Text, 1128, 55, "Address"),
        column(Text, 1129, 45, "NPoint"),
        column(Text, 1130, 60, "PollTime"),
        column(Check, 1131, 66, "OnChange"),
        column(Check, 1132, 56, "OnCMD"),
        column(Text, 1133, 62, "MaxError"),
        column(List, 1134, 55, "Position", numberTexts(0, kModbusOutputBytes - 1)),
        column(List, 1135, 55, "Bit", numberTexts(0, 7)),
        column(Check, 1136, 40, "Swap"),
        column(Text, 1137, 212, "Mnemonic"),
    };
    // The enum values index the schema directly: TwOnChange is 9 and TwOnCmd is 10, counting the
    // row-number column at 0.
    for (std::size_t col : {TwOnChange, TwOnCmd}) {
        columns[col].hidden = true;
        columns[col].written = std::string("N");
    }
    return columns;
}

} // namespace

TableFileSpec modbusTcpMasterAccessFile() {
    // Read messages run from 1139 to 1149 and write messages from 1150 to 1160, eleven each. The
    // window's delete question 1161 follows them.
    TableFileSpec spec{
        .file = ProjectFile::ModbusTcpMasterAccess,
        .root = "PROFINET_Master_to_Modbus_TCP_Master",
        .tables = {modbusRequestTable("ACG_Modbus_Read", "Modbus_Read", readColumns(), ModbusDirection::Read,
                                      consecutiveMessages(1139, true), TrIpAddress, kErrorRowText),
                   modbusRequestTable("ACG_Modbus_Write", "Modbus_Write", writeColumns(),
                                      ModbusDirection::Write, consecutiveMessages(1150, true), TwIpAddress,
                                      kErrorRowText)}};
    // The captions go to the tables in file order: read, then write.
    return withCaptions(std::move(spec), {1106, 1107});
}

TableFileSpec modbusTcpMasterAccessDeclaration(const TableFileContext&) {
    return modbusTcpMasterAccessFile();
}

} // namespace corvane
