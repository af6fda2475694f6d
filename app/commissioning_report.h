#pragma once
// The commissioning report an engineer hands over: one self-contained HTML file (styles inline, no other
// file, printable on A4 with the configuration named on every page) describing a configuration folder.
#include "app/report_content.h"
#include "common/text_source.h"

#include <string>
#include <vector>

namespace corvane {

// When and by which program the report was made; fixed by tests, now and this build otherwise.
struct ReportStamp {
    std::string date;
    std::string programVersion;
};

// "<report's title> - <configuration>", the document's title and every printed page's header.
std::string reportTitle(const ReportContent& content, const TextSource& texts);

// How the picture of the inputs and the inputs-by-targets matrix enter the document: inline (SVG and a
// table) for a browser, or as marks, images of these names, where a printer draws them itself.
enum class ReportFigures { Inline, Marked };
inline constexpr char kPictureMark[] = "inputs-picture";
inline constexpr char kMatrixMark[] = "inputs-matrix";
inline constexpr char kRulesMark[] = "input-rules";
inline constexpr char kFunctionsMark[] = "functions";

// A table of the report as shown: its column titles, then each row numbered from 1.
struct ReportTable {
    std::vector<std::string> titles;
    std::vector<std::vector<std::string>> rows;
};
ReportTable inputRulesTable(const ReportContent& content, const TextSource& texts);
ReportTable functionsTable(const ReportContent& content, const TextSource& texts);

// Every text from `texts`, every value escaped.
std::string commissioningReportHtml(const ReportContent& content, const TextSource& texts,
                                    const ReportStamp& stamp, ReportFigures figures = ReportFigures::Inline);

} // namespace corvane
