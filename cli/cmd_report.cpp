/*
 * Writes a configuration's commissioning report through the report command. gatherReport collects
 * the folder's content using the chosen texts and the locale's decimal separator. reportBytes
 * renders it as HTML, or as PDF for a .pdf name in builds with CORVANE_WITH_PDF, and
 * writeFileAtomically puts the bytes at --out. The stamp carries the current local time and the
 * software version, and any FileError ends the command with kFailed.
 */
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

#ifdef CORVANE_WITH_PDF
#include "app/gui_session.h"
#include "app/report_pdf.h"
#endif

#include <cctype>
#include <chrono>
#include <filesystem>
#include <ostream>

namespace corvane::cli {

namespace {

constexpr Argument kArguments[] = {positional("CONFIG_DIR"), option("--out", "FILE.html|FILE.pdf"),
                                   optionalOption("--language", "FILE")};

// The comparison ignores case, so "report.PDF" also chooses PDF; the cast to unsigned char keeps
// tolower defined for bytes above 127.
bool isPdf(const std::filesystem::path& out) {
    std::string extension = out.extension().string();
    for (char& c : extension)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension == ".pdf";
}

// The document's bytes: HTML, or for a name ending in .pdf the same document printed on A4.
std::string reportBytes(const std::filesystem::path& out, const ReportContent& content,
                        const TextSource& texts, const ReportStamp& stamp) {
    if (!isPdf(out)) return commissioningReportHtml(content, texts, stamp);
#ifdef CORVANE_WITH_PDF
    // The GuiSession object exists for as long as commissioningReportPdf runs.
    const GuiSession gui;
    return commissioningReportPdf(content, texts, stamp);
#else
    // In builds without PDF support, asking for a .pdf fails as a FileError, which runReport
    // prints like any write failure.
    throw FileError(out, "this corvane-cli prints no PDF; write the report as HTML and print that");
#endif
}

// The commissioning report of a configuration folder, dated now, in the language of the file given (English
// without one), written over FILE.html or FILE.pdf.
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
    // The language file is loaded over the defaults filled just before, so texts it does not name
    // keep their default wording.
    if (arguments.has("--language")) texts.LoadLanguageFile(utf8Path(arguments.value("--language")));
    LocaleRegionalSettings regional;
    const CheckEnvironment environment{GetDecimalSeparator(&regional)};
    const ReportStamp stamp{localTimestamp(std::chrono::system_clock::now()), std::string(kSoftwareVersion)};
    try {
        // Both arguments of writeFileAtomically are evaluated before the call, so nothing is
        // written when gathering or rendering throws.
        const std::filesystem::path out = utf8Path(arguments.value("--out"));
        writeFileAtomically(out, reportBytes(out, gatherReport(folder, texts, environment), texts, stamp));
    } catch (const FileError& error) {
        err << "corvane-cli report: " << error.what() << '\n';
        return kFailed;
    }
    return kOk;
}

} // namespace

extern const Command reportCommand{
    "report", kArguments,
    "the commissioning report as one self-contained HTML file, or as an A4 PDF: settings, DALI channels, "
    "input rules and "
    "function chains (with a picture), the check's problems, the images against bin, the deployment record",
    runReport};

} // namespace corvane::cli
