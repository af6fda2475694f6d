/*
 * Maps a table's rows to keys and back: with key column 0 a row's key is its place counted from
 * spec.key.first, otherwise its key cell trimmed.
 */
#include "common/table/row_key.h"

#include "common/text_util.h"

#include <charconv>

namespace corvane {

std::string rowKey(const TableSpec& spec, const TableGrid& grid, int row) {
    // Row 1 gets key.first; with first 0, row 3 is "2".
    if (spec.key.column == 0) return std::to_string(row - 1 + spec.key.first);
    return trimmed(grid.text(row, spec.key.column));
}

int rowWithKey(const TableSpec& spec, const TableGrid& grid, int rows, std::string_view key) {
    const std::string_view wanted = trim(key);
    if (wanted.empty()) return 0;
    if (spec.key.column == 0) {
        int number = 0;
        const auto parsed = std::from_chars(wanted.data(), wanted.data() + wanted.size(), number);
        // The whole trimmed text must parse, so "3a" finds no row.
        if (parsed.ec != std::errc{} || parsed.ptr != wanted.data() + wanted.size()) return 0;
        const int row = number - spec.key.first + 1;
        return row >= 1 && row <= rows ? row : 0;
    }
    // The topmost matching row wins.
    for (int row = 1; row <= rows; ++row)
        if (trim(grid.text(row, spec.key.column)) == wanted) return row;
    return 0;
}

} // namespace corvane
