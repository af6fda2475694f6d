// The preview of an import from a spreadsheet shown over the full KNX table (1024 telegrams, every second one
// changed in the file): the file placed, the result compared and checked, the dialog made, shown and drawn.
// Goal: within 50 ms (median).
#include "app/app_state.h"
#include "common/table/table_editor_window.h"
#include "common/table/table_file.h"
#include "editors/modbus_dmx_knx/knx_access_file.h"
#include "editors/modbus_dmx_knx/knx_access_window.h"
#include "spreadsheet/import_preview_dialog.h"
#include "tests/support/fake_platform.h"
#include "tests/support/temp_dir.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListWidget>

namespace {

using namespace corvane;

// Builds a project in a temporary folder whose KNX access file has every data row, 1 through
// kKnxTelegramRows, filled by telegram(); the members are constructed in declaration order before
// this body runs, so dir's path exists before state takes it.
struct FullConfiguration {
    FullConfiguration() {
        platform.prompts = &prompts;
        state.Texts.FillDefaultTexts();
        state.SoftwareCode = kSoftwareCode;
        state.ProjectName = "Plant";
        state.ProjectDir = dir.path();
        state.Set_Files();
        const TableFileSpec spec = knxAccessFile();
        std::vector<TableGrid> tables = makeTables(spec);
        for (int row = 1; row <= kKnxTelegramRows; ++row)
            tables[0].setRowCells(row, telegram(row, "Telegram " + std::to_string(row)));
        writeTableFile(spec, tables, state.Files.path(ProjectFile::KnxAccess));
    }
    // Every cell but the mnemonic follows from the row: row 300 gives source "1.1.44", group
    // "12/1/46" (300 % 32 = 12, 1 + 300 % 255 = 46) and position "300", so two calls for one row
    // differ only in the last cell.
    static TableRow telegram(int row, const std::string& mnemonic) {
        const std::string source = "1.1." + std::to_string(row % 256);
        const std::string group = std::to_string(row % 32) + "/1/" + std::to_string(1 + row % 255);
        return {"Y",
                source,
                group,
                "Write",
                "Normal",
                "Swap16",
                "N",
                "N",
                "N",
                "Y",
                "Y",
                "1000",
                std::to_string(row % 1499),
                "No",
                "1",
                mnemonic};
    }

    testing::TempDir dir;
    testing::FakePrompts prompts;
    Platform platform;
    AppState state;
};

// Everything before the loop is set up once and not timed: the window opened on the full file, a
// copy of its first grid with every even row renamed, and that copy exported and parsed as CSV.
// Each iteration times only making, showing and drawing the dialog.
void ShowThePreviewOfAFullTable(benchmark::State& run) {
    FullConfiguration config;
    TableEditorWindow window(kKnxAccessEditor, config.state.editorEnvironment(config.platform));
    window.show();
    TableGrid changed = window.document().grid(0);
    // Rows 2, 4, ... up to kKnxTelegramRows, so half the telegrams differ from the file and half
    // match it.
    for (int row = 2; row <= kKnxTelegramRows; row += 2)
        changed.setRowCells(row, FullConfiguration::telegram(row, "Renamed " + std::to_string(row)));
    const CsvText csv =
        parseCsv(exportTableCsv(window.tableSpec(0), changed, config.state.Texts, {';', true}));
    for (auto _ : run) {
        ImportPreviewDialog dialog(
            {window.document(), 0, config.state.Texts, config.state.Texts, window.fileContext().environment},
            csv, &window);
        dialog.show();
        dialog.repaint();
        // An iteration counts only if the preview exists, holds one row per telegram and its
        // problem list has exactly one entry; otherwise the run is reported as an error instead of
        // a time.
        if (!dialog.preview() || dialog.preview()->rows.size() != std::size_t(kKnxTelegramRows) ||
            dialog.findChild<QListWidget*>("LB_Problems")->count() != 1)
            run.SkipWithError("not the preview expected");
    }
}
// Wall-clock milliseconds over five repetitions, with only the aggregates (mean, median,
// deviation) reported, the median being the figure the goal refers to.
BENCHMARK(ShowThePreviewOfAFullTable)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv) {
    // Widgets need a QApplication before any benchmark runs; the offscreen platform is chosen
    // unless the caller already set one, so the run needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
