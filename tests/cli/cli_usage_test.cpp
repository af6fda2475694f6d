// Every registered command, from its argument spec: help prints its usage on standard output with exit 0;
// an unknown option, a missing or surplus argument, an option twice or without its value prints the usage
// on standard error with exit 2 and runs nothing. A new command is covered by its registry row.
#include "cli/command_registry.h"
#include "tests/cli/run_cli.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

namespace corvane::testing {
namespace {

using cli::Argument;
using cli::ArgumentSpec;
using cli::Command;
using cli::Occurs;

// One way of calling a command wrongly: `what` labels the failure message, and `words` are the
// arguments that follow the command name.
struct Misuse {
    std::string what;
    std::vector<std::string> words;
};

// Once and OneOrMore arguments must appear for a call to parse; all other kinds may be left out.
bool required(const Argument& argument) {
    return argument.occurs == Occurs::Once || argument.occurs == Occurs::OneOrMore;
}

// An option is given by its own name and a positional as "word"; an argument taking a value is
// followed by "value", so an option `--x` with a value gives "--x value".
void give(const Argument& argument, std::vector<std::string>& words) {
    words.emplace_back(argument.isOption() ? argument.name : "word");
    if (!argument.value.empty()) words.emplace_back("value");
}

// Placeholder words for the required arguments in the spec's order, less `without`; `twice` given two times
// (with the options that go together with it).
std::vector<std::string> wordsFor(ArgumentSpec spec, std::string_view without = {},
                                  std::string_view twice = {}) {
    // If the doubled argument is of kind Together, every Together argument is added, and only the
    // named one is doubled. With a Once positional and two Together options `--a` (with a value)
    // and `--b`, doubling `--a` gives "word --a value --a value --b".
    const auto named =
        std::find_if(spec.begin(), spec.end(), [&](const Argument& a) { return a.name == twice; });
    const bool togetherTwice = named != spec.end() && named->occurs == Occurs::Together;
    std::vector<std::string> words;
    for (const Argument& argument : spec) {
        // `without` is dropped even when required, which is how the "without" misuses are built.
        if (argument.name == without) continue;
        const bool wanted = required(argument) || argument.name == twice ||
                            (togetherTwice && argument.occurs == Occurs::Together);
        if (!wanted) continue;
        give(argument, words);
        if (argument.name == twice) give(argument, words);
    }
    return words;
}

std::vector<Misuse> misuses(ArgumentSpec spec) {
    std::vector<Misuse> cases;
    std::vector<std::string> unknown = wordsFor(spec);
    // The unknown option comes first, so it is met before any other word.
    unknown.insert(unknown.begin(), "--no-such-option");
    cases.push_back({"an unknown option", unknown});
    // A word after the required ones is a misuse only where no positional may take it.
    const bool takesMore = std::any_of(spec.begin(), spec.end(), [](const Argument& a) {
        return !a.isOption() && (a.occurs == Occurs::OneOrMore || a.occurs == Occurs::Optional);
    });
    const Argument* last = spec.empty() ? nullptr : &spec.back();
    // The surplus case is built only when no positional is Optional or OneOrMore, and the last
    // argument is an option or a Once positional; otherwise the extra word could be accepted, so
    // no case is made.
    if (!takesMore && (!last || last->isOption() || last->occurs == Occurs::Once)) {
        std::vector<std::string> surplus = wordsFor(spec);
        surplus.emplace_back("surplus");
        cases.push_back({"a word too many", surplus});
    }
    for (const Argument& argument : spec) {
        const std::string name(argument.name);
        if (required(argument)) cases.push_back({"without " + name, wordsFor(spec, argument.name)});
        // Every option except a Repeated one is a misuse when given twice.
        if (argument.isOption() && argument.occurs != Occurs::Repeated)
            cases.push_back({name + " twice", wordsFor(spec, {}, argument.name)});
        if (!argument.value.empty()) {
            // The argument is first taken out of its usual place and then put at the very end, so
            // it appears once with nothing after it to serve as its value.
            std::vector<std::string> words = wordsFor(spec, argument.name);
            words.push_back(name);
            cases.push_back({name + " without its value", words});
        }
    }
    return cases;
}

class CliUsage : public ::testing::TestWithParam<const Command*> {};

TEST_P(CliUsage, MisuseShowsTheUsageAndRunsNothing) {
    const Command& command = *GetParam();
    for (const Misuse& misuse : misuses(command.arguments)) {
        std::vector<std::string> args = misuse.words;
        args.insert(args.begin(), std::string(command.name));
        const ProgramResult result = runCli(args);
        EXPECT_EQ(result.exitCode, 2) << misuse.what;
        // The error output must be exactly the one usage line, with no parser message before it.
        EXPECT_EQ(result.err, "usage: " + cli::commandLine(command) + "\n") << misuse.what;
        EXPECT_EQ(result.out, "") << misuse.what;
    }
}

TEST_P(CliUsage, HelpPrintsTheUsageAndTheSummary) {
    const Command& command = *GetParam();
    const std::string name(command.name);
    const std::string help =
        "usage: " + cli::commandLine(command) + "\n" + std::string(command.summary) + "\n";
    std::vector<std::string> afterArguments = wordsFor(command.arguments);
    afterArguments.insert(afterArguments.begin(), name);
    afterArguments.emplace_back("--help");
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"help", name}, {name, "--help"}, {"--help", name}, afterArguments}) {
        const ProgramResult result = runCli(args);
        EXPECT_EQ(result.exitCode, 0) << ::testing::PrintToString(args);
        EXPECT_EQ(result.out, help) << ::testing::PrintToString(args);
        EXPECT_EQ(result.err, "");
    }
}

