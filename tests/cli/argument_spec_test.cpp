// The argument parser and usage text every command shares, on shapes the commands of today use and those a
// new command may: repeated options, optional and variadic positionals.
#include "cli/argument_spec.h"

#include <gtest/gtest.h>

#include <map>

namespace corvane::cli {
namespace {

using Kind = ParseResult::Kind;
using Values = std::map<std::string, std::vector<std::string>>;

// Here the options follow DIR; the cases show they are accepted only after it, but in any order
// among themselves.
constexpr Argument kFolderAndOptions[] = {positional("DIR"), optionalOption("--out", "FILE"),
                                          optionalOption("--force")};
// The same flag placed before DIR must come before it, so argument order in a spec also sets the
// order on the command line.
constexpr Argument kFlagThenFolder[] = {optionalOption("--force"), positional("DIR")};
// option() makes "--out FILE" required, unlike optionalOption.
constexpr Argument kRequiredOption[] = {positional("DIR"), option("--out", "FILE")};
// Together options are given both or neither, and the usage text brackets them as one group.
constexpr Argument kTogether[] = {positional("FILE"), togetherOption("--import", "DIR"),
                                  togetherOption("--address", "TEXT")};
// A repeated option collects every occurrence in order, and oneOrMore takes every remaining
// positional, at least one.
constexpr Argument kRepeated[] = {repeatedOption("--tag", "TEXT"), oneOrMore("FILE")};
// B may be left out, but a third word is still too many.
constexpr Argument kOptionalSecond[] = {positional("A"), optionalPositional("B")};

struct ParseCase {
    const char* what;
    ArgumentSpec spec;
    std::vector<std::string> words;
    Kind kind;
    // An argument missing from values must be reported absent.
    Values values; // when parsed: every argument given, with its values
};

// A flag is recorded with one empty value, so "--force" maps to {""}. The word after an option is
// its value even when it starts with "-" or is "--help". "--help" standing as a word of its own
// gives Help even beside bad usage.
const ParseCase kParseCases[] = {
    {"options in any order after the positional",
     kFolderAndOptions,
     {"d", "--force", "--out", "f"},
     Kind::Parsed,
     {{"DIR", {"d"}}, {"--out", {"f"}}, {"--force", {""}}}},
    {"optional options left out", kFolderAndOptions, {"d"}, Kind::Parsed, {{"DIR", {"d"}}}},
    {"an option before the positional it follows", kFolderAndOptions, {"--force", "d"}, Kind::BadUsage, {}},
    {"a flag before the positional",
     kFlagThenFolder,
     {"--force", "d"},
     Kind::Parsed,
     {{"--force", {""}}, {"DIR", {"d"}}}},
    {"a flag after the positional it precedes", kFlagThenFolder, {"d", "--force"}, Kind::BadUsage, {}},
    {"an unknown option", kFolderAndOptions, {"d", "--colour", "red"}, Kind::BadUsage, {}},
    {"an option given twice", kFolderAndOptions, {"d", "--out", "a", "--out", "b"}, Kind::BadUsage, {}},
    {"a flag given twice", kFolderAndOptions, {"d", "--force", "--force"}, Kind::BadUsage, {}},
    {"an option without its value", kFolderAndOptions, {"d", "--out"}, Kind::BadUsage, {}},
    {"a value that starts like an option",
     kFolderAndOptions,
     {"d", "--out", "-"},
     Kind::Parsed,
     {{"DIR", {"d"}}, {"--out", {"-"}}}},
    {"\"--help\" as a value",
     kFolderAndOptions,
     {"d", "--out", "--help"},
     Kind::Parsed,
     {{"DIR", {"d"}}, {"--out", {"--help"}}}},
    {"a required option left out", kRequiredOption, {"d"}, Kind::BadUsage, {}},
    {"a positional left out", kRequiredOption, {"--out", "f"}, Kind::BadUsage, {}},
    {"a word too many", kRequiredOption, {"d", "--out", "f", "e"}, Kind::BadUsage, {}},
    {"a lone dash in a positional's place", kRequiredOption, {"-", "--out", "f"}, Kind::BadUsage, {}},
    {"options that go together, both",
     kTogether,
     {"f", "--address", "a", "--import", "d"},
     Kind::Parsed,
     {{"FILE", {"f"}}, {"--import", {"d"}}, {"--address", {"a"}}}},
    {"options that go together, neither", kTogether, {"f"}, Kind::Parsed, {{"FILE", {"f"}}}},
    {"options that go together, one alone", kTogether, {"f", "--import", "d"}, Kind::BadUsage, {}},
    {"a repeated option and several positionals",
     kRepeated,
     {"--tag", "a", "--tag", "b", "x", "y"},
     Kind::Parsed,
     {{"--tag", {"a", "b"}}, {"FILE", {"x", "y"}}}},
    {"one or more positionals, none", kRepeated, {"--tag", "a"}, Kind::BadUsage, {}},
    {"an optional positional given", kOptionalSecond, {"a", "b"}, Kind::Parsed, {{"A", {"a"}}, {"B", {"b"}}}},
    {"an optional positional left out", kOptionalSecond, {"a"}, Kind::Parsed, {{"A", {"a"}}}},
    {"one word beyond the optional positional", kOptionalSecond, {"a", "b", "c"}, Kind::BadUsage, {}},
    {"--help where an option could stand", kRequiredOption, {"d", "--help"}, Kind::Help, {}},
    {"--help in a positional's place", kRequiredOption, {"--help"}, Kind::Help, {}},
    {"--help beside bad usage", kRequiredOption, {"--colour", "--help"}, Kind::Help, {}},
};

// For every parsed case, each argument of the spec is checked: absent ones must give has() false
// and an empty value(), and present ones must give all their values through values() and the first
// through value().
TEST(ArgumentSpec, ParsesEveryShapeOrRefusesIt) {
    for (const ParseCase& c : kParseCases) {
        const ParseResult result = parseArguments(c.spec, c.words);
        ASSERT_EQ(result.kind, c.kind) << c.what;
        if (result.kind != Kind::Parsed) continue;
        for (const Argument& argument : c.spec) {
            const auto expected = c.values.find(std::string(argument.name));
            if (expected == c.values.end()) {
                EXPECT_FALSE(result.arguments.has(argument.name)) << c.what << ": " << argument.name;
                EXPECT_EQ(result.arguments.value(argument.name), "") << c.what;
                continue;
            }
            EXPECT_EQ(result.arguments.values(argument.name), expected->second)
                << c.what << ": " << argument.name;
            EXPECT_EQ(result.arguments.value(argument.name), expected->second.front()) << c.what;
        }
    }
}

// Optional arguments are bracketed, repeated ones end with "...", together options share one
// bracket, and an empty spec gives empty text.
TEST(ArgumentSpec, UsageTextShowsHowOftenEachArgumentIsGiven) {
    const struct {
        ArgumentSpec spec;
        const char* usage;
    } cases[] = {
        {{}, ""},
        {kFolderAndOptions, "DIR [--out FILE] [--force]"},
        {kFlagThenFolder, "[--force] DIR"},
        {kRequiredOption, "DIR --out FILE"},
        {kTogether, "FILE [--import DIR --address TEXT]"},
        {kRepeated, "[--tag TEXT]... FILE..."},
        {kOptionalSecond, "A [B]"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(usageText(c.spec), c.usage);
}

} // namespace
} // namespace corvane::cli
