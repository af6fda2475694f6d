/*
 * Builds a table file spec that exists only in the tests, made of two tables. Each table is put
 * together from column specs made by a local helper, and single columns are then adjusted by
 * index. Each table also gets its message style and its row checks. The file spec adds a check
 * that compares rows across a table, and defaults for when there is no file. In every table,
 * column 0 is the row-number column, so the index into columns matches the column numbers the
 * rules use.
 */
#include "tests/common/table/test_table_file.h"

#include "common/text_util.h"

namespace corvane::testing {

namespace {

// Only the kind, header, attribute and list values are set here. Everything else keeps its default
// until the table code sets it by index.
ColumnSpec column(ColumnKind kind, std::string header, std::string attribute,
                  std::vector<std::string> values = {}) {
    ColumnSpec spec;
    spec.kind = kind;
    spec.headerText = std::move(header);
    spec.xmlAttribute = std::move(attribute);
    spec.values = std::move(values);
    return spec;
}

// keyColumn 2 is Name. The indices used below are column numbers: 1 Enable, 5 Kind and 6 Note.
TableSpec inputs() {
    TableSpec table{
        .gridName = "Grid_Inputs",
        .columns = {column(ColumnKind::RowNumber, "N", ""), column(ColumnKind::Check, "Enable", "En"),
                    column(ColumnKind::Text, "Name", "Name"), column(ColumnKind::Text, "Port", "Port"),
                    column(ColumnKind::List, "Mode", "Mode", {"A", "B"}),
                    column(ColumnKind::EditableList, "Kind", "Kind", {"x", "y"}),
                    column(ColumnKind::Text, "Note", "Note")},
        .dataRows = 6,
        .keyColumn = 2,
        .section = "Inputs",
        .family = RowFamily::CheckBox,
        .tickFirst = true,
        .firstCellReset = "Y"};
    table.columns[1].absent = "Y";
    table.columns[5].absent = "x";
    table.columns[6].hidden = true;
    // Note is hidden, and the text written for it is set to "-".
    table.columns[6].written = "-";
    table.messages = {MessageStyle::Prefixed, kRowPrefix};
    // enableColumn 1 ties these rules to the Enable column. The rules are a port range of 0 to
    // 65535 on column 3 with thenMax and thenText chained on, a mode that must be "A" or "B" on
    // column 4, and a name that must not be blank on column 2.
    table.checks = {{.rows = {.enableColumn = 1},
                     .rules = {intRange(3, 0, 65535, kPortRange).thenMax().thenText(kLimitSuffix),
                               oneOf(4, {"A", "B"}, kModeList), notBlank(2, kNameBlank)}}};
    return table;
}

// This section is required, and column 1, Id, is marked required.
TableSpec outputs() {
    TableSpec table{
        .gridName = "Grid_Outputs",
        .columns = {column(ColumnKind::RowNumber, "N", ""), column(ColumnKind::Text, "Id", "Id"),
                    column(ColumnKind::Text, "Address", "Address"),
                    column(ColumnKind::Text, "Target", "Target"), column(ColumnKind::Text, "Knx", "Knx"),
                    column(ColumnKind::Text, "Oid", "Oid"), column(ColumnKind::Text, "Bytes", "Bytes"),
                    column(ColumnKind::Check, "Timer", "Timer"), column(ColumnKind::Text, "Time", "Time")},
        .dataRows = 4,
        .keyColumn = 2,
        .section = "Outputs",
        .sectionRequired = true};
    table.columns[1].required = true;
    // A timer row without a time reads one second.
    table.afterRowRead = [](TableGrid& grid, int row, const std::vector<bool>& present) {
        // present is indexed by column, so present[8] is Time. Timer (column 7) has already been
        // read when this runs. The 1000 set here is above the 1 to 100 range that the Time rule
        // checks on ticked rows, so such a row then fails kTimeRange.
        if (!present[8] && grid.text(row, 7) == "Y") grid.setText(row, 8, "1000");
    };
    table.messages = {MessageStyle::Prefixed, kRowPrefix};
    // Target is checked only when Id is "remote", and Time only when Timer is ticked. byteList
    // takes one message for bad bytes, one for too many and one for too few.
    table.checks = {{.rules = {ipv4(2, kAddress), addressAndPort(3, kTarget).when(equals(1, "remote")),
                               knxAddress(4, false, true, kKnx), oid(5, kOidFirst),
                               byteList(6, 2, kBytesBad, kBytesMany, kBytesFew),
                               intRange(8, 1, 100, kTimeRange).when(ticked(7)),
                               customRule(1, [](const RowView& row) -> std::optional<RuleFailure> {
                                   if (row.cell(1) != "slow") return std::nullopt;
                                   return RuleFailure{.message = kSpeedCustom,
                                                      .tail = " (" + row.cell(2) + ")"};
                               })}}};
    return table;
}

} // namespace

TableFileSpec testTableFile() {
    TableFileSpec spec{
        .file = ProjectFile::ModbusTcpMasterAccess, .root = "Test_File", .comment = "SW_VERSION = 9.9"};
    // The order matters: index 0 is Inputs and index 1 is Outputs, as the check and the defaults
    // below expect.
    spec.tables = {inputs(), outputs()};
    // Names are unique across the enabled inputs.
    spec.fileWideChecks = {[](const std::vector<TableGrid>& tables, const TextSource& texts) {
        std::vector<RowProblem> problems;
        const TableGrid& grid = tables[0];
        // Each row is compared with every earlier row, and each equal pair adds one problem at row
        // 0, column 0. Three equal names give 1 + 2 = 3 problems.
        for (int row = 1; row <= grid.extent(2); ++row)
            for (int earlier = 1; earlier < row; ++earlier)
                if (grid.text(row, 2) == grid.text(earlier, 2))
                    problems.push_back({0, 0, texts[kNamesUnique]});
        return problems;
    }};
    // Puts "default" in the Name cell of Inputs row 1.
    spec.defaultsWithoutFile = [](std::vector<TableGrid>& tables) { tables[0].setText(1, 2, "default"); };
    return spec;
}

} // namespace corvane::testing
