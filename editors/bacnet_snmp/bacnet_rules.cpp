/*
 * Builds the row checks of the BACnet read and write tables. Each function gathers a list of
 * RowRule values and wraps them in one RulePass that covers only rows whose Enable cell is exactly
 * "Y". Simple ranges use intRange. Object type, property, data type and byte count go through
 * custom rules that look codes and limits up in bacnet_lists. The destination rules apply only
 * when the row's destination flag is ticked. Every message is a catalogue index, taken from a
 * per-table set so the same helpers serve both tables.
 */
#include "editors/bacnet_snmp/bacnet_rules.h"

#include "common/text_util.h"
#include "editors/bacnet_snmp/bacnet_columns.h"
#include "editors/bacnet_snmp/bacnet_configuration.h"
#include "editors/bacnet_snmp/bacnet_lists.h"

#include <climits>

namespace corvane {

namespace {

// 2^32 − 1, the largest value the instance range accepts.
constexpr long long kMaxInstance = 4294967295LL;
constexpr long long kMaxPollTime = 100000000;
constexpr long long kMaxErrors = 65535;
constexpr long long kMaxByte = 255;
constexpr long long kMaxSlaveId = 254;
constexpr long long kMaxNetwork = 65535;
constexpr long long kMaxPriority = 16;

// The messages of one table's checks.
struct TableTexts {
    int ipAddress, slaveId, objectType, instance, property, pollTime, maxError;
};
constexpr TableTexts kReadTexts{1438, 1439, 1440, 1441, 1442, 1444, 1445};
constexpr TableTexts kWriteTexts{1447, 1448, 1449, 1450, 1451, 1455, 1456};

// The routing to a remote network (En Dest ticked): the network number, and the address in the form its
// length names.
struct DestinationTexts {
    int network, otherNumber, oneByte, twoBytes, addressAndPort, badByte, tooManyBytes, tooFewBytes,
        wrongLength;
};
constexpr DestinationTexts kReadDestination{1470, 1471, 1472, 1473, 1474, 1482, 1484, 1488, 1486};
constexpr DestinationTexts kWriteDestination{1475, 1476, 1477, 1478, 1479, 1483, 1485, 1489, 1487};

// The destination columns of a table, so the same rules can be added to both tables.
struct DestinationColumns {
    int enable, network, length, address;
};
constexpr DestinationColumns kReadDestinationColumns{RdEnableDestination, RdDestinationNetwork,
                                                     RdDestinationLength, RdDestinationAddress};
constexpr DestinationColumns kWriteDestinationColumns{WrEnableDestination, WrDestinationNetwork,
                                                      WrDestinationLength, WrDestinationAddress};

constexpr int kDataTypeExpected = 1458;
constexpr int kDataTypeWrong = 1452;
constexpr int kPriorityWrong = 1453;
constexpr int kNumByteWrong = 1454;
constexpr int kReadNumByteWrong = 1443;

// Caps the digit after "M": "M1" to "M8" are accepted, and "M9" falls through to the number test.
constexpr std::size_t kMaxListedBytes = 8; // D Len "M1" to "M8"

// The tail carries extra text for the message, such as the expected data type or the largest byte
// count. No column is set here.
std::optional<RuleFailure> fail(int message, std::string tail = {}) {
    return RuleFailure{.message = message, .tail = std::move(tail)};
}

// The address column as the BACnet type asks for it; none without an address column.
void addAddressRule(std::vector<RowRule>& rules, int bacnetType, const TableTexts& texts) {
    if (bacnetType == kBacnetIp) rules.push_back(ipv4(RdAddress, texts.ipAddress));
    if (bacnetType == kBacnetMstp) rules.push_back(intRange(RdAddress, 0, kMaxSlaveId, texts.slaveId));
}

// D Len "M1" … "M8": that many bytes; "1", "2", "6": one byte, a 16-bit address, an address and port.
std::optional<RuleFailure> destinationAddress(const RowView& row, const DestinationColumns& columns,
                                              const DestinationTexts& texts) {
    const std::string length = toUpperAscii(trim(row.cell(columns.length)));
    if (length.size() == 2 && length[0] == 'M' && length[1] >= '1' && length[1] <= '0' + int(kMaxListedBytes))
        return firstFailure({byteList(columns.address, length[1] - '0', texts.badByte, texts.tooManyBytes,
                                      texts.tooFewBytes)},
                            row);
    switch (cellInteger(length, LLONG_MIN)) {
    case 1:
        return firstFailure({intRange(columns.address, 0, kMaxByte, texts.oneByte)}, row);
    // A two-byte address must be 1 to 65535, while a one-byte address may be 0.
    case 2:
        return firstFailure({intRange(columns.address, 1, kMaxNetwork, texts.twoBytes)}, row);
    case 6:
        return firstFailure({addressAndPort(columns.address, texts.addressAndPort)}, row);
    case LLONG_MIN:
        // Both length failures point at the length column, not the address column.
        return RuleFailure{.message = texts.wrongLength, .column = columns.length};
    default:
        return RuleFailure{.message = texts.otherNumber, .column = columns.length};
    }
}

// Both rules run only when the row's Enable Destination cell is ticked. The network must then be 1
// to 65535.
void addDestinationRules(std::vector<RowRule>& rules, const DestinationColumns& columns,
                         const DestinationTexts& texts) {
    rules.push_back(intRange(columns.network, 1, kMaxNetwork, texts.network).when(ticked(columns.enable)));
    rules.push_back(customRule(columns.address, [columns, texts](const RowView& row) {
                        return destinationAddress(row, columns, texts);
                    }).when(ticked(columns.enable)));
}

// Gives 0 for an object type that is not recognized. The write table uses it too, since its Object
// Type sits at the same column position.
int objectCodeOf(const RowView& row) {
    return objectTypeCode(row.cell(RdObjectType)).value_or(0);
}

// Accepts any name of the read list in any letter case, or a number from 128 to 1023.
std::optional<RuleFailure> readObjectType(const RowView& row) {
    return objectTypeCode(row.cell(RdObjectType)) ? std::nullopt : fail(kReadTexts.objectType);
}

// A recognized type must also pass writableObjectType; for example, "Analog Input" is recognized
// but rejected here.
std::optional<RuleFailure> writeObjectType(const RowView& row) {
    const std::optional<int> code = objectTypeCode(row.cell(WrObjectType));
    return code && writableObjectType(*code) ? std::nullopt : fail(kWriteTexts.objectType);
}

// propertyTest gives 0 when the property does not fit the object, so an unrecognized object type
// is tested with code 0.
std::optional<RuleFailure> readProperty(const RowView& row) {
    return propertyTest(row.cell(RdProperty), objectCodeOf(row)) != 0 ? std::nullopt
                                                                      : fail(kReadTexts.property);
}

// Compares against the whole text "Present Value (85)", trimmed and in any letter case. A bare
// "85" does not match, and as a number it is below 512, so writeProperty rejects it.
bool isPresentValue(std::string_view cell) {
    return equalsIgnoringCase(trim(cell), kPresentValue);
}

// Accepts the present value or a proprietary number from 512 to 4184303.
std::optional<RuleFailure> writeProperty(const RowView& row) {
    const std::string& cell = row.cell(WrProperty);
    const long long number = cellInteger(trim(cell));
    if (isPresentValue(cell) || (number >= kFirstProprietaryProperty && number <= kLastProprietaryProperty))
        return std::nullopt;
    return fail(kWriteTexts.property);
}

// The present value is written in the data type of its object; another property in any data type.
std::optional<RuleFailure> writeDataType(const RowView& row) {
    if (!isPresentValue(row.cell(WrProperty))) return std::nullopt;
    const int code = objectCodeOf(row);
    if (code >= kFirstProprietaryObjectType) return std::nullopt;
    const std::optional<std::string_view> expected = expectedDataType(code);
    if (!expected) return fail(kDataTypeWrong);
    if (equalsIgnoringCase(trim(row.cell(WrDataType)), *expected)) return std::nullopt;
    return fail(kDataTypeExpected, std::string(*expected));
}

// The largest byte count comes from the data type, which is 255 for text that is not a known data
// type. The failure carries that maximum as its tail.
std::optional<RuleFailure> writeNumberOfBytes(const RowView& row) {
    const int maximum = maximumBytes(row.cell(WrDataType));
    const long long bytes = cellInteger(row.cell(WrNumByte));
    if (bytes >= 0 && bytes <= maximum) return std::nullopt;
    return fail(kNumByteWrong, std::to_string(maximum));
}

// Only the rows whose Enable cell is exactly "Y" are checked.
RulePass enabledRows(std::vector<RowRule> rules) {
    return RulePass{.rows = {.enableColumn = RdEnable, .trimmed = false, .ignoreCase = false},
                    .rules = std::move(rules)};
}

} // namespace

// The read table checks NumByte as a plain 0 to 255 range and has no data type or priority checks.
std::vector<RulePass> bacnetReadChecks(int bacnetType) {
    std::vector<RowRule> rules;
    addAddressRule(rules, bacnetType, kReadTexts);
    rules.push_back(customRule(RdObjectType, readObjectType));
    rules.push_back(intRange(RdInstance, 0, kMaxInstance, kReadTexts.instance));
    rules.push_back(customRule(RdProperty, readProperty));
    rules.push_back(intRange(RdNumByte, 0, kMaxByte, kReadNumByteWrong));
    addDestinationRules(rules, kReadDestinationColumns, kReadDestination);
    rules.push_back(intRange(RdPollTime, 0, kMaxPollTime, kReadTexts.pollTime));
    rules.push_back(intRange(RdMaxError, 0, kMaxErrors, kReadTexts.maxError));
    return {enabledRows(std::move(rules))};
}

// Priority may be 0 to 16. The poll time is checked only when On Timer is ticked, but the error
// count is always checked.
std::vector<RulePass> bacnetWriteChecks(int bacnetType) {
    std::vector<RowRule> rules;
    addAddressRule(rules, bacnetType, kWriteTexts);
    rules.push_back(customRule(WrObjectType, writeObjectType));
    rules.push_back(intRange(WrInstance, 0, kMaxInstance, kWriteTexts.instance));
    rules.push_back(customRule(WrProperty, writeProperty));
    rules.push_back(customRule(WrDataType, writeDataType));
    rules.push_back(intRange(WrPriority, 0, kMaxPriority, kPriorityWrong));
    rules.push_back(customRule(WrNumByte, writeNumberOfBytes));
    addDestinationRules(rules, kWriteDestinationColumns, kWriteDestination);
    rules.push_back(intRange(WrPollTime, 0, kMaxPollTime, kWriteTexts.pollTime).when(ticked(WrOnTimer)));
    rules.push_back(intRange(WrMaxError, 0, kMaxErrors, kWriteTexts.maxError));
    return {enabledRows(std::move(rules))};
}

} // namespace corvane
