// The commissioning report of a full configuration (64 channels, 250 input rules with their functions, a
// deployment record), gathered from its folder and written as HTML (goal: at most 100 ms) and printed as an
// A4 PDF (goal: at most 1 s).
#include "app/commissioning_report.h"
#include "tests/support/full_dali_configuration.h"
#include "tests/support/temp_dir.h"
#include "text/text_catalogue.h"

#ifdef CORVANE_WITH_PDF
#include "app/gui_session.h"
#include "app/report_pdf.h"
#endif

#include <benchmark/benchmark.h>

namespace {

using namespace corvane;

void ReportOfFullConfiguration(benchmark::State& run) {
    testing::TempDir dir;
    testing::writeFullDaliConfiguration(dir / "Plant");
    TextCatalogue texts;
    texts.FillDefaultTexts();
    std::size_t size = 0;
    for (auto _ : run) {
        const std::string html =
            commissioningReportHtml(gatherReport(dir / "Plant", texts, CheckEnvironment{'.'}), texts,
                                    {"2026-12-13T18:00:00+01:00", "1.300"});
        size = html.size();
    }
    run.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK(ReportOfFullConfiguration)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

#ifdef CORVANE_WITH_PDF
void PdfOfFullConfiguration(benchmark::State& run) {
    testing::TempDir dir;
    testing::writeFullDaliConfiguration(dir / "Plant");
    TextCatalogue texts;
    texts.FillDefaultTexts();
    const GuiSession gui;
    std::size_t size = 0;
    for (auto _ : run) {
        const std::string pdf =
            commissioningReportPdf(gatherReport(dir / "Plant", texts, CheckEnvironment{'.'}), texts,
                                   {"2026-12-13T18:00:00+01:00", "1.300"});
        size = pdf.size();
    }
    run.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK(PdfOfFullConfiguration)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
#endif

} // namespace

BENCHMARK_MAIN();
