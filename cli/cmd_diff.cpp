// corvane-cli diff A B: two configuration folders compared by meaning, one line per difference;
// corvane-cli diff A --images: what build would make now against A's bin, by decoded field.
#include "app/configuration_comparison.h"
#include "cli/cli_command.h"
#include "common/locale_regional_settings.h"
#include "common/utf8_path.h"
#include "dali/decimal_number.h"
#include "image/image_comparison.h"
#include "image/image_layout.h"
#include "text/text_catalogue.h"

#include <filesystem>
#include <ostream>

namespace corvane::cli {

extern const Command diffCommand;

namespace {

constexpr Argument kArguments[] = {positional("A"), optionalPositional("B"), optionalOption("--images"),
                                   optionalOption("--format", "json")};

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

int badUsage(std::string_view why, std::ostream& err) {
    err << "corvane-cli diff: " << why << '\n';
    return usageError(diffCommand, err);
}

// Side a is the folder's bin, side b what a build of its files makes now.
Comparison compareImages(const std::string& folder, char separator) {
    const std::filesystem::path path = utf8Path(folder);
    return compareWithBin(BuildImages(ProjectFileSet::inside(path), separator), path);
}

// Exit 0 when the sides are equal, 1 when they differ (or a file cannot be compared), 2 on bad usage.
int runDiff(const Arguments& arguments, std::ostream& out, std::ostream& err) {
    const bool json = arguments.has("--format");
    if (json && arguments.value("--format") != "json") return badUsage("the only format is json", err);
    const bool images = arguments.has("--images");
    if (images == arguments.has("B"))
        return badUsage(images ? "--images compares one folder with its bin" : "two folders are compared",
                        err);
    const std::string& folder = arguments.value("A");
    for (const char* side : {"A", "B"})
        for (const std::string& name : arguments.values(side))
            if (!isFolder(name)) return badUsage("\"" + name + "\" is not a configuration folder", err);

    LocaleRegionalSettings regional;
    const char separator = GetDecimalSeparator(&regional);
    TextCatalogue english;
    english.FillDefaultTexts();
    // For the images, side a is the folder's bin and side b its files.
    const std::string a = images ? folder + "/" + std::string(kBinFolder) : folder;
    const std::string b = images ? folder : arguments.value("B");
    const Comparison comparison = images
                                      ? compareImages(folder, separator)
                                      : compareConfigurations(utf8Path(a), utf8Path(b), english, {separator});
    if (json)
        out << comparisonJson(comparison, a, b);
    else
        printLines(comparison, a, b, out, err);
    return comparison.equal() ? kOk : kFailed;
}

} // namespace

const Command diffCommand{
    "diff", kArguments,
    "two configuration folders A and B compared by meaning, one line per difference as \"<file>: <row>: "
    "<column> <before> -> <after>\"; with --images (A alone): A's bin against the images build would make "
    "now, by decoded field as inspect shows them; exit 0 equal, 1 differ",
    runDiff};

} // namespace corvane::cli
