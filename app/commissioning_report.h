#pragma once
// The commissioning report an engineer hands over: one self-contained HTML file (styles inline, no other
// file, printable on A4 with the configuration named on every page) describing a configuration folder.
#include "app/report_content.h"
#include "common/text_source.h"

#include <string>

namespace corvane {

// When and by which program the report was made; fixed by tests, now and this build otherwise.
struct ReportStamp {
    std::string date;
    std::string programVersion;
};

// Every text from `texts`, every value escaped.
std::string commissioningReportHtml(const ReportContent& content, const TextSource& texts,
                                    const ReportStamp& stamp);

} // namespace corvane
