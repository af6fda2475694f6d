#include "app/configuration_check.h"
#include "cli/cli_command.h"
#include "common/locale_regional_settings.h"
#include "dali/decimal_number.h"
#include "text/text_catalogue.h"

#include <filesystem>
#include <ostream>

namespace corvane::cli {

// Validates a configuration folder without the windows: every problem of every file, one line each as
// "<file>: <message>", then "no problems" when there is none.
int runCheck(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const Command self{"check", "CONFIG_DIR", runCheck};
    std::error_code ignored;
    if (args.size() != 1) return usageError(self, err);
    if (!std::filesystem::is_directory(args[0], ignored)) {
        err << "corvane-cli check: \"" << args[0] << "\" is not a folder\n";
        return usageError(self, err);
    }

    TextCatalogue texts;
    texts.FillDefaultTexts();
    LocaleRegionalSettings regional;
    const CheckEnvironment environment{GetDecimalSeparator(&regional)};
    const auto problems = checkConfiguration(ProjectFileSet::inside(args[0]), texts, environment);
    for (const FileProblems& file : problems)
        for (const std::string& message : file.messages) out << file.fileName << ": " << message << '\n';
    if (!problems.empty()) return kFailed;
    out << "no problems\n";
    return kOk;
}

} // namespace corvane::cli
