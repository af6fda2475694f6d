#pragma once
// The checks of the KNX telegram table. A telegram's data lie in the gateway's array of 1500 bytes from its
// Position on: Length bytes in byte mode ("No" start bit), or Length bits from the start bit on in bit mode.
// A standard frame carries 14 bytes, an extended one 255.
#include "common/table/row_rules.h"

#include <string_view>
#include <vector>

namespace corvane {

inline constexpr int kKnxDataBytes = 1500; // the gateway's data array

// The longest Length a row may give: in bytes in byte mode, in bits in bit mode.
int knxLengthLimit(bool bitMode, bool extended);
// The bytes of the array a row occupies from its Position on.
long long knxBytes(bool bitMode, long long length, long long startBit);

// The checks of the rows whose Enable, trimmed, is "Y", in the order OK reports them.
std::vector<RulePass> knxChecks();

} // namespace corvane
