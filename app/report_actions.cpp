/*
 * Writes the commissioning report of the active configuration either as HTML into its folder, then
 * opened through the platform's URL service, or as a PDF at a place chosen in a save dialog. Both
 * formats gather the report in the same way, using the platform's decimal separator, and stamp it
 * with the current local time and the program's version. Both write through writeFileAtomically,
 * and a failed write is shown as the error's text.
 */
#include "app/report_actions.h"

#include "app/commissioning_report.h"
#include "app/report_pdf.h"
#include "common/decimal_separator.h"
#include "common/file_error.h"
#include "common/local_time.h"
#include "common/safe_write.h"
#include "common/software_version.h"
#include "common/utf8_path.h"

#include <QString>
#include <QUrl>
#include <chrono>

namespace corvane {

namespace {

constexpr int kTextSaveTitle = 1688;
constexpr int kTextPdfDocument = 1689;

ReportContent activeReport(const AppState& state, Platform& platform) {
    return gatherReport(state.ProjectDir, state.Texts, {GetDecimalSeparator(platform.regional)});
}

ReportStamp now() {
    return {localTimestamp(std::chrono::system_clock::now()), std::string(kSoftwareVersion)};
}

// Returns false after showing the error, so the browser is not opened on a file that was not
// written.
bool written(const std::filesystem::path& file, const std::string& bytes, Platform& platform) {
    try {
        writeFileAtomically(file, bytes);
        return true;
    } catch (const FileError& error) {
        platform.prompts->error(error.what());
        return false;
    }
}

} // namespace

void openReportInBrowser(const AppState& state, Platform& platform) {
    const std::filesystem::path file = state.ProjectDir / kReportHtmlName;
    if (!written(file, commissioningReportHtml(activeReport(state, platform), state.Texts, now()), platform))
        return;
    // The path is turned into a file URL, so spaces and characters outside ASCII are encoded for
    // the browser.
    platform.urls->open(QUrl::fromLocalFile(QString::fromStdString(pathText(file))).toString().toStdString());
}

void saveReportAsPdf(const AppState& state, Platform& platform) {
    FileDialogs::Request request;
    request.title = state.Texts[kTextSaveTitle];
    request.startFolder = state.ProjectDir;
    request.filter = state.Texts[kTextPdfDocument] + " (*.pdf)|*.pdf";
    request.defaultExtension = "pdf";
    // The save dialog opens in the configuration's folder and proposes the configuration's name as
    // the PDF's name.
    request.proposedName = state.ProjectName + ".pdf";
    const std::optional<std::filesystem::path> chosen = platform.files->saveFile(request);
    if (!chosen) return;
    written(*chosen, commissioningReportPdf(activeReport(state, platform), state.Texts, now()), platform);
}

} // namespace corvane
