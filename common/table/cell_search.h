#pragma once
// Finding a text in a table: which cells hold it, and the next one after a cell. Only what the user reads is
// searched (shown columns, no check box, no masked secret); the rows keep their order and places, so that the
// row commands keep their meaning while a search is on.
#include "common/table/table_grid.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace corvane {

struct CellSearch {
    std::string text;
    bool matchCase = false;
    // Whether a row is one a search may find (the rows with problems); every row when empty.
    std::function<bool(int row)> rowAllowed{};

    bool active() const { return !text.empty(); }
    // Whether the cell is searched and holds the text (ASCII letters in any case unless matchCase).
    bool matches(const TableGrid& grid, int row, int col) const;
    // The next matching cell after (row, col) in row then column order (the one before when `backward`),
    // going round the table; the cell itself when it is the only one; none when no cell matches.
    std::optional<std::pair<int, int>> next(const TableGrid& grid, int row, int col, bool backward) const;
};

} // namespace corvane
