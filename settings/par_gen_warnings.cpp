/*
 * Judges the network fields of ParGenValues against the kWarningRules table and reports the rules
 * that fail. The failures come out in three layers, each built on the one before: rule pointers,
 * catalogue indices, then texts. Each four-field group is read as one 32-bit address. holdsAlone
 * answers the checks that need one or two addresses, and holds adds the checks that need a
 * contiguous mask to define a subnet. A check whose fields cannot be read counts as holding.
 */
#include "settings/par_gen_warnings.h"

#include "common/text_util.h"

#include <array>
#include <cstdint>

namespace corvane {

namespace {

using K = ParGenKey;

// This order is the order of the warnings shown and of the rule pointers returned. The three
// gateway rules carry EN_GAT as onlyIf, so they are skipped while the gateway check box is clear.
const std::array<ParGenWarningRule, 9> kWarningRules{{
    {NetworkCheck::ContiguousMask, {}, 481, K::SUB1},
    {NetworkCheck::MaskHasSubnet, {}, 1550, K::SUB1},
    {NetworkCheck::AddressNotLoopback, {}, 1551, K::IP1},
    {NetworkCheck::AddressNotMulticast, {}, 1552, K::IP1},
    {NetworkCheck::NotNetworkAddress, {}, 482, K::IP1},
    {NetworkCheck::NotBroadcastAddress, {}, 483, K::IP1},
    {NetworkCheck::GatewayNotOwn, K::EN_GAT, 1553, K::GAT1},
    {NetworkCheck::GatewayUnicast, K::EN_GAT, 1554, K::GAT1},
    {NetworkCheck::GatewayInSubnet, K::EN_GAT, 484, K::GAT1},
}};

// Each block is a network and a mask: an address lies in the block when its bits under the mask
// equal the network.
constexpr std::uint32_t kLoopbackNet = 0x7F000000, kLoopbackMask = 0xFF000000;
constexpr std::uint32_t kMulticastNet = 0xE0000000, kMulticastMask = 0xF0000000;

bool isLoopback(std::uint32_t address) {
    return (address & kLoopbackMask) == kLoopbackNet;
}

bool isMulticast(std::uint32_t address) {
    return (address & kMulticastMask) == kMulticastNet;
}

// The four byte fields from `first` on as one address; nullopt when one is not an integer 0..255.
std::optional<std::uint32_t> addressOf(const ParGenValues& values, K first) {
    std::uint32_t address = 0;
    for (int i = 0; i < 4; ++i) {
        // Relies on the four keys of an address being consecutive in ParGenKey, as IP1..IP4,
        // SUB1..SUB4 and GAT1..GAT4 are. The fallback -1 lies outside 0..255, so it is rejected
        // like an out-of-range byte.
        const std::int32_t byte = parseIntOr(values[static_cast<K>(static_cast<int>(first) + i)], -1);
        if (byte < 0 || byte > 255) return std::nullopt;
        // Bytes go in most significant first: "192","168","0","10" gives 0xC0A8000A.
        address = address << 8 | static_cast<std::uint32_t>(byte);
    }
    return address;
}

bool contiguous(std::uint32_t mask) {
    const std::uint32_t host = ~mask;
    return (host & (host + 1)) == 0;
}

// The checks of single addresses; nullopt for the checks of an address within its subnet.
std::optional<bool> holdsAlone(NetworkCheck check, const ParGenValues& values) {
    // All three addresses are read whatever the check, and an unreadable one makes every check
    // that needs it hold.
    const auto address = addressOf(values, K::IP1);
    const auto mask = addressOf(values, K::SUB1);
    const auto gateway = addressOf(values, K::GAT1);
    switch (check) {
    case NetworkCheck::ContiguousMask:
        return !mask || contiguous(*mask);
    case NetworkCheck::MaskHasSubnet:
        return !mask || (*mask != 0 && *mask != 0xFFFFFFFF);
    case NetworkCheck::AddressNotLoopback:
        return !address || !isLoopback(*address);
    case NetworkCheck::AddressNotMulticast:
        return !address || !isMulticast(*address);
    case NetworkCheck::GatewayNotOwn:
        return !address || !gateway || *address != *gateway;
    case NetworkCheck::GatewayUnicast:
        return !gateway || (!isLoopback(*gateway) && !isMulticast(*gateway));
    default:
        return std::nullopt;
    }
}

// True when the check holds or cannot be judged (a field out of range, which OK reports as an
// error, or a mask that is not contiguous and so defines no subnet).
bool holds(NetworkCheck check, const ParGenValues& values) {
    // The three subnet checks get past this line, because holdsAlone returns nullopt only for
    // them.
    if (const std::optional<bool> alone = holdsAlone(check, values)) return *alone;
    const auto address = addressOf(values, K::IP1);
    const auto mask = addressOf(values, K::SUB1);
    if (!mask) return true;
    // Without a contiguous mask there is no subnet to test against, and the ContiguousMask rule
    // already reports that case.
    if (!address || !contiguous(*mask)) return true;
    const std::uint32_t host = ~*mask;
    switch (check) {
    case NetworkCheck::NotNetworkAddress:
        return host <= 1 || (*address & host) != 0; // /31 and /32 subnets have no network address
    case NetworkCheck::NotBroadcastAddress:
        return host <= 1 || (*address & host) != host;
    case NetworkCheck::GatewayInSubnet: {
        const auto gateway = addressOf(values, K::GAT1);
        return !gateway || (*gateway & *mask) == (*address & *mask);
    }
    default:
        break;
    }
    return true;
}

} // namespace

std::span<const ParGenWarningRule> parGenWarningRules() {
    return kWarningRules;
}

std::vector<const ParGenWarningRule*> brokenParGenWarningRules(const ParGenValues& values) {
    std::vector<const ParGenWarningRule*> found;
    for (const ParGenWarningRule& rule : kWarningRules) {
        // A rule tied to a check box is skipped unless that key's value is exactly "1".
        if (rule.onlyIf && !values.flag(*rule.onlyIf)) continue;
        // The pointers refer into the static table, so they stay valid after the call returns.
        if (!holds(rule.check, values)) found.push_back(&rule);
    }
    return found;
}

std::vector<int> parGenWarnings(const ParGenValues& values) {
    std::vector<int> found;
    for (const ParGenWarningRule* rule : brokenParGenWarningRules(values))
        found.push_back(rule->messageIndex);
    return found;
}

std::vector<std::string> checkParGenWarnings(const ParGenValues& values, const TextSource& texts) {
    std::vector<std::string> messages;
    // Each broken rule's catalogue text is looked up in turn, keeping the rules' order.
    for (int index : parGenWarnings(values))
        messages.push_back(texts[index]);
    return messages;
}

} // namespace corvane
