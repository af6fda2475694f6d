#pragma once
// The checks of a Modbus request table, shared by the Modbus TCP master and the Modbus master editors. A
// read request fills the gateway's input area, a write request takes its data from the output area; each
// request occupies bytes from its Position on: two per register, or its points packed eight to a byte from
// its start bit on. Only enabled rows are checked: a disabled request is sent nowhere.
#include "common/table/row_rules.h"
#include "common/table/table_spec.h"

#include <string>
#include <string_view>
#include <vector>

namespace corvane {

inline constexpr int kModbusRequestRows = 512;
inline constexpr int kModbusInputBytes = 128;   // the input area the read requests fill
inline constexpr int kModbusOutputBytes = 1540; // the output area the write requests send from

enum class ModbusDirection { Read, Write };

// The choices of the Type list; the bit types are the coil and input status.
std::vector<std::string> modbusTypes(ModbusDirection direction);
// Type trimmed and in any letter case: "Coil Status" (and, when read, "Input Status"). Any other text is a
// register type.
bool isModbusBitType(ModbusDirection direction, std::string_view type);
// The last byte of the area that a request occupies. `startBit` is read as an integer, 0 when none.
long long modbusLastByte(bool bitType, long long position, long long nPoint, std::string_view startBit);

// True when `text`, untrimmed, is no dotted address (isDottedAddress).
bool Check_IP_Address(std::string_view text);

// The columns a table's checks read; 0 where the table has none (the serial master has no address or port).
struct ModbusColumns {
    int ipAddress = 0;
    int port = 0;
    int slaveId = 0, type = 0, address = 0, nPoint = 0, pollTime = 0, maxError = 0, position = 0,
        startBit = 0;
};

// The catalogue message of each check, appended to the table's "Error row " text and the row number.
struct ModbusMessages {
    int ipAddress = -1;
    int port = -1;
    int slaveId = -1, type = -1, address = -1, nPoint = -1, pollTime = -1, maxError = -1, position = -1,
        startBit = -1, areaEnd = -1;
};

struct ModbusTable {
    ModbusDirection direction;
    ModbusColumns columns;
    ModbusMessages messages;
};

// The checks of the rows whose Enable (column 1), trimmed, is "Y", in the order OK reports them.
std::vector<RulePass> modbusChecks(const ModbusTable& table);

// The columns the checks read, found by the attributes both Modbus files give them ("IP_Address", "Port",
// "Slave_ID", "Type", "Address", "NPoint", "PollTime", "MaxError", "Position", "Bit").
ModbusColumns modbusColumnsOf(const TableSchema& columns);

// The messages of a table, consecutive in the catalogue from `first` in the order of the checks; the address
// and port messages only for a table that has those columns.
ModbusMessages consecutiveMessages(int first, bool withAddressAndPort);

// A request table of a Modbus file: its grid and section, columns and messages (after `errorRowText`, "Error
// row "), the first blank `keyColumn` ending it. Absent attributes leave their cells empty; a file without
// the section cannot be loaded.
TableSpec modbusRequestTable(const char* gridName, const char* section, TableSchema columns,
                             ModbusDirection direction, ModbusMessages messages, int keyColumn,
                             int errorRowText);

} // namespace corvane
