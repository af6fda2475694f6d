#include "app/configuration_check.h"
#include "cli/cli_command.h"
#include "common/locale_regional_settings.h"
#include "common/utf8_path.h"
#include "dali/decimal_number.h"
#include "text/text_catalogue.h"

#include <filesystem>
#include <ostream>

namespace corvane::cli {

namespace {

constexpr Argument kArguments[] = {positional("CONFIG_DIR")};

// Validates a configuration folder without the windows: every problem of every file, one line each as
// "<file>: <message>", warnings as "<file>: warning: <message>", then "no problems" when no file has an
// error. Warnings do not change the exit code.
int runCheck(const Arguments& arguments, std::ostream& out, std::ostream& err) {
    const std::filesystem::path folder = utf8Path(arguments.value("CONFIG_DIR"));
    std::error_code ignored;
    if (!std::filesystem::is_directory(folder, ignored)) {
        err << "corvane-cli check: \"" << arguments.value("CONFIG_DIR")
            << "\" is not a configuration folder\n";
        return kFailed;
    }

    TextCatalogue texts;
    texts.FillDefaultTexts();
    LocaleRegionalSettings regional;
    const CheckEnvironment environment{GetDecimalSeparator(&regional)};
    const auto problems =
        checkConfiguration(ProjectFileSet::inside(folder), texts, environment, CheckedFiles::All);
    for (const FileProblem& problem : problems)
        out << describe(problem) << '\n';
    if (firstError(problems)) return kFailed;
    out << "no problems\n";
    return kOk;
}

} // namespace

extern const Command checkCommand{
    "check", kArguments,
    "every problem of a configuration folder, one line each as \"<file>: <message>\"; warnings (\"<file>: "
    "warning: ...\") do not change the exit code",
    runCheck};

} // namespace corvane::cli
