#pragma once
// The checks OK runs on the BACnet read and write tables, row by row on the enabled rows of their content:
// the device address as the BACnet type asks for it, the object type, instance and property, the data type
// and byte count of a written value, the routing to a remote network, poll time and error count.
#include "common/table/row_rules.h"

#include <vector>

namespace corvane {

// Catalogue texts that start every message of a table: "Error in Read, row " / "Error in Write, row ".
inline constexpr int kReadErrorPrefix = 1437;
inline constexpr int kWriteErrorPrefix = 1446;

std::vector<RulePass> bacnetReadChecks(int bacnetType);
std::vector<RulePass> bacnetWriteChecks(int bacnetType);

} // namespace corvane
