#pragma once
// The rows of a table by the key its declaration names (TableSpec::key).
#include "common/table/table_spec.h"

#include <string>
#include <string_view>

namespace corvane {

inline bool hasKey(const TableSpec& spec) {
    return spec.key.column >= 0;
}

// The key of a row as text: its place counted from the key's first, or its key cell trimmed.
std::string rowKey(const TableSpec& spec, const TableGrid& grid, int row);

// The row among 1 … rows whose key is `key` (trimmed); 0 for none.
int rowWithKey(const TableSpec& spec, const TableGrid& grid, int rows, std::string_view key);

} // namespace corvane
