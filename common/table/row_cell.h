#pragma once
// One cell of an in-memory table row, read without trusting the row to be as wide as its table.
#include "common/table/table_row.h"

#include <cstddef>
#include <string_view>

namespace corvane {

// The cell at `index` (0 = the table's column 1); the empty text when the row is shorter.
inline std::string_view cellAt(const TableRow& row, std::size_t index) {
    return index < row.size() ? std::string_view(row[index]) : std::string_view();
}

} // namespace corvane
