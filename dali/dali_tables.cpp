/*
 * Builds the column schemas of the DALI access window's channel, rule and function tables, and
 * moves channel records between the channel grid and DaliChannelTable. Each schema starts with a
 * row-number column, so the data field k sits in column k + 1. nameAttributes uses that same
 * offset to bind those columns to the file's attribute names in order. The rule schema takes its
 * Function list from the caller's selector. In the channel grid, DALI ID id lives in row id + 1:
 * loadChannels writes a table into the grid, channelsFromGrid reads it back, and resetChannels
 * loads a default-constructed table.
 */
#include "dali/dali_tables.h"

#include "common/table/column_builders.h"
#include "common/text_util.h"
#include "dali/dali2_lists.h"

namespace corvane {

namespace {

constexpr std::uint32_t kOrange = 0xFFD8B0; // RGB(255, 216, 176)
constexpr std::uint32_t kCyan = 0xE0FAFE;   // RGB(224, 250, 254)
constexpr std::uint32_t kGreen = 0xA8FFA8;  // RGB(168, 255, 168)
constexpr std::uint32_t kViolet = 0xD5D5FF; // RGB(213, 213, 255)
constexpr std::uint32_t kPink = 0xFCD6F4;   // RGB(252, 214, 244)
constexpr std::uint32_t kYellow = 0xFFFFA8; // RGB(255, 255, 168)

// Column k + 1 is stored in the attribute k of the file's row.
template <std::size_t N>
void nameAttributes(TableSchema& schema, const std::array<std::string_view, N>& attributes) {
    // Column 0 is the row-number column, hence k + 1; the attribute array must have no more
    // entries than the schema has data columns.
    for (std::size_t k = 0; k < N; ++k)
        schema[k + 1].xmlAttribute = attributes[k];
}

// " Y " and "y" both count as checked; any other text, including an empty cell, reads as
// unchecked.
bool isYes(std::string_view cell) {
    return toUpperAscii(trim(cell)) == "Y";
}

} // namespace

// Four columns in ChannelColumn order. No xmlAttribute names are set; loadChannels and
// channelsFromGrid fill and read these cells instead.
TableSchema channelTableSchema() {
    return {
        hintedColumn(ColumnKind::RowNumber, 758, -1, 200),
        hintedColumn(ColumnKind::Check, 759, -1, 90),
        hintedColumn(ColumnKind::Check, 762, -1, 90),
        hintedColumn(ColumnKind::List, 763, -1, 190, "", {kRecallLevels.begin(), kRecallLevels.end()}),
    };
}

// The columns must stay in Ru* field order shifted by one, because schema[1 + RuType] and schema[1
// + RuFunction] below address them by that arithmetic.
TableSchema ruleTableSchema(ListSource functionSelector) {
    TableSchema schema = {
        hintedColumn(ColumnKind::RowNumber, 2500, -1, 40),
        coloured(hintedColumn(ColumnKind::Check, 2501, 2515, 50), kOrange),
        coloured(hintedColumn(ColumnKind::List, 2502, 2516, 80, "", toStrings(kDevSenList)), kCyan),
        coloured(hintedColumn(ColumnKind::List, 2503, 2517, 120), kCyan),
        coloured(hintedColumn(ColumnKind::Text, 2504, 2518, 80), kCyan),
        coloured(hintedColumn(ColumnKind::Text, 2505, 2519, 60), kCyan),
        coloured(hintedColumn(ColumnKind::Text, 2510, 2524, 70), kGreen),
        coloured(hintedColumn(ColumnKind::Text, 2507, 2521, 70), kGreen),
        coloured(hintedColumn(ColumnKind::Text, 2508, 2522, 70), kGreen),
        // Wide enough for "250 - " and a mnemonic of 20 characters.
        coloured(hintedColumn(ColumnKind::List, 2513, 2527, 170), kViolet),
        coloured(hintedColumn(ColumnKind::Text, 2509, 2523, 70), kPink),
        coloured(hintedColumn(ColumnKind::List, 2558, 2559, 70, "", toStrings(kNumBytesList)), kPink),
        hintedColumn(ColumnKind::Text, 2514, 2528, 130),
    };
    // The Type list follows the row's Dev/Sen cell; the Function list is the window's selector.
    schema[1 + RuType].valuesFor = [](const TableGrid& grid, int row) {
        // The lambda reads the row's Dev/Sen cell each time it is called, so each row's Type
        // choices follow its own current Dev/Sen value.
        return typesFor(grid.text(row, 1 + RuDevSen));
    };
    // The schema keeps the caller's selector, which is moved in and called for every row's
    // Function list.
    schema[1 + RuFunction].valuesFor = std::move(functionSelector);
    nameAttributes(schema, kRuleAttributes);
    return schema;
}

// The Event column is an EditableList, so a value outside kEvents may be typed. daliTargets() is
// evaluated once, when the schema is built.
TableSchema functionTableSchema() {
    TableSchema schema = {
        hintedColumn(ColumnKind::RowNumber, 2539, -1, 40),
        coloured(hintedColumn(ColumnKind::List, 2540, 2545, 140, "", toStrings(kOperations)), kCyan),
        coloured(hintedColumn(ColumnKind::List, 2541, 2546, 140, "", toStrings(kConditions)), kGreen),
        coloured(hintedColumn(ColumnKind::EditableList, 2542, 2547, 140, "", toStrings(kEvents)), kGreen),
        coloured(hintedColumn(ColumnKind::List, 2560, 2562, 140, "", daliTargets()), kYellow),
        coloured(hintedColumn(ColumnKind::Text, 2561, 2563, 140), kYellow),
        coloured(hintedColumn(ColumnKind::Text, 2543, 2548, 140), kOrange),
        hintedColumn(ColumnKind::Text, 2544, 2549, 200),
    };
    nameAttributes(schema, kFunctionAttributes);
    return schema;
}

// The reset values are whatever a default-constructed DaliChannelTable holds; changing
// DaliChannel's defaults changes what a reset writes.
void resetChannels(TableGrid& channels) {
    loadChannels(channels, DaliChannelTable{});
}

// Column ChLabel is left untouched here; labelChannels fills it.
void loadChannels(TableGrid& grid, const DaliChannelTable& channels) {
    for (int id = 0; id < kDaliChannelCount; ++id) {
        const DaliChannel& channel = channels[static_cast<std::size_t>(id)];
        grid.setChecked(id + 1, ChEnable, channel.enabled);
        grid.setChecked(id + 1, ChMinMax, channel.minMaxValue);
        grid.setText(id + 1, ChRecallLevel, channel.recallLevel);
    }
}

DaliChannelTable channelsFromGrid(const TableGrid& grid) {
    DaliChannelTable channels;
    for (int id = 0; id < kDaliChannelCount; ++id) {
        DaliChannel& channel = channels[static_cast<std::size_t>(id)];
        channel.enabled = isYes(grid.text(id + 1, ChEnable));
        channel.minMaxValue = isYes(grid.text(id + 1, ChMinMax));
        channel.recallLevel = grid.text(id + 1, ChRecallLevel);
    }
    return channels;
}

// DALI ID 5, for example, takes catalogue text kChannelLabelText + 5.
void labelChannels(TableGrid& grid, const TextSource& texts) {
    for (int id = 0; id < kDaliChannelCount; ++id)
        grid.setText(id + 1, ChLabel, texts[kChannelLabelText + id]);
}

// Rows 1 to RowCount() - 1 are written and row 0 is skipped; with 65 rows, rows 1 to 64 change.
void setWholeColumn(TableGrid& grid, int col, std::string_view text) {
    for (int row = 1; row < grid.RowCount(); ++row)
        grid.setText(row, col, std::string(text));
}

} // namespace corvane
