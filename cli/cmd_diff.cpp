// corvane-cli diff A B: two configuration folders compared by meaning, one line per difference.
#include "app/configuration_comparison.h"
#include "cli/cli_command.h"
#include "common/locale_regional_settings.h"
#include "common/utf8_path.h"
#include "dali/decimal_number.h"
#include "text/text_catalogue.h"

#include <filesystem>
#include <ostream>

namespace corvane::cli {

extern const Command diffCommand;

namespace {

constexpr Argument kArguments[] = {positional("A"), positional("B"), optionalOption("--format", "json")};

bool isFolder(const std::string& name) {
    std::error_code ignored;
    return std::filesystem::is_directory(utf8Path(name), ignored);
}

// Each difference a line on out; each file that cannot be compared on err, named with its folder.
void printLines(const Comparison& comparison, const std::string& a, const std::string& b, std::ostream& out,
                std::ostream& err) {
    for (const Difference& difference : comparison.differences)
        out << describe(difference) << '\n';
    for (const ComparisonProblem& problem : comparison.problems)
        err << (problem.side == "a" ? a : b) << ": " << problem.file << ": " << problem.message << '\n';
}

// Exit 0 when the sides are equal, 1 when they differ (or a file cannot be compared), 2 on bad usage.
int runDiff(const Arguments& arguments, std::ostream& out, std::ostream& err) {
    const bool json = arguments.has("--format");
    if (json && arguments.value("--format") != "json") {
        err << "corvane-cli diff: the only format is json\n";
        return usageError(diffCommand, err);
    }
    const std::string& a = arguments.value("A");
    const std::string& b = arguments.value("B");
    for (const std::string* folder : {&a, &b})
        if (!isFolder(*folder)) {
            err << "corvane-cli diff: \"" << *folder << "\" is not a configuration folder\n";
            return usageError(diffCommand, err);
        }

    TextCatalogue english;
    english.FillDefaultTexts();
    LocaleRegionalSettings regional;
    const Comparison comparison =
        compareConfigurations(utf8Path(a), utf8Path(b), english, {GetDecimalSeparator(&regional)});
    if (json)
        out << comparisonJson(comparison, a, b);
    else
        printLines(comparison, a, b, out, err);
    return comparison.equal() ? kOk : kFailed;
}

} // namespace

const Command diffCommand{"diff", kArguments,
                          "two configuration folders compared by meaning, one line per difference as "
                          "\"<file>: <row>: <column> <before> -> <after>\"; exit 0 equal, 1 differ",
                          runDiff};

} // namespace corvane::cli
