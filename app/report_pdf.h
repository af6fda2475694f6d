#pragma once
// The commissioning report as an A4 PDF printed through Qt: the report's HTML laid out by QTextDocument,
// the picture of the inputs painted from the same layout as its SVG, every page headed with the report's
// title naming the configuration and numbered at its foot. Needs a QGuiApplication (see GuiSession).
#include "app/commissioning_report.h"

#include <string>

namespace corvane {

// The PDF file's bytes.
std::string commissioningReportPdf(const ReportContent& content, const TextSource& texts,
                                   const ReportStamp& stamp);

} // namespace corvane
