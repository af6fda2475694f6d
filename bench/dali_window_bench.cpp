// Opening the DALI Access window on full tables (64 channels, 256 rules, 250 functions) and pressing OK,
// beside merely parsing and writing its two files. Goal: open + OK within 50 ms (median), a later
// opening and the first, which also makes the window and its tables.
#include "dali/dali_access_file.h"
#include "dali/dali_access_window.h"
#include "tests/dali/dali_window_fixture.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>

namespace {

using namespace corvane;

struct FullConfiguration : testing::DaliWindowFixture {
    FullConfiguration() {
        DaliChannelTable channels;
        for (DaliChannel& channel : channels)
            channel.enabled = true;
        writeDaliAccessFile(channels, state.Files.path(ProjectFile::DaliAccess));
        testing::writeFullTables(state, kFunctionCapacity, kRuleCapacity);
    }
};

void ParseAndWriteBothFiles(benchmark::State& run) {
    FullConfiguration config;
    for (auto _ : run) {
        auto channels = readDaliAccessFile(config.state.Files.path(ProjectFile::DaliAccess));
        auto tables = readDali2AccessFile(config.state.Files.path(ProjectFile::Dali2Access));
        writeDaliAccessFile(*channels, config.state.Files.path(ProjectFile::DaliAccess));
        writeDali2AccessFile(*tables, config.state.Files.path(ProjectFile::Dali2Access));
    }
}
BENCHMARK(ParseAndWriteBothFiles)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void OpenWindowAndPressOk(benchmark::State& run) {
    FullConfiguration config;
    TFDALI_Access window(kDaliAccessEditor, config.state.editorEnvironment(config.platform));
    for (auto _ : run) {
        window.show(); // the first showing makes the buttons
        window.findChild<QPushButton*>("Btn_OK")->click();
        if (window.result() != QDialog::Accepted || !config.prompts.shown.empty())
            run.SkipWithError("OK refused");
    }
}
BENCHMARK(OpenWindowAndPressOk)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The first opening after start: the window is made, as at start, and its tables on that first showing.
void FirstOpeningAndPressOk(benchmark::State& run) {
    FullConfiguration config;
    for (auto _ : run) {
        TFDALI_Access window(kDaliAccessEditor, config.state.editorEnvironment(config.platform));
        window.show();
        window.findChild<QPushButton*>("Btn_OK")->click();
        if (window.result() != QDialog::Accepted || !config.prompts.shown.empty())
            run.SkipWithError("OK refused");
    }
}
BENCHMARK(FirstOpeningAndPressOk)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
