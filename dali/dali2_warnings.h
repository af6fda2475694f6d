#pragma once
// What the device would do wrongly with DALI-2 tables that pass their checks: enabled rules whose data
// share places of the internal data array, chains of functions that never end or end at a function that
// does nothing, and a Set Out without a brightness. Told and marked, never refused.
#include "common/table/row_rules.h"
#include "common/table/table_grid.h"
#include "common/text_source.h"

#include <vector>

namespace corvane {

// Functions first, then rules, each in row order.
std::vector<RowProblem> dali2Warnings(const std::vector<TableGrid>& tables, const TextSource& texts);

} // namespace corvane
