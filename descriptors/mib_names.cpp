/*
 * Lists every name the module claims for itself: the fixed nodes, the conformance and values
 * names, the sixteen block objects and one trapvalN per input. Entry names are checked against
 * this list so that they cannot clash with it.
 */
#include "descriptors/mib_names.h"

#include <array>

namespace corvane {

namespace {

constexpr std::array<std::string_view, 13> kFixedNames = {
    "enterprises", "identity", "telvor",   "gateway",   "application", "data",     "hellostring",
    "countin",     "countout", "bufferin", "bufferout", "traps",       "trapsval",
};

} // namespace

// Returns 13 fixed + 8 named + 16 block names + inputCount notifications. With 3 inputs that is 40
// names, ending trapval1 to trapval3.
std::vector<std::string> mibModuleOwnNames(std::size_t inputCount) {
    std::vector<std::string> names(kFixedNames.begin(), kFixedNames.end());
    for (std::string_view name : {kInputValuesNode, kOutputValuesNode, kConformanceNode, kGroupsNode,
                                  kCompliancesNode, kObjectGroup, kNotificationGroup, kCompliance})
        names.emplace_back(name);
    for (int n = 1; n <= 8; ++n) {
        names.push_back("bufferinblk" + std::to_string(n));
        names.push_back("bufferoutblk" + std::to_string(n));
    }
    for (std::size_t k = 1; k <= inputCount; ++k)
        names.push_back(std::string(kNotificationStem) + std::to_string(k));
    return names;
}

} // namespace corvane
