#include "app/commissioning_report.h"
#include "cli/cli_command.h"
#include "common/file_error.h"
#include "common/local_time.h"
#include "common/locale_regional_settings.h"
#include "common/safe_write.h"
#include "common/software_version.h"
#include "common/utf8_path.h"
#include "dali/decimal_number.h"
#include "text/text_catalogue.h"

#include <chrono>
#include <filesystem>
#include <ostream>

namespace corvane::cli {

namespace {

constexpr Argument kArguments[] = {positional("CONFIG_DIR"), option("--out", "FILE.html"),
                                   optionalOption("--language", "FILE")};

// The commissioning report of a configuration folder, dated now, in the language of the file given (English
// without one), written over FILE.html.
int runReport(const Arguments& arguments, std::ostream&, std::ostream& err) {
    const std::filesystem::path folder = utf8Path(arguments.value("CONFIG_DIR"));
    std::error_code ignored;
    if (!std::filesystem::is_directory(folder, ignored)) {
        err << "corvane-cli report: \"" << arguments.value("CONFIG_DIR")
            << "\" is not a configuration folder\n";
        return kFailed;
    }
    TextCatalogue texts;
    texts.FillDefaultTexts();
    if (arguments.has("--language")) texts.LoadLanguageFile(utf8Path(arguments.value("--language")));
    LocaleRegionalSettings regional;
    const CheckEnvironment environment{GetDecimalSeparator(&regional)};
    const ReportStamp stamp{localTimestamp(std::chrono::system_clock::now()), std::string(kSoftwareVersion)};
    try {
        writeFileAtomically(utf8Path(arguments.value("--out")),
                            commissioningReportHtml(gatherReport(folder, texts, environment), texts, stamp));
    } catch (const FileError& error) {
        err << "corvane-cli report: " << error.what() << '\n';
        return kFailed;
    }
    return kOk;
}

} // namespace

extern const Command reportCommand{
    "report", kArguments,
    "the commissioning report as one self-contained HTML file: settings, DALI channels, input rules and "
    "function chains (with a picture), the check's problems, the images against bin, the deployment record",
    runReport};

} // namespace corvane::cli
