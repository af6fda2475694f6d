/*
 * Builds the file specifications of the received and sent raw CAN frames. receiveSchema and
 * transmitSchema turn ColumnLine lists into schemas and then set the defaults for absent
 * attributes. frameTable gives each schema 512 rows keyed by CobID, frameChecks adds a single pass
 * over the enabled rows, and frameFile puts the one table into a file spec. The static asserts let
 * the shared column constants serve both tables.
 */
#include "editors/can_canopen/can_frames_file.h"

#include "editors/can_canopen/canopen_columns.h"
#include "editors/can_canopen/canopen_rules.h"
#include "editors/can_canopen/canopen_schema.h"

namespace corvane {

namespace {

// Both files hold Enable, CobID, Type and Dimension in the same columns.
static_assert(columnOf(CanReceiveColumn::Enable) == columnOf(CanTransmitColumn::Enable));
static_assert(columnOf(CanReceiveColumn::CobId) == columnOf(CanTransmitColumn::CobId));
static_assert(columnOf(CanReceiveColumn::Type) == columnOf(CanTransmitColumn::Type));
static_assert(columnOf(CanReceiveColumn::Dimension) == columnOf(CanTransmitColumn::Dimension));
// Thanks to the asserts, these constants fit both tables: Enable is column 1, COBID 2, CAN_Type 3
// and Dim 4.
constexpr int kEnable = columnOf(CanReceiveColumn::Enable);
constexpr int kCobId = columnOf(CanReceiveColumn::CobId);
constexpr int kType = columnOf(CanReceiveColumn::Type);
constexpr int kDimension = columnOf(CanReceiveColumn::Dimension);

// 11-bit identifiers run up to 2^11 - 1, and 29-bit identifiers up to 2^29 - 1.
constexpr long long kMaxCobId11Bits = 2047;
constexpr long long kMaxCobId29Bits = 0x1FFFFFFF;
// Upper bound for TimeOut and Time, in milliseconds.
constexpr long long kMaxMilliseconds = 100000000;
// A frame carries at most 8 data bytes; this bounds Dimension and the Byte columns.
constexpr int kDataBytes = 8;
constexpr int kReceiveCaption = 2000, kTransmitCaption = 2100; // the windows'

// The catalogue texts of one editor's checks.
struct FrameTexts {
    int prefix; // "Error row "
    int cobId11;
    int cobId29;
    int dimension;
    int time;       // TimeOut (receive) or Time (transmit)
    int byte1;      // "!! Byte1 must be between 0 and "
    int byteSuffix; // " or None", after the limit; the texts of Byte2 … Byte8 follow it
};
// byteMessage yields 2051 … 2057 for Byte2 … Byte8 here, and 2154 … 2160 for transmit.
constexpr FrameTexts kReceiveTexts{2044, 2045, 2046, 2047, 2048, 2049, 2050};
constexpr FrameTexts kTransmitTexts{2147, 2148, 2149, 2150, 2151, 2152, 2153};

// The eight data-byte columns Byte1 … Byte8, each a list of "None" and the positions of the data array.
void addByteLines(std::vector<ColumnLine>& lines, int firstHeader, int firstHint, int maxByte) {
    static const char* const kAttributes[kDataBytes] = {"Byte1", "Byte2", "Byte3", "Byte4",
                                                        "Byte5", "Byte6", "Byte7", "Byte8"};
    const std::vector<std::string> positions = positionChoices(maxByte);
    // Headers and hints are consecutive. For receive, Byte1 … Byte8 use headers 2014 … 2021 and
    // hints 2035 … 2042.
    for (int k = 0; k < kDataBytes; ++k)
        lines.push_back({ColumnKind::List, firstHeader + k, firstHint + k, 48, kAttributes[k], positions});
}

const std::vector<std::string> kCanTypes = {kCanType11Bits, kCanType29Bits};

TableSchema receiveSchema() {
    std::vector<ColumnLine> lines = {
        {ColumnKind::RowNumber, 2008, -1, 40, ""},
        {ColumnKind::Check, 2009, 2029, 50, "Enable"},
        {ColumnKind::Text, 2010, 2030, 90, "COBID"},
        {ColumnKind::List, 2011, 2031, 90, "CAN_Type", kCanTypes},
        {ColumnKind::Text, 2012, 2032, 70, "Dim"},
        {ColumnKind::Text, 2013, 2034, 75, "TimeOut"},
    };
    addByteLines(lines, 2014, 2035, kReceiveCanMaxByte);
    lines.push_back({ColumnKind::Text, 2022, 2043, 185, "Mnemonic"});
    // The lines follow CanReceiveColumn order after the row number, so columnOf indexes the
    // schema: Byte1 is column 6 and Mnemonic column 14.
    TableSchema schema = schemaOf(lines);
    // A CAN_Type written without one stays empty.
    schema[kEnable].absent = "Y";
    // A frame read without TimeOut shows "0".
    schema[columnOf(CanReceiveColumn::TimeOut)].absent = "0";
    schema[columnOf(CanReceiveColumn::Mnemonic)].absent = "";
    return schema;
}

TableSchema transmitSchema() {
    std::vector<ColumnLine> lines = {
        {ColumnKind::RowNumber, 2108, -1, 40, ""},
        {ColumnKind::Check, 2109, 2131, 50, "Enable"},
        {ColumnKind::Text, 2110, 2132, 90, "COBID"},
        {ColumnKind::List, 2111, 2133, 90, "CAN_Type", kCanTypes},
        {ColumnKind::Text, 2112, 2134, 70, "Dim"},
        {ColumnKind::Check, 2113, 2135, 65, "OnChange"},
        {ColumnKind::Check, 2162, 2163, 50, "OnCMD"},
        {ColumnKind::Check, 2114, 2136, 55, "OnTimer"},
        {ColumnKind::Text, 2115, 2137, 70, "Time"},
    };
    addByteLines(lines, 2116, 2138, kTransmitCanMaxByte);
    lines.push_back({ColumnKind::Text, 2124, 2146, 110, "Mnemonic"});
    // The lines follow CanTransmitColumn order: Time is column 8, Byte1 9 and Mnemonic 17.
    TableSchema schema = schemaOf(lines);
    schema[kEnable].absent = "Y";
    // Unlike the receive file, a missing CAN_Type reads as the 11-bit type. A missing OnChange
    // reads as "Y".
    schema[kType].absent = kCanType11Bits;
    schema[columnOf(CanTransmitColumn::OnChange)].absent = "Y";
    schema[columnOf(CanTransmitColumn::OnCmd)].absent = "N";
    schema[columnOf(CanTransmitColumn::OnTimer)].absent = "N";
    schema[columnOf(CanTransmitColumn::Mnemonic)].absent = "";
    return schema;
}

// Byte1 has its own text before the suffix; Byte2 … Byte8 follow the suffix.
int byteMessage(const FrameTexts& texts, int k) {
    // Example: k = 1 gives byte1 (2049 for receive); k = 3 gives byteSuffix + 2 (2052).
    return k == 1 ? texts.byte1 : texts.byteSuffix + k - 1;
}

// The checks of an enabled frame, in order: the CobID by the frame type, the Dimension, the time, then each
// data byte up to the Dimension that holds a position: "None" or 0 … MAX_Byte - 1.
std::vector<RulePass> frameChecks(const FrameTexts& texts, RowRule time, int firstByte, int maxByte) {
    // The type is compared after trimming. Any value other than the 11-bit text, empty included,
    // gets the 29-bit range. Example: an 11-bit frame with COBID 3000 fails with cobId11.
    std::vector<RowRule> rules = {
        intRange(kCobId, 0, kMaxCobId11Bits, texts.cobId11)
            .when(equals(kType, kCanType11Bits, Match::Trimmed)),
        intRange(kCobId, 0, kMaxCobId29Bits, texts.cobId29)
            .when(notEquals(kType, kCanType11Bits, Match::Trimmed)),
        intRange(kDimension, 1, kDataBytes, texts.dimension),
        std::move(time),
    };
    // A byte is checked only when Dimension is at least its number and its cell holds a position.
    // With Dimension 3, Byte4 … Byte8 are never checked. A failure text is followed by the limit
    // and then the suffix text.
    for (int k = 1; k <= kDataBytes; ++k) {
        const int column = firstByte + k - 1;
        rules.push_back(intRange(column, 0, maxByte - 1, byteMessage(texts, k))
                            .thenMax()
                            .thenText(texts.byteSuffix)
                            .when(allOf({integerAtLeast(kDimension, k), holdsPosition(column)})));
    }
    return {
        {.rows = {.enableColumn = kEnable, .trimmed = true, .ignoreCase = true}, .rules = std::move(rules)}};
}

TableFileSpec frameFile(ProjectFile file, const char* root, TableSpec table) {
    TableFileSpec spec{.file = file, .root = root, .comment = kCanopenFileComment, .tables = {}};
    spec.tables.push_back(std::move(table));
    return spec;
}

// Rows are keyed by COBID, and the first cell resets to "Y".
TableSpec frameTable(const char* gridName, TableSchema columns, const FrameTexts& texts) {
    TableSpec table{.gridName = gridName,
                    .columns = std::move(columns),
                    .dataRows = kCanFrameRows,
                    .keyColumn = kCobId,
                    .tickFirst = true,
                    .firstCellReset = "Y"};
    table.messages = {MessageStyle::Prefixed, texts.prefix};
    return table;
}

} // namespace

TableFileSpec canReceiveFramesFile() {
    TableSpec table = frameTable("ACG_CAN_Receive", receiveSchema(), kReceiveTexts);
    // TimeOut is checked on every enabled receive frame, with no timer condition.
    table.checks = frameChecks(
        kReceiveTexts, intRange(columnOf(CanReceiveColumn::TimeOut), 0, kMaxMilliseconds, kReceiveTexts.time),
        columnOf(CanReceiveColumn::Byte1), kReceiveCanMaxByte);
    return withCaptions(frameFile(ProjectFile::CanReceiveFrames, "Receive_Frames", std::move(table)),
                        {kReceiveCaption});
}

TableFileSpec canTransmitFramesFile() {
    TableSpec table = frameTable("ACG_CAN_Transmit", transmitSchema(), kTransmitTexts);
    constexpr int onTimer = columnOf(CanTransmitColumn::OnTimer), time = columnOf(CanTransmitColumn::Time);
    // A row written without a Time sends at 0 ms when it sends on its timer.
    table.afterRowRead = [](TableGrid& grid, int row, const std::vector<bool>& present) {
        // present is indexed by table column. OnTimer must be exactly "Y". A timerless row keeps
        // its empty Time, which the check below skips because that check applies only when OnTimer
        // is ticked.
        if (!present[static_cast<std::size_t>(time)] && grid.text(row, onTimer) == "Y")
            grid.setText(row, time, "0");
    };
    table.checks = frameChecks(kTransmitTexts,
                               intRange(time, 0, kMaxMilliseconds, kTransmitTexts.time).when(ticked(onTimer)),
                               columnOf(CanTransmitColumn::Byte1), kTransmitCanMaxByte);
    return withCaptions(frameFile(ProjectFile::CanSendFrames, "Transmit_Frames", std::move(table)),
                        {kTransmitCaption});
}

// The context is unused; the same spec is returned every time.
TableFileSpec canReceiveFramesDeclaration(const TableFileContext&) {
    return canReceiveFramesFile();
}
TableFileSpec canTransmitFramesDeclaration(const TableFileContext&) {
    return canTransmitFramesFile();
}

} // namespace corvane
