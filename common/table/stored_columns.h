#pragma once
// The columns that hold a table's content, as a spreadsheet and a comparison of two configurations read it.
#include "common/table/table_spec.h"

#include <vector>

namespace corvane {

// Those the file stores; every data column of a table that writes itself.
std::vector<int> storedColumns(const TableSpec& spec);

} // namespace corvane
