/*
 * Builds the table spec for PDO_CANopen.xml: a receive and a transmit table of 30 rows each, keyed
 * by COB-ID, with their column layouts, header and hint catalogue texts, and per-row range checks.
 * Both tables share the row number, COB-ID, Dimension and eight address columns, and differ in
 * their time column and the columns after it. The static_asserts pin those shared positions so
 * that one set of column indexes serves both tables. pdoDeclaration ignores its context and
 * returns the same spec.
 */
#include "editors/can_canopen/pdo_file.h"

#include "editors/can_canopen/canopen_columns.h"
#include "editors/can_canopen/canopen_rules.h"
#include "editors/can_canopen/canopen_schema.h"
#include "editors/can_canopen/eds_objects.h"

namespace corvane {

namespace {

// The EDS writer reads the rows of these tables by the same columns.
static_assert(kPdoRows == static_cast<int>(kMaxPdos));
static_assert(columnOf(PdoReceiveColumn::CobId) == columnOf(PdoTransmitColumn::CobId));
static_assert(columnOf(PdoReceiveColumn::Dimension) == columnOf(PdoTransmitColumn::Dimension));
static_assert(columnOf(PdoReceiveColumn::AddressB1) == columnOf(PdoTransmitColumn::AddressB1));
static_assert(columnOf(PdoReceiveColumn::TimeOut) == columnOf(PdoTransmitColumn::SendTime));
// Receive TimeOut and transmit Send_Time sit in the same column, so kTime serves both tables' time
// check.
constexpr int kCobId = columnOf(PdoReceiveColumn::CobId);
constexpr int kDimension = columnOf(PdoReceiveColumn::Dimension);
constexpr int kFirstAddress = columnOf(PdoReceiveColumn::AddressB1);
constexpr int kTime = columnOf(PdoReceiveColumn::TimeOut);
constexpr int kDataBytes = 8;

// The catalogue texts of one table's checks.
struct PdoTexts {
    int cobId;
    int dimension;
    int address1; // Address Byte1; Byte2 … Byte8 follow
    int time;
    // The upper limit of the time check: 65535 for receive TimeOut and 100000000 for transmit
    // Send_Time.
    long long maxTime;
};
// Both tables' messages use catalogue text 2268 as their prefix.
constexpr int kPrefix = 2268;
constexpr PdoTexts kReceiveTexts{2269, 2270, 2271, 2279, 65535};
constexpr PdoTexts kTransmitTexts{2280, 2281, 2282, 2290, 100000000};

// COB-ID, Dimension and the eight address columns, alike in both tables but for their texts.
std::vector<ColumnLine> leadingLines(int firstHeader, int firstHint) {
    // kAttributes[k] is the attribute of data byte k + 1.
    static const char* const kAttributes[kDataBytes] = {"Address_B1", "Address_B2", "Address_B3",
                                                        "Address_B4", "Address_B5", "Address_B6",
                                                        "Address_B7", "Address_B8"};
    std::vector<ColumnLine> lines = {
        {ColumnKind::RowNumber, firstHeader, -1, 40, ""},
        {ColumnKind::Text, firstHeader + 1, firstHint, 65, "COB-ID"},
        {ColumnKind::Text, firstHeader + 2, firstHint + 1, 65, "Dimension"},
    };
    // Header and hint numbers run on consecutively. With 2216 and 2243, Address_B1 gets header
    // 2219 and hint 2245, and Address_B8 gets 2226 and 2252, so the receive table's TimeOut
    // continues at 2227 and 2253.
    for (int k = 0; k < kDataBytes; ++k)
        lines.push_back({ColumnKind::Text, firstHeader + 3 + k, firstHint + 2 + k, 45, kAttributes[k]});
    return lines;
}

TableSchema receiveSchema() {
    std::vector<ColumnLine> lines = leadingLines(2216, 2243);
    lines.push_back({ColumnKind::Text, 2227, 2253, 65, "TimeOut"});
    lines.push_back({ColumnKind::Text, 2228, 2254, 173, "Mnemonic"});
    return schemaOf(lines, true);
}

TableSchema transmitSchema() {
    std::vector<ColumnLine> lines = leadingLines(2229, 2255);
    lines.push_back({ColumnKind::Text, 2240, 2265, 65, "Send_Time"});
    lines.push_back({ColumnKind::Check, 2241, 2266, 68, "On_Change"});
    lines.push_back({ColumnKind::Text, 2242, 2267, 105, "Mnemonic"});
    return schemaOf(lines, true);
}

// Per row, in order: COB-ID, Dimension, the address of each byte up to the Dimension, the time.
std::vector<RulePass> pdoChecks(const PdoTexts& texts) {
    std::vector<RowRule> rules = {intRange(kCobId, 0, 2047, texts.cobId),
                                  intRange(kDimension, 1, kDataBytes, texts.dimension)};
    // Byte k is checked only when Dimension is at least k. Dimension 3 checks Address_B1 to B3
    // against 0 to 1439 and leaves B4 to B8 unchecked; the message texts follow address1 in byte
    // order.
    for (int k = 1; k <= kDataBytes; ++k)
        rules.push_back(intRange(kFirstAddress + k - 1, 0, kCanopenArraySize - 1, texts.address1 + k - 1)
                            .thenMax()
                            .when(integerAtLeast(kDimension, k)));
    // The time rule applies to every row; only its upper limit differs between the tables.
    rules.push_back(intRange(kTime, 0, texts.maxTime, texts.time));
    return {{.rules = std::move(rules)}};
}

TableSpec pdoTable(const char* gridName, const char* section, TableSchema columns, const PdoTexts& texts) {
    // The table has no more than 30 rows and its section must be present; readPdoRows raises
    // dataRows for the EDS.
    TableSpec table{.gridName = gridName,
                    .columns = std::move(columns),
                    .dataRows = kPdoRows,
                    .keyColumn = kCobId,
                    .section = section,
                    .sectionRequired = true};
    table.messages = {MessageStyle::Prefixed, kPrefix};
    table.checks = pdoChecks(texts);
    return table;
}

} // namespace

TableFileSpec pdoFile() {
    TableFileSpec spec{
        .file = ProjectFile::Pdo, .root = "PDO_CANopen", .comment = kCanopenFileComment, .tables = {}};
    spec.tables.push_back(pdoTable("sga", "Receive_PDO", receiveSchema(), kReceiveTexts));
    spec.tables.push_back(pdoTable("sgb", "Transmit_PDO", transmitSchema(), kTransmitTexts));
    // Captions 2214 and 2215 are the same texts the window uses for its page captions.
    return withCaptions(std::move(spec), {2214, 2215});
}

TableFileSpec pdoDeclaration(const TableFileContext&) {
    return pdoFile();
}

} // namespace corvane
