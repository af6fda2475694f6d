/*
 * Turns a Modbus request table's columns and message numbers into one pass of row rules, shared by
 * the TCP and serial master files. modbusRequestTable first locates the checked columns by XML
 * attribute, then moves the schema into the TableSpec. modbusChecks then builds the rules, taking
 * its limits by direction from limitsOf. A column found as 0 drops its rule, and
 * consecutiveMessages numbers the messages in the same order as the rules.
 */
#include "editors/modbus_dmx_knx/modbus_rules.h"

#include "common/field_parsers.h"
#include "common/table/column_builders.h"

#include "common/text_util.h"

namespace corvane {

namespace {

// Enable is column 1 in all four Modbus schemas, after the row-number column at 0.
constexpr int kEnableColumn = 1;
constexpr long long kMaxPollTimeAndErrors = 100000000; // milliseconds, and errors in a row

// What differs between reading and writing: the point limits of one request, the shortest poll time and
// the area's size.
struct DirectionLimits {
    int bitPoints;
    int registerPoints;
    int minPollTime;
    int areaBytes;
};

DirectionLimits limitsOf(ModbusDirection direction) {
    // Reads allow 2000 bits or 125 registers per request, with a poll time of at least 1. Writes
    // allow 1968 bits or 123 registers, with a poll time that may be 0.
    return direction == ModbusDirection::Read ? DirectionLimits{2000, 125, 1, kModbusInputBytes}
                                              : DirectionLimits{1968, 123, 0, kModbusOutputBytes};
}

std::optional<RuleFailure> fail(int message, std::string tail = {}) {
    return RuleFailure{.message = message, .tail = std::move(tail)};
}

RowRule addressRule(int column, int message) {
    return customRule(column, [column, message](const RowView& row) {
        // Check_IP_Address is true for an invalid address, so true means failure.
        return Check_IP_Address(row.cell(column)) ? fail(message) : std::nullopt;
    });
}

// The row's type is read or written bit by bit (as isModbusBitType tells), or is not.
RowCondition bitType(ModbusDirection direction, int type) {
    // Input Status is not a write type, so for writing only Coil Status counts as a bit type.
    if (direction == ModbusDirection::Read)
        return anyOf({equals(type, "COIL STATUS"), equals(type, "INPUT STATUS")});
    return equals(type, "COIL STATUS");
}

// The exact complement of bitType, so a row falls under exactly one of the two NPoint rules.
RowCondition registerType(ModbusDirection direction, int type) {
    if (direction == ModbusDirection::Read)
        return allOf({notEquals(type, "COIL STATUS"), notEquals(type, "INPUT STATUS")});
    return notEquals(type, "COIL STATUS");
}

RowRule areaEndRule(ModbusDirection direction, const ModbusColumns& c, int message) {
    return customRule(c.position, [direction, c, message](const RowView& row) {
        // Example for reading: registers at Position 120 with NPoint 4 end at 120+8-1 = 127, below
        // 128, so the row passes. NPoint 5 ends at 129 and fails.
        const long long last =
            modbusLastByte(isModbusBitType(direction, row.cell(c.type)), cellInteger(row.cell(c.position)),
                           cellInteger(row.cell(c.nPoint)), row.cell(c.startBit));
        return last < limitsOf(direction).areaBytes ? std::nullopt : fail(message);
    });
}

} // namespace

std::vector<std::string> modbusTypes(ModbusDirection direction) {
    // Display texts are in mixed case, while the checks compare upper case.
    if (direction == ModbusDirection::Read)
        return {"Coil Status", "Input Status", "Holding Register", "Input Register"};
    return {"Coil Status", "Holding Register"};
}

bool isModbusBitType(ModbusDirection direction, std::string_view type) {
    const std::string_view trimmedType = trim(type);
    return equalsIgnoringCase(trimmedType, "COIL STATUS") ||
           (direction == ModbusDirection::Read && equalsIgnoringCase(trimmedType, "INPUT STATUS"));
}

long long modbusLastByte(bool bitType, long long position, long long nPoint, std::string_view startBit) {
    if (!bitType) return position + 2 * nPoint - 1;
    // Example: NPoint 9 from start bit 7 spans bits 7 to 15, and 15/8 = 1 puts the last byte one
    // past Position.
    return position + (nPoint + cellInteger(startBit, 0) - 1) / 8; // C++ division truncates towards zero
}

bool Check_IP_Address(std::string_view text) {
    // The sense is inverted: true reports an invalid address.
    return !isDottedAddress(text);
}

std::vector<RulePass> modbusChecks(const ModbusTable& table) {
    const ModbusColumns& c = table.columns;
    const ModbusMessages& m = table.messages;
    const DirectionLimits limits = limitsOf(table.direction);
    std::vector<RowRule> rules;
    // Only the TCP tables have these columns; 0 means the column is absent.
    if (c.ipAddress) rules.push_back(addressRule(c.ipAddress, m.ipAddress));
    if (c.port) rules.push_back(intRange(c.port, 0, 65535, m.port));
    rules.push_back(intRange(c.slaveId, 1, 247, m.slaveId));
    rules.push_back(notBlank(c.type, m.type));
    rules.push_back(intRange(c.address, 0, 65535, m.address));
    // NPoint from 1 to the limit of the row's type; the limit follows the message.
    rules.push_back(
        intRange(c.nPoint, 1, limits.bitPoints, m.nPoint).thenMax().when(bitType(table.direction, c.type)));
    rules.push_back(intRange(c.nPoint, 1, limits.registerPoints, m.nPoint)
                        .thenMax()
                        .when(registerType(table.direction, c.type)));
    // The lower bound depends on direction: 1 when reading, 0 when writing.
    rules.push_back(intRange(c.pollTime, limits.minPollTime, kMaxPollTimeAndErrors, m.pollTime));
    rules.push_back(intRange(c.maxError, 0, kMaxPollTimeAndErrors, m.maxError));
    rules.push_back(intRange(c.position, 0, limits.areaBytes - 1, m.position).thenMax());
    // Only bit types need a start bit; for register types the area-end rule reads a blank as 0.
    rules.push_back(notBlank(c.startBit, m.startBit).when(bitType(table.direction, c.type)));
    rules.push_back(areaEndRule(table.direction, c, m.areaEnd));
    return {{.rows = {.enableColumn = kEnableColumn, .trimmed = true}, .rules = std::move(rules)}};
}

ModbusColumns modbusColumnsOf(const TableSchema& columns) {
    // Searches from 1, so 0 can stand for "not found": index 0 is the row-number column and is
    // never matched.
    auto at = [&](std::string_view attribute) {
        for (std::size_t col = 1; col < columns.size(); ++col)
            if (columns[col].xmlAttribute == attribute) return static_cast<int>(col);
        return 0;
    };
    return {at("IP_Address"), at("Port"),     at("Slave_ID"), at("Type"),     at("Address"),
            at("NPoint"),     at("PollTime"), at("MaxError"), at("Position"), at("Bit")};
}

// Example: 1139 with address and port gives ipAddress 1139, port 1140, slaveId 1141 through
// areaEnd 1149. Without them, 1737 gives slaveId 1737 through areaEnd 1745.
ModbusMessages consecutiveMessages(int first, bool withAddressAndPort) {
    ModbusMessages messages;
    int next = first;
    if (withAddressAndPort) {
        messages.ipAddress = next++;
        messages.port = next++;
    }
    for (int* message :
         {&messages.slaveId, &messages.type, &messages.address, &messages.nPoint, &messages.pollTime,
          &messages.maxError, &messages.position, &messages.startBit, &messages.areaEnd})
        *message = next++;
    return messages;
}

TableSpec modbusRequestTable(const char* gridName, const char* section, TableSchema columns,
                             ModbusDirection direction, ModbusMessages messages, int keyColumn,
                             int errorRowText) {
    // The columns must be located before the schema is moved into the TableSpec below.
    const ModbusTable checks{direction, modbusColumnsOf(columns), messages};
    emptyWhenAbsent(columns);
    // sectionRequired makes a file without this section fail to load. The first blank keyColumn
    // ends the table.
    TableSpec table{.gridName = gridName,
                    .columns = std::move(columns),
                    .dataRows = kModbusRequestRows,
                    .keyColumn = keyColumn,
                    .section = section,
                    .sectionRequired = true,
                    .firstCellReset = "Y"};
    table.messages = {MessageStyle::Prefixed, errorRowText};
    table.checks = modbusChecks(checks);
    return table;
}

} // namespace corvane
