#include "common/table/cell_clipboard.h"

#include <algorithm>

namespace corvane {

namespace {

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
    if (lines.size() > 1 && lines.back().empty()) lines.pop_back();
    return lines;
}

bool accepts(const TableGrid& grid, int row, int col, std::string_view value) {
    const ColumnSpec& column = grid.column(col);
    if (isCheck(column)) return value == "Y" || value == "N";
    if (column.kind != ColumnKind::List) return true;
    const std::vector<std::string> entries = grid.listFor(row, col);
    return std::find(entries.begin(), entries.end(), value) != entries.end();
}

} // namespace

bool isEditable(const TableGrid& grid, int row, int col) {
    const ColumnKind kind = grid.column(col).kind;
    return kind != ColumnKind::RowNumber && kind != ColumnKind::ReadOnly && !grid.readOnly(row, col);
}

std::string copyCells(const TableGrid& grid, const std::vector<CellPosition>& cells) {
    if (cells.empty()) return {};
    auto [top, bottom] =
        std::minmax_element(cells.begin(), cells.end(), [](auto& a, auto& b) { return a.row < b.row; });
    auto [left, right] =
        std::minmax_element(cells.begin(), cells.end(), [](auto& a, auto& b) { return a.col < b.col; });
    std::string text;
    for (int row = top->row; row <= bottom->row; ++row) {
        bool first = true;
        for (int col = left->col; col <= right->col; ++col) {
            if (grid.column(col).hidden) continue;
            if (!first) text += '\t';
            text += grid.text(row, col);
            first = false;
        }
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
    if (at.row < 1 || at.row + static_cast<int>(lines.size()) - 1 >= grid.RowCount() ||
        widest > columns.size()) {
        outcome.pastEnd = true;
        return outcome;
    }
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const int row = at.row + static_cast<int>(k);
        const std::vector<std::string_view> values = split(lines[k], '\t');
        for (std::size_t i = 0; i < values.size(); ++i) {
            const int col = columns[i];
            if (!isEditable(grid, row, col) || !accepts(grid, row, col, values[i])) {
                ++outcome.leftOut;
                continue;
            }
            grid.setText(row, col, std::string(values[i]));
            ++outcome.pasted;
        }
        outcome.lastRow = row;
    }
    return outcome;
}

bool emptyCells(TableGrid& grid, const std::vector<CellPosition>& cells) {
    bool changed = false;
    for (const CellPosition& cell : cells) {
        if (!isEditable(grid, cell.row, cell.col)) continue;
        const std::string emptied = isCheck(grid.column(cell.col)) ? "N" : "";
        changed = changed || grid.text(cell.row, cell.col) != emptied;
        grid.setText(cell.row, cell.col, emptied);
    }
    return changed;
}

} // namespace corvane
