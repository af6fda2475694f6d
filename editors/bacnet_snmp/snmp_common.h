#pragma once
// What the two SNMP files share: their version comment and value lists.
#include <string>
#include <vector>

namespace corvane {

inline constexpr const char* kSnmpFileComment = "SW_VERSION = 1.000";

// The fixed entries of the community-name lists; other names can be typed.
inline const std::vector<std::string> kCommunityNames = {"Tarvek", "Gumlost"};

} // namespace corvane
