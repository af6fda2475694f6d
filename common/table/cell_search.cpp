/*
 * Decides whether a cell holds the search text and walks the table cell by cell, going round its
 * end, to the next or previous such cell. matches leaves out hidden, masked, check-box and
 * row-number columns and the rows rowAllowed rejects, then compares either exactly or ignoring
 * ASCII letter case. next calls matches on each cell in turn.
 */
#include "common/table/cell_search.h"

#include <algorithm>
#include <cctype>

namespace corvane {

namespace {

bool searchable(const ColumnSpec& column) {
    return !column.hidden && !column.masked && !isCheck(column) && column.kind != ColumnKind::RowNumber;
}

bool sameLetter(char a, char b) {
    // The unsigned char cast keeps tolower defined for bytes above 127. Non-ASCII letters compare
    // byte for byte.
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
}

} // namespace

bool CellSearch::matches(const TableGrid& grid, int row, int col) const {
    if (!active() || !searchable(grid.column(col))) return false;
    if (rowAllowed && !rowAllowed(row)) return false;
    const std::string& cell = grid.text(row, col);
    if (matchCase) return cell.find(text) != std::string::npos;
    return std::search(cell.begin(), cell.end(), text.begin(), text.end(), sameLetter) != cell.end();
}

std::optional<std::pair<int, int>> CellSearch::next(const TableGrid& grid, int row, int col,
                                                    bool backward) const {
    const int columns = grid.ColCount(), cells = grid.dataRows() * columns;
    if (!active() || cells == 0) return std::nullopt;
    // Cells counted from row 1, column 0; the search starts beside (row, col) and ends on it.
    int from = std::clamp((row - 1) * columns + col, -1, cells);
    if (from < 0 && backward) from = 0; // from before the first cell, back to the last
    for (int step = 1; step <= cells; ++step) {
        // The double modulo keeps backward steps in range: from 0, one step back gives -1, which
        // becomes cells-1.
        const int at = ((backward ? from - step : from + step) % cells + cells) % cells;
        // Back to row and column: index 4 with 3 columns gives row 2, column 1.
        const int r = at / columns + 1, c = at % columns;
        if (matches(grid, r, c)) return std::pair{r, c};
    }
    return std::nullopt;
}

} // namespace corvane
