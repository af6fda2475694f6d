#pragma once
// A condition of the CAN and CANopen tables beyond the framework's: a data byte mapped to a position.
#include "common/table/row_rules.h"

namespace corvane {

// The cell, trimmed, is neither empty nor "None" (case counts).
RowCondition holdsPosition(int column);

} // namespace corvane