// The placeholder words this suite builds its misuses from are themselves a valid use.
TEST_P(CliUsage, TheRequiredArgumentsAloneParse) {
    const Command& command = *GetParam();
    // The words are parsed without the command name, as `parseArguments` takes only what follows
    // it.
    const cli::ParseResult parsed = cli::parseArguments(command.arguments, wordsFor(command.arguments));
    EXPECT_EQ(parsed.kind, cli::ParseResult::Kind::Parsed);
    EXPECT_FALSE(command.summary.empty());
}

INSTANTIATE_TEST_SUITE_P(Registry, CliUsage,
                         ::testing::ValuesIn(cli::allCommands().begin(), cli::allCommands().end()),
                         [](const auto& instance) {
                             // Only letters and digits of the command name are kept, because gtest
                             // parameter names may not hold other characters; a name like "a-b"
                             // becomes "ab".
                             std::string name;
                             for (char c : instance.param->name)
                                 if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                             return name;
                         });

TEST(CliUsage, NamesAreUniqueAndNoneIsHelp) {
    std::vector<std::string_view> names;
    for (const Command* command : cli::allCommands())
        names.push_back(command->name);
    // Sorting lets `adjacent_find` find duplicates and makes `binary_search` valid.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
    // These two words are read as help requests, as the tests above show, so a command with either
    // name could never be reached.
    EXPECT_FALSE(std::binary_search(names.begin(), names.end(), "help"));
    EXPECT_FALSE(std::binary_search(names.begin(), names.end(), "--help"));
}

TEST(CliUsage, HelpForNoSuchCommandOrTwoIsBadUsage) {
    const ProgramResult unknown = runCli({"help", "frobnicate"});
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_TRUE(unknown.err.starts_with("corvane-cli: unknown command \"frobnicate\"\nusage:\n"))
        << unknown.err;
    // Help takes at most one command name; two names print only the general usage.
    const ProgramResult two = runCli({"help", "check", "build"});
    EXPECT_EQ(two.exitCode, 2);
    EXPECT_TRUE(two.err.starts_with("usage:\n")) << two.err;
    EXPECT_EQ(unknown.out + two.out, "");
}

} // namespace
} // namespace corvane::testing
