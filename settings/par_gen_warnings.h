#pragma once
// Network settings the device would take but that are almost always typing mistakes. They are not
// errors: OK of the communication window asks before saving them, `corvane-cli check` prints them
// as warnings. Each rule looks only at fields that pass their range rules.
#include "common/text_source.h"
#include "settings/par_gen_file.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace corvane {

enum class NetworkCheck {
    ContiguousMask,      // the mask is ones, then only zeros
    NotNetworkAddress,   // the address is not its subnet's own address (host part all zeros)
    NotBroadcastAddress, // nor its subnet's broadcast address (host part all ones)
    GatewayInSubnet,     // the gateway lies in the address's subnet
};

// One rule: the check must hold; a rule with `onlyIf` applies only while that check box is set.
struct ParGenWarningRule {
    NetworkCheck check;
    std::optional<ParGenKey> onlyIf;
    int messageIndex; // catalogue text naming what looks wrong
};
std::span<const ParGenWarningRule> parGenWarningRules();

// The question after the warnings, before saving: Yes saves, No returns to the window.
inline constexpr int kSaveDespiteWarnings = 485;

// Catalogue indices of every rule that does not hold, in the rules' order.
std::vector<int> parGenWarnings(const ParGenValues& values);
// Their texts.
std::vector<std::string> checkParGenWarnings(const ParGenValues& values, const TextSource& texts);

} // namespace corvane
