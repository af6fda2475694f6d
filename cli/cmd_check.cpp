#include "cli/cli_command.h"
#include "cli/config_checks.h"
#include "common/file_error.h"
#include "common/locale_regional_settings.h"
#include "dali/decimal_number.h"
#include "image/image_source_check.h"

#include <filesystem>
#include <ostream>

namespace corvane::cli {

// Validates a configuration folder without the windows: every failing rule of every file, one line
// each as "<file>: <message>", warnings as "<file>: warning: <message>", then "no problems" when no
// rule fails. Warnings do not change the exit code.
int runCheck(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const Command self{"check", "CONFIG_DIR", runCheck};
    std::error_code ignored;
    if (args.size() != 1 || args[0].starts_with("-")) return usageError(self, err);
    const std::filesystem::path folder = args[0];
    if (!std::filesystem::is_directory(folder, ignored)) {
        err << "corvane-cli check: \"" << args[0] << "\" is not a configuration folder\n";
        return kFailed;
    }

    TextCatalogue texts;
    texts.FillDefaultTexts();
    // The files the images are made from, exactly as Update Device UDP and `build` check them.
    LocaleRegionalSettings regional;
    const std::vector<SourceProblem> sourceProblems =
        imageSourceProblems(ProjectFileSet::inside(folder), GetDecimalSeparator(&regional), texts);
    for (const SourceProblem& problem : sourceProblems) out << describe(problem) << '\n';
    bool anyProblem = firstError(sourceProblems) != nullptr;

    for (const ConfigFileCheck& file : configFileChecks()) {
        if (isImageSourceFile(file.fileName)) continue; // checked above
        std::vector<std::string> messages;
        try {
            messages = file.check(folder / file.fileName, texts);
        } catch (const FileError& error) {
            messages = {error.reason()};
        }
        for (const std::string& message : messages) out << file.fileName << ": " << message << '\n';
        anyProblem = anyProblem || !messages.empty();
    }
    if (anyProblem) return kFailed;
    out << "no problems\n";
    return kOk;
}

} // namespace corvane::cli
