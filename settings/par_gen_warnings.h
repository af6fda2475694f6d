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
    MaskHasSubnet,       // the mask is neither 0.0.0.0 nor 255.255.255.255
    GatewayNotOwn,       // the gateway is another host than the device itself
    AddressNotLoopback,  // the address is not in 127.0.0.0/8, which never leaves a host
    AddressNotMulticast, // the address is not in 224.0.0.0/4, which no host may take as its own
    GatewayUnicast,      // the gateway is neither loopback nor multicast
};

// One rule: the check must hold; a rule with `onlyIf` applies only while that check box is set.
struct ParGenWarningRule {
    NetworkCheck check;
    std::optional<ParGenKey> onlyIf;
    int messageIndex; // catalogue text naming what looks wrong
    ParGenKey field;  // the window marks the first field of the value at fault
};
std::span<const ParGenWarningRule> parGenWarningRules();

// The question after the warnings, before saving, and its button that saves (Cancel returns to the window).
inline constexpr int kSaveDespiteWarnings = 485, kSaveAnyway = 1802;

// Every rule that does not hold, in the rules' order.
std::vector<const ParGenWarningRule*> brokenParGenWarningRules(const ParGenValues& values);
// Their catalogue indices.
std::vector<int> parGenWarnings(const ParGenValues& values);
// Their texts.
std::vector<std::string> checkParGenWarnings(const ParGenValues& values, const TextSource& texts);

} // namespace corvane
