#pragma once
// The checks the communication settings window runs on OK, in the window's order.
#include "common/text_source.h"
#include "settings/par_gen_file.h"

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace corvane {

// One rule: the key's text read as an integer (no integer counts as -1) must lie in [min, max] and
// differ from `excluded` when given; a part of an address must be one as every address test reads it
// (isAddressPart: digits only). A rule with `onlyIf` applies only while that check box is set.
struct ParGenRule {
    ParGenKey key;
    long long min;
    long long max;
    std::optional<long long> excluded;
    std::optional<ParGenKey> onlyIf;
    int messageIndex; // catalogue text shown when the rule fails
    bool addressPart = false;
};
std::span<const ParGenRule> parGenRules();

// Every failing rule, in the window's order.
std::vector<const ParGenRule*> brokenParGenRules(const ParGenValues& values);
// Catalogue indices of every failing rule, in the window's order.
std::vector<int> failingParGenRules(const ParGenValues& values);

// The messages of every failing rule, in the window's order, exactly as the window shows them.
// The window reports the first; an empty list means the values may be saved.
std::vector<std::string> checkParGen(const ParGenValues& values, const TextSource& texts);

// checkParGen on the values the window would load from `path` (its defaults when the file or an
// element is missing, so a missing file passes). Throws FileError for a malformed file.
std::vector<std::string> checkParGenFile(const std::filesystem::path& path, const TextSource& texts);

} // namespace corvane
