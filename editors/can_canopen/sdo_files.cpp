/*
 * Builds the table specs for the SDO client and server files, each a read table and a write table.
 * Every table is described by SdoTexts for its catalogue numbers and by SdoLayout for the columns
 * it has and their limits. sdoSchema and sdoChecks walk the same column order, so a column added
 * to one must be added to the other at the same place, or the rules land on the wrong columns.
 * Client tables hold 256 rows and server tables 500, each keyed by column 1, the first after the
 * row number.
 */
#include "editors/can_canopen/sdo_files.h"

#include "editors/can_canopen/canopen_columns.h"
#include "editors/can_canopen/canopen_rules.h"
#include "editors/can_canopen/canopen_schema.h"
#include "editors/can_canopen/pdo_file.h"

namespace corvane {

namespace {

constexpr int kAddressBytes = 4;
constexpr long long kMaxPollTime = 100000000;
const char* const kAddressAttributes[kAddressBytes] = {"Address_B1", "Address_B2", "Address_B3",
                                                       "Address_B4"};

// The catalogue texts of one table: headers and hints from column 1 in column order, then its checks'
// messages.
struct SdoTexts {
    int firstHeader; // column 0's
    int firstHint;   // column 1's
    int deviceId;    // -1: no such column
    int index;
    int subIndex;
    int nByte;
    int pollTime; // -1: no such column
    int address1; // Address Byte1; Byte2 … Byte4 follow
};
// The server's -1 entries never reach a rule, because sdoChecks adds the ID Device and Poll Time
// rules only for layouts with deviceAndPoll.
constexpr SdoTexts kClientRead{2316, 2339, 2361, 2362, 2363, 2364, 2365, 2366};
constexpr SdoTexts kClientWrite{2327, 2349, 2370, 2371, 2372, 2373, 2374, 2375};
constexpr SdoTexts kServerRead{2416, 2434, -1, 2451, 2452, 2453, -1, 2454};
constexpr SdoTexts kServerWrite{2425, 2442, -1, 2458, 2459, 2460, -1, 2461};

// The columns and limits that set the tables apart.
struct SdoLayout {
    bool deviceAndPoll;    // the client's ID Device and Poll Time
    bool onChange;         // the client write table's On Change check box, before the addresses
    long long minPollTime; // 1 for reads, 0 for writes
    long long minIndex, maxIndex;
    int deviceWidth, indexWidth, subIndexWidth, nByteWidth, pollWidth, addressWidth, mnemonicWidth;
};
constexpr SdoLayout kClientReadLayout{true, false, 1, 0x1000, 0xFFFF, 60, 55, 60, 45, 60, 70, 163};
constexpr SdoLayout kClientWriteLayout{true, true, 0, 0x1000, 0xFFFF, 60, 55, 60, 45, 60, 70, 95};
// Server indexes are limited to 0x2000 to 0x5FFF. The zero device and poll widths go unused
// because deviceAndPoll is false.
constexpr SdoLayout kServerLayout{false, false, 0, 0x2000, 0x5FFF, 0, 65, 61, 55, 0, 80, 170};

TableSchema sdoSchema(const SdoLayout& layout, const SdoTexts& texts) {
    // Header and hint advance together for each added column. For the client read table, Device_ID
    // gets 2317 and 2339, and Mnemonic ends at 2326 and 2348; the client write table then starts
    // at 2327.
    int header = texts.firstHeader, hint = texts.firstHint;
    std::vector<ColumnLine> lines = {{ColumnKind::RowNumber, header++, -1, 40, ""}};
    auto add = [&](ColumnKind kind, int width, const char* attribute) {
        lines.push_back({kind, header++, hint++, width, attribute});
    };
    if (layout.deviceAndPoll) add(ColumnKind::Text, layout.deviceWidth, "Device_ID");
    add(ColumnKind::Text, layout.indexWidth, "Index");
    add(ColumnKind::Text, layout.subIndexWidth, "SubIndex");
    add(ColumnKind::Text, layout.nByteWidth, "NByte");
    if (layout.deviceAndPoll) add(ColumnKind::Text, layout.pollWidth, "Poll_Time");
    // The On_Change check box has a fixed width of 68 in every layout that has it.
    if (layout.onChange) add(ColumnKind::Check, 68, "On_Change");
    for (const char* attribute : kAddressAttributes)
        add(ColumnKind::Text, layout.addressWidth, attribute);
    add(ColumnKind::Text, layout.mnemonicWidth, "Mnemonic");
    return schemaOf(lines, true);
}

// The least N Byte that uses an address byte: Byte1 always, Byte2 from 2 bytes, Byte3 and Byte4 with 4.
constexpr long long kNByteUsing[kAddressBytes] = {1, 2, 4, 4};

// Per row, in order: ID Device, Index, SubIndex, N Byte, Poll Time, the address bytes N Byte uses.
std::vector<RulePass> sdoChecks(const SdoLayout& layout, const SdoTexts& texts) {
    // Column numbers advance as in sdoSchema. Server tables put Index at 1 and Address_B1 at 4;
    // the client write table puts ID Device at 1 and skips On_Change at 6, so Address_B1 is at 7.
    int column = 1;
    std::vector<RowRule> rules;
    if (layout.deviceAndPoll) rules.push_back(intRange(column++, 1, 127, texts.deviceId));
    rules.push_back(intRange(column++, layout.minIndex, layout.maxIndex, texts.index));
    rules.push_back(intRange(column++, 0, 255, texts.subIndex));
    const int nByte = column++;
    // N Byte must be exactly 1, 2 or 4; 3 is refused, since no address byte is tied to it.
    rules.push_back(integerOneOf(nByte, {1, 2, 4}, texts.nByte));
    if (layout.deviceAndPoll)
        rules.push_back(intRange(column++, layout.minPollTime, kMaxPollTime, texts.pollTime));
    // On_Change has no rule, but its column still has to be skipped so that the address rules line
    // up.
    if (layout.onChange) ++column;
    for (int k = 0; k < kAddressBytes; ++k)
        rules.push_back(intRange(column + k, 0, kCanopenArraySize - 1, texts.address1 + k)
                            .thenMax()
                            .when(integerAtLeast(nByte, kNByteUsing[k])));
    return {{.rules = std::move(rules)}};
}

TableSpec sdoTable(const char* gridName, const char* section, int rows, const SdoLayout& layout,
                   const SdoTexts& texts, int prefix) {
    TableSpec table{.gridName = gridName,
                    .columns = sdoSchema(layout, texts),
                    .dataRows = rows,
                    .keyColumn = 1,
                    .section = section,
                    .sectionRequired = true};
    table.messages = {MessageStyle::Prefixed, prefix};
    table.checks = sdoChecks(layout, texts);
    return table;
}

} // namespace

TableFileSpec sdoClientFile() {
    // Both client tables share message prefix 2360, right after the write table's last hint 2359;
    // the server tables share 2450.
    constexpr int prefix = 2360;
    TableFileSpec spec{.file = ProjectFile::SdoClient,
                       .root = "SDO_Client_CANopen",
                       .comment = kCanopenFileComment,
                       .tables = {}};
    spec.tables.push_back(
        sdoTable("sga", "SDO_Read", kSdoClientRows, kClientReadLayout, kClientRead, prefix));
    spec.tables.push_back(
        sdoTable("sgb", "SDO_Write", kSdoClientRows, kClientWriteLayout, kClientWrite, prefix));
    return withCaptions(std::move(spec), {2314, 2315});
}

TableFileSpec sdoServerFile() {
    constexpr int prefix = 2450;
    TableFileSpec spec{.file = ProjectFile::SdoServer,
                       .root = "SDO_Server_CANopen",
                       .comment = kCanopenFileComment,
                       .tables = {}};
    spec.tables.push_back(sdoTable("sga", "SDO_Read", kSdoServerRows, kServerLayout, kServerRead, prefix));
    spec.tables.push_back(sdoTable("sgb", "SDO_Write", kSdoServerRows, kServerLayout, kServerWrite, prefix));
    return withCaptions(std::move(spec), {2414, 2415});
}

TableFileSpec sdoClientDeclaration(const TableFileContext&) {
    return sdoClientFile();
}
TableFileSpec sdoServerDeclaration(const TableFileContext&) {
    return sdoServerFile();
}

} // namespace corvane
