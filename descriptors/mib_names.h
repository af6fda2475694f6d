#pragma once
// The names the gateway's MIB module gives its own nodes and objects, beside those of the trap entries.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

inline constexpr std::string_view kModuleName = "GATEWAY";
inline constexpr std::string_view kInputValuesNode = "bufferinval";   // parent of the input objects
inline constexpr std::string_view kOutputValuesNode = "bufferoutval"; // parent of the output objects
inline constexpr std::string_view kNotificationStem = "trapval";      // trapval1, trapval2, …

// The conformance section of the SMIv2 module.
inline constexpr std::string_view kConformanceNode = "gatewayConformance";
inline constexpr std::string_view kGroupsNode = "gatewayGroups";
inline constexpr std::string_view kCompliancesNode = "gatewayCompliances";
inline constexpr std::string_view kObjectGroup = "gatewayObjectGroup";
inline constexpr std::string_view kNotificationGroup = "gatewayNotificationGroup";
inline constexpr std::string_view kCompliance = "gatewayCompliance";

// Every name either form of the module defines or imports besides the entries' own names, with
// `inputCount` notifications: no entry may take one of them.
std::vector<std::string> mibModuleOwnNames(std::size_t inputCount);

} // namespace corvane
