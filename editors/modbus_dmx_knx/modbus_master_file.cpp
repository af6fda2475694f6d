/*
 * Describes the serial Modbus master access file under root "EtherNetIP_to_Modbus": a read table
 * and a write table, each built by modbusRequestTable with the shared Modbus checks. Neither table
 * has IP_Address or Port columns, so modbusColumnsOf finds 0 for them and those checks are left
 * out. For the same reason consecutiveMessages is asked for no address or port messages. The texts
 * 1708 and 1709 caption the two tables, matching the window's page captions.
 */
#include "editors/modbus_dmx_knx/modbus_master_file.h"

#include "common/table/column_builders.h"
#include "editors/modbus_dmx_knx/modbus_rules.h"

namespace corvane {

namespace {

using enum ColumnKind;

// The text shared by both tables, ahead of each row's message.
constexpr int kErrorRowText = 1736;
constexpr const char* kVersionComment = "SW_VERSION = 1.101";

// The order must match ModbusReadColumn. The "Bit" attribute is what modbusColumnsOf takes as the
// start bit. Position offers 0 to 127, the input area.
TableSchema readColumns() {
    return {
        column(RowNumber, 1710, 40),
        column(Check, 1711, 50, "Enable"),
        column(Text, 1712, 60, "Slave_ID"),
        column(List, 1713, 115, "Type", modbusTypes(ModbusDirection::Read)),
        column(Text, 1714, 60, "Address"),
        column(Text, 1715, 64, "NPoint"),
        column(Text, 1716, 64, "PollTime"),
        column(Text, 1717, 64, "MaxError"),
        column(List, 1718, 61, "Position", numberTexts(0, kModbusInputBytes - 1)),
        column(List, 1719, 64, "Bit", numberTexts(0, 7)),
        column(Check, 1720, 40, "Swap"),
        column(Text, 1721, 240, "Mnemonic"),
    };
}

// On Change and On CMD are hidden; they keep what the file gave them.
TableSchema writeColumns() {
    // The order must match ModbusWriteColumn. Position offers 0 to 1539, the output area.
    TableSchema columns = {
        column(RowNumber, 1722, 40),
        column(Check, 1723, 50, "Enable"),
        column(Text, 1724, 60, "Slave_ID"),
        column(List, 1725, 115, "Type", modbusTypes(ModbusDirection::Write)),
        column(Text, 1726, 60, "Address"),
        column(Text, 1727, 64, "NPoint"),
        column(Text, 1728, 64, "PollTime"),
        column(Check, 1729, 68, "OnChange"),
        column(Check, 1730, 56, "OnCMD"),
        column(Text, 1731, 64, "MaxError"),
        column(List, 1732, 64, "Position", numberTexts(0, kModbusOutputBytes - 1)),
        column(List, 1733, 64, "Bit", numberTexts(0, 7)),
        column(Check, 1734, 40, "Swap"),
        column(Text, 1735, 237, "Mnemonic"),
    };
    columns[MwOnChange].hidden = true;
    columns[MwOnCmd].hidden = true;
    return columns;
}

} // namespace

TableFileSpec modbusMasterAccessFile() {
    // Each table gets nine messages in check order: read 1737 to 1745, write 1746 to 1754. The
    // first blank Slave_ID ends each table.
    TableFileSpec spec{
        .file = ProjectFile::ModbusMasterAccess,
        .root = "EtherNetIP_to_Modbus",
        .comment = kVersionComment,
        .tables = {modbusRequestTable("ACG_Modbus_Read", "Modbus_Read", readColumns(), ModbusDirection::Read,
                                      consecutiveMessages(1737, false), MrSlaveId, kErrorRowText),
                   modbusRequestTable("ACG_Modbus_Write", "Modbus_Write", writeColumns(),
                                      ModbusDirection::Write, consecutiveMessages(1746, false), MwSlaveId,
                                      kErrorRowText)}};
    // The captions go to the tables in file order: read, then write.
    return withCaptions(std::move(spec), {1708, 1709});
}

TableFileSpec modbusMasterAccessDeclaration(const TableFileContext&) {
    return modbusMasterAccessFile();
}

} // namespace corvane
