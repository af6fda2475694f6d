#include "editors/modbus_dmx_knx/modbus_master_file.h"

#include "editors/modbus_dmx_knx/editor_columns.h"
#include "editors/modbus_dmx_knx/modbus_rules.h"

namespace corvane {

namespace {

using enum ColumnKind;

constexpr int kErrorRowText = 1736;
constexpr const char* kVersionComment = "SW_VERSION = 1.101";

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

TableSpec requestTable(const char* gridName, const char* section, TableSchema columns,
                       const ModbusTable& checks) {
    emptyWhenAbsent(columns);
    TableSpec table{.gridName = gridName,
                    .columns = std::move(columns),
                    .dataRows = kModbusRequestRows,
                    .keyColumn = MrSlaveId,
                    .section = section,
                    .sectionRequired = true,
                    .firstCellReset = "Y"};
    table.messages = {MessageStyle::Prefixed, kErrorRowText};
    table.checks = modbusChecks(checks);
    return table;
}

const ModbusTable kReadChecks{
    ModbusDirection::Read,
    {.slaveId = MrSlaveId,
     .type = MrType,
     .address = MrAddress,
     .nPoint = MrNPoint,
     .pollTime = MrPollTime,
     .maxError = MrMaxError,
     .position = MrPosition,
     .startBit = MrStartBit},
    {.slaveId = 1737,
     .type = 1738,
     .address = 1739,
     .nPoint = 1740,
     .pollTime = 1741,
     .maxError = 1742,
     .position = 1743,
     .startBit = 1744,
     .areaEnd = 1745},
};

const ModbusTable kWriteChecks{
    ModbusDirection::Write,
    {.slaveId = MwSlaveId,
     .type = MwType,
     .address = MwAddress,
     .nPoint = MwNPoint,
     .pollTime = MwPollTime,
     .maxError = MwMaxError,
     .position = MwPosition,
     .startBit = MwStartBit},
    {.slaveId = 1746,
     .type = 1747,
     .address = 1748,
     .nPoint = 1749,
     .pollTime = 1750,
     .maxError = 1751,
     .position = 1752,
     .startBit = 1753,
     .areaEnd = 1754},
};

} // namespace

TableFileSpec modbusMasterAccessFile() {
    return {.file = ProjectFile::ModbusMasterAccess,
            .root = "EtherNetIP_to_Modbus",
            .comment = kVersionComment,
            .tables = {requestTable("ACG_Modbus_Read", "Modbus_Read", readColumns(), kReadChecks),
                       requestTable("ACG_Modbus_Write", "Modbus_Write", writeColumns(), kWriteChecks)}};
}

TableFileSpec modbusMasterAccessDeclaration(const TableFileContext&) {
    return modbusMasterAccessFile();
}

} // namespace corvane
