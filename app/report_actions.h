#pragma once
// What the main window's Report button offers for the active configuration: the commissioning report opened
// in the user's browser, written into the configuration's folder as report.html, or printed as a PDF where
// the engineer chooses. A file that cannot be written is shown naming it.
#include "app/app_state.h"
#include "common/platform.h"

namespace corvane {

inline constexpr char kReportHtmlName[] = "report.html";

void openReportInBrowser(const AppState& state, Platform& platform);
void saveReportAsPdf(const AppState& state, Platform& platform);

} // namespace corvane
