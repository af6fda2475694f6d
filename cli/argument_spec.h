#pragma once
// The arguments a command takes, as data: one parser and one usage text serve every command.
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::cli {

// How often an argument may be given.
enum class Occurs {
    Once,      // required
    Optional,  // at most once
    Together,  // at most once, and exactly when the neighbouring Together options are given too
    Repeated,  // options: any number of times
    OneOrMore, // positionals: one or more words
};

// An option when its name starts with "--" (with a value when `value` names one), otherwise a positional.
struct Argument {
    std::string_view name;
    std::string_view value;
    Occurs occurs = Occurs::Once;

    constexpr bool isOption() const { return name.starts_with("--"); }
};

constexpr Argument positional(std::string_view name) {
    return {name, {}, Occurs::Once};
}
constexpr Argument optionalPositional(std::string_view name) {
    return {name, {}, Occurs::Optional};
}
constexpr Argument oneOrMore(std::string_view name) {
    return {name, {}, Occurs::OneOrMore};
}
constexpr Argument option(std::string_view name, std::string_view value) {
    return {name, value, Occurs::Once};
}
constexpr Argument optionalOption(std::string_view name, std::string_view value = {}) {
    return {name, value, Occurs::Optional};
}
constexpr Argument togetherOption(std::string_view name, std::string_view value) {
    return {name, value, Occurs::Together};
}
constexpr Argument repeatedOption(std::string_view name, std::string_view value) {
    return {name, value, Occurs::Repeated};
}

using ArgumentSpec = std::span<const Argument>;

// What the words after a command name gave, by argument name; a flag gives one empty value per time given.
class Arguments {
  public:
    bool has(std::string_view name) const { return values_.contains(name); }
    // The first value of `name`, or "" when it was not given.
    const std::string& value(std::string_view name) const;
    // Every value of `name` in the order given; none when it was not given.
    const std::vector<std::string>& values(std::string_view name) const;

    void add(std::string_view name, std::string value);

  private:
    std::map<std::string, std::vector<std::string>, std::less<>> values_;
};

struct ParseResult {
    enum class Kind { Parsed, Help, BadUsage } kind;
    Arguments arguments; // when Parsed
};

// Reads `words` against `spec`: positionals in the order of the spec, the options between two positionals in
// any order among themselves, an option's value the next word whatever it holds. "--help" wherever an option
// could stand asks for the usage.
ParseResult parseArguments(ArgumentSpec spec, const std::vector<std::string>& words);

// The usage of `spec` as its words read: "CONFIG_DIR --out FILE [--smiv2]".
std::string usageText(ArgumentSpec spec);

} // namespace corvane::cli
