/*
 * Checks the communication settings against a fixed list of rules, run in order. Each rule names a
 * key, an integer range, an optional excluded value, an optional check box that gates it and a
 * catalogue message. brokenParGenRules runs passes over every rule. failingParGenRules narrows the
 * result to message indices, and checkParGen turns those into catalogue texts.
 */
#include "settings/par_gen_check.h"

#include "common/field_parsers.h"
#include "common/text_util.h"

#include <array>

namespace corvane {

namespace {

using K = ParGenKey;

constexpr long long kMaxPort = 65535;
constexpr long long kReservedPort = 10000; // the gateway's own console service listens there
constexpr long long kMaxTimeOutMs = 3600000;

// The gateway parts are checked only while EN_GAT is set, and the time-out only while SwitchOff is
// set. The console port is the only rule with an excluded value.
const std::array<ParGenRule, 14> kRules{{
    {K::IP1, 0, 255, {}, {}, 469, true},
    {K::IP2, 0, 255, {}, {}, 470, true},
    {K::IP3, 0, 255, {}, {}, 471, true},
    {K::IP4, 0, 255, {}, {}, 472, true},
    {K::SUB1, 0, 255, {}, {}, 473, true},
    {K::SUB2, 0, 255, {}, {}, 474, true},
    {K::SUB3, 0, 255, {}, {}, 475, true},
    {K::SUB4, 0, 255, {}, {}, 476, true},
    {K::GAT1, 0, 255, {}, K::EN_GAT, 477, true},
    {K::GAT2, 0, 255, {}, K::EN_GAT, 478, true},
    {K::GAT3, 0, 255, {}, K::EN_GAT, 479, true},
    {K::GAT4, 0, 255, {}, K::EN_GAT, 480, true},
    {K::ConsolePort, 0, kMaxPort, kReservedPort, {}, 466},
    {K::TimeOut, 0, kMaxTimeOutMs, {}, K::SwitchOff, 557},
}};

bool passes(const ParGenRule& rule, const ParGenValues& values) {
    // A gated rule whose check box is clear passes whatever its value.
    if (rule.onlyIf && !values.flag(*rule.onlyIf)) return true;
    if (rule.addressPart && !isAddressPart(values[rule.key])) return false;
    long long value = parseIntOr(values[rule.key], -1);
    // Text that is not an integer reads as -1, so it fails every minimum of 0. With no excluded
    // value, the empty optional compares unequal to any value. The console port fails at 10000 and
    // also at 65536.
    return value >= rule.min && value <= rule.max && value != rule.excluded;
}

} // namespace

std::span<const ParGenRule> parGenRules() {
    return kRules;
}

std::vector<const ParGenRule*> brokenParGenRules(const ParGenValues& values) {
    std::vector<const ParGenRule*> broken;
    // The pointers address the static rule table, so they stay valid for the life of the program.
    for (const ParGenRule& rule : kRules)
        if (!passes(rule, values)) broken.push_back(&rule);
    return broken;
}

std::vector<int> failingParGenRules(const ParGenValues& values) {
    std::vector<int> failing;
    for (const ParGenRule* rule : brokenParGenRules(values))
        failing.push_back(rule->messageIndex);
    return failing;
}

std::vector<std::string> checkParGen(const ParGenValues& values, const TextSource& texts) {
    std::vector<std::string> messages;
    for (int index : failingParGenRules(values))
        messages.push_back(texts[index]);
    return messages;
}

std::vector<std::string> checkParGenFile(const std::filesystem::path& path, const TextSource& texts) {
    return checkParGen(windowValues(readParGenFile(path)), texts);
}

} // namespace corvane
