#pragma once
// Row rules of the CAN and CANopen tables that the framework's kinds express only with a condition on the
// row's own numbers: the CobID range that follows the frame type, a data byte checked only up to the
// frame's Dimension (and only when it holds a position), an address byte checked only up to N Byte.
#include "common/table/row_rules.h"

#include <functional>
#include <string>
#include <vector>

namespace corvane {

using RowCondition = std::function<bool(const RowView&)>;

// `rule`, applied only to the rows for which `condition` holds.
RowRule onlyWhen(RowRule rule, RowCondition condition);

// The cell, trimmed, is exactly `text` (case counts).
RowCondition cellIs(int column, std::string text);
RowCondition cellIsNot(int column, std::string text);
// The cell's integer (-1 when it is none) is at least `value`.
RowCondition integerAtLeast(int column, long long value);
// The cell, trimmed, is neither empty nor "None": a data byte mapped to a position.
RowCondition holdsPosition(int column);
RowCondition allOf(std::vector<RowCondition> conditions);

// The cell's integer (-1 when it is none) is one of `values`.
RowRule integerOneOf(int column, std::vector<long long> values, int message);

} // namespace corvane
