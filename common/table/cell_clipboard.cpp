/*
 * Copies, pastes and empties table cells as tab-separated text, lines separated by newlines, as
 * spreadsheets exchange it. Pasting lays each line on a row from the anchor downwards, and each
 * value on the visible data columns from the anchor's column rightwards. Before changing anything,
 * it checks that the whole block fits. Each value is then passed through isEditable and the
 * column's kind, and cut to the column's length.
 */
#include "common/table/cell_clipboard.h"
#include "common/table/cell_length.h"

#include "common/table/list_entry.h"

#include <algorithm>

namespace corvane {

namespace {

// Always returns at least one part: an empty text gives one empty part, and "a\t\tb" gives "a",
// "", "b".
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t from = 0;;) {
        std::size_t at = text.find(separator, from);
        parts.push_back(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
        if (at == std::string_view::npos) return parts;
        from = at + 1;
    }
}

// Lines of a spreadsheet's text: CR LF or LF, and no empty line after the last.
std::vector<std::string_view> linesOf(std::string_view text) {
    std::vector<std::string_view> lines = split(text, '\n');
    for (std::string_view& line : lines)
        if (line.ends_with('\r')) line.remove_suffix(1);
    // The size check keeps an empty text as one empty line. "x\r\n" splits into "x" and "", and
    // the trailing empty line is dropped.
    if (lines.size() > 1 && lines.back().empty()) lines.pop_back();
    return lines;
}

// The text a cell takes for a pasted value: a list's entry for it (without free text, only an entry), "Y" or
// "N" for a check box; none when the cell refuses it.
std::optional<std::string> accepted(const TableGrid& grid, int row, int col, std::string_view value) {
    const ColumnSpec& column = grid.column(col);
    if (isCheck(column)) {
        if (value == "Y" || value == "N") return std::string(value);
        return std::nullopt;
    }
    if (!isList(column)) return std::string(value);
    std::optional<std::string> entry = listEntryFor(grid.listFor(row, col), value);
    // A List column takes only a matching entry, so a miss is refused. Another list kind keeps the
    // text as given when no entry matches.
    if (entry || column.kind == ColumnKind::List) return entry;
    return std::string(value);
}

} // namespace

bool isEditable(const TableGrid& grid, int row, int col) {
    const ColumnKind kind = grid.column(col).kind;
    return kind != ColumnKind::RowNumber && kind != ColumnKind::ReadOnly && !grid.readOnly(row, col);
}

std::string copyCells(const TableGrid& grid, const std::vector<CellPosition>& cells) {
    if (cells.empty()) return {};
    // Rows and columns are bounded separately, so a scattered selection copies the whole rectangle
    // between its extremes, unselected cells included.
    auto [top, bottom] =
        std::minmax_element(cells.begin(), cells.end(), [](auto& a, auto& b) { return a.row < b.row; });
    auto [left, right] =
        std::minmax_element(cells.begin(), cells.end(), [](auto& a, auto& b) { return a.col < b.col; });
    std::string text;
    for (int row = top->row; row <= bottom->row; ++row) {
        bool first = true;
        for (int col = left->col; col <= right->col; ++col) {
            if (grid.column(col).hidden || grid.column(col).kind == ColumnKind::RowNumber) continue;
            if (!first) text += '\t';
            text += grid.text(row, col);
            first = false;
        }
        // Every row, the last included, ends in a newline, which linesOf drops again on paste.
        text += '\n';
    }
    return text;
}

PasteOutcome pasteCells(TableGrid& grid, CellPosition at, std::string_view text) {
    PasteOutcome outcome;
    std::vector<int> columns;
    for (int col : grid.visibleDataColumns())
        if (col >= at.col) columns.push_back(col);
    const std::vector<std::string_view> lines = linesOf(text);
    std::size_t widest = 0;
    for (std::string_view line : lines)
        widest = std::max(widest, split(line, '\t').size());
    // With 10 rows, 3 lines anchored at row 8 would reach row 10, so they are refused, as is a
    // line wider than the columns left.
    if (at.row < 1 || at.row + static_cast<int>(lines.size()) - 1 >= grid.RowCount() ||
        widest > columns.size()) {
        outcome.pastEnd = true;
        return outcome;
    }
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const int row = at.row + static_cast<int>(k);
        const std::vector<std::string_view> values = split(lines[k], '\t');
        for (std::size_t i = 0; i < values.size(); ++i) {
            // Hidden columns are not in the list, so they are skipped rather than filled.
            const int col = columns[i];
            std::optional<std::string> taken =
                isEditable(grid, row, col) ? accepted(grid, row, col, values[i]) : std::nullopt;
            if (!taken) {
                // A refused value is only counted, and the rest of its line still pastes.
                ++outcome.leftOut;
                continue;
            }
            if (cutToCellLength(*taken, grid.column(col))) outcome.cut.push_back({row, col});
            grid.setText(row, col, std::move(*taken));
            ++outcome.pasted;
        }
        // This is set even when every value on the row was left out.
        outcome.lastRow = row;
    }
    return outcome;
}

bool emptyCells(TableGrid& grid, const std::vector<CellPosition>& cells) {
    bool changed = false;
    for (const CellPosition& cell : cells) {
        if (!isEditable(grid, cell.row, cell.col)) continue;
        const std::string emptied = isCheck(grid.column(cell.col)) ? "N" : "";
        // Once a change is found, the comparison is skipped, but every editable cell is still set.
        changed = changed || grid.text(cell.row, cell.col) != emptied;
        grid.setText(cell.row, cell.col, emptied);
    }
    return changed;
}

} // namespace corvane
