/*
 * Lists a table's columns from 1 on that carry an XML attribute; when none does, every column from
 * 1 on.
 */
#include "common/table/stored_columns.h"

namespace corvane {

std::vector<int> storedColumns(const TableSpec& spec) {
    std::vector<int> stored;
    std::vector<int> all;
    for (int col = 1; col < static_cast<int>(spec.columns.size()); ++col) {
        all.push_back(col);
        if (!spec.columns[static_cast<std::size_t>(col)].xmlAttribute.empty()) stored.push_back(col);
    }
    return stored.empty() ? all : stored;
}

} // namespace corvane
