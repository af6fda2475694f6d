#include "app/configuration_check.h"
#include "cli/cli_command.h"
#include "common/json_text.h"
#include "common/locale_regional_settings.h"
#include "common/utf8_path.h"
#include "dali/decimal_number.h"
#include "text/text_catalogue.h"

#include <filesystem>
#include <optional>
#include <ostream>

namespace corvane::cli {

extern const Command checkCommand;

namespace {

constexpr Argument kArguments[] = {oneOrMore("CONFIG_DIR"), optionalOption("--format", "json")};

// One folder's check: its problems, or none when it is no configuration folder.
struct FolderCheck {
    std::string given; // as on the command line
    std::string name;  // its last part: the configuration's name
    std::optional<std::vector<FileProblem>> problems;
    bool passed() const { return problems && !firstError(*problems); }
};

std::string folderName(const std::filesystem::path& folder) {
    const std::filesystem::path normal = folder.lexically_normal();
    return pathText(normal.has_filename() ? normal.filename() : normal.parent_path().filename());
}

FolderCheck checkFolder(const std::string& given, const TextSource& texts,
                        const CheckEnvironment& environment) {
    const std::filesystem::path folder = utf8Path(given);
    FolderCheck check{given, folderName(folder), std::nullopt};
    std::error_code ignored;
    if (!std::filesystem::is_directory(folder, ignored)) return check;
    const ProjectFileSet files = ProjectFileSet::inside(folder);
    // The files as build and the windows find them: a save a kill stopped is finished first.
    check.problems = settleInterruptedWrites(files, folder);
    for (FileProblem& problem : checkConfiguration(files, texts, environment, CheckedFiles::All))
        check.problems->push_back(std::move(problem));
    return check;
}

// Every problem a line, then "no problems" when the folder has no error; each line after `prefix`.
void printLines(const FolderCheck& check, const std::string& prefix, std::ostream& out, std::ostream& err) {
    if (!check.problems) {
        err << "corvane-cli check: \"" << check.given << "\" is not a configuration folder\n";
        return;
    }
    for (const FileProblem& problem : *check.problems)
        out << prefix << describe(problem) << '\n';
    if (check.passed()) out << prefix << "no problems\n";
}

void printJson(const std::vector<FolderCheck>& checks, std::ostream& out) {
    out << "{\n  \"folders\": [";
    for (std::size_t f = 0; f < checks.size(); ++f) {
        const FolderCheck& check = checks[f];
        out << (f == 0 ? "\n" : ",\n") << "    {\"folder\": " << jsonString(check.given)
            << ", \"name\": " << jsonString(check.name)
            << ", \"configuration\": " << (check.problems ? "true" : "false")
            << ", \"passed\": " << (check.passed() ? "true" : "false") << ", \"problems\": [";
        const std::vector<FileProblem> none;
        const std::vector<FileProblem>& problems = check.problems ? *check.problems : none;
        for (std::size_t p = 0; p < problems.size(); ++p)
            out << (p == 0 ? "\n" : ",\n") << "      " << problemJson(problems[p]);
        out << (problems.empty() ? "]}" : "\n    ]}");
    }
    out << (checks.empty() ? "]\n}\n" : "\n  ]\n}\n");
}

// Validates configuration folders without the windows: every problem of every file, one line each as
// "<file>: <message>", warnings as "<file>: warning: <message>", then "no problems" when no file has an
// error; with several folders each line starts with the folder's name. Warnings do not change the exit code.
int runCheck(const Arguments& arguments, std::ostream& out, std::ostream& err) {
    const bool json = arguments.has("--format");
    if (json && arguments.value("--format") != "json") {
        err << "corvane-cli check: the only format is json\n";
        return usageError(checkCommand, err);
    }
    TextCatalogue texts;
    texts.FillDefaultTexts();
    LocaleRegionalSettings regional;
    const CheckEnvironment environment{GetDecimalSeparator(&regional)};
    const std::vector<std::string>& folders = arguments.values("CONFIG_DIR");
    std::vector<FolderCheck> checks;
    bool passed = true;
    for (const std::string& folder : folders) {
        checks.push_back(checkFolder(folder, texts, environment));
        passed = passed && checks.back().passed();
        if (!json) printLines(checks.back(), folders.size() > 1 ? checks.back().name + ": " : "", out, err);
    }
    if (json) printJson(checks, out);
    return passed ? kOk : kFailed;
}

} // namespace

const Command checkCommand{
    "check", kArguments,
    "every problem of a configuration folder, one line each as \"<file>: <message>\"; warnings (\"<file>: "
    "warning: ...\") do not change the exit code",
    runCheck};

} // namespace corvane::cli
