// Opening the KNX window on a full file (1024 telegrams) and pressing OK, beside merely reading and writing
// the file. Goal: the first opening, which also makes the window's table, and OK within 50 ms (median). One
// cell edited in the open window, checked again and its marks drawn: within 5 ms. A paste of 1024 x 3 cells,
// kept for undo, and the undo of it: within 50 ms each.
#include "app/app_state.h"
#include "common/table/table_editor_window.h"
#include "common/table/table_file.h"
#include "common/table/table_model.h"
#include "common/table/table_view.h"
#include "editors/modbus_dmx_knx/knx_access_file.h"
#include "editors/modbus_dmx_knx/knx_access_window.h"
#include "tests/support/fake_platform.h"
#include "tests/support/temp_dir.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QPushButton>
#include <QUndoStack>

namespace {

using namespace corvane;

// A configuration whose KNX_SetAccess.xml fills the table with valid, enabled telegrams.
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
        for (int row = 1; row <= kKnxTelegramRows; ++row) {
            const std::string source = "1.1." + std::to_string(row % 256);
            const std::string group = std::to_string(row % 32) + "/1/" + std::to_string(1 + row % 255);
            tables[0].setRowCells(row, {"Y", source, group, "Write", "Normal", "Swap16", "N", "N", "N", "Y",
                                        "Y", "1000", std::to_string(row % 1499), "No", "1",
                                        "Telegram " + std::to_string(row)});
        }
        writeTableFile(spec, tables, path());
    }
    const std::filesystem::path& path() const { return state.Files.path(ProjectFile::KnxAccess); }

    testing::TempDir dir;
    testing::FakePrompts prompts;
    Platform platform;
    AppState state;
};

void ReadAndWriteTheFile(benchmark::State& run) {
    FullConfiguration config;
    const TableFileSpec spec = knxAccessFile();
    for (auto _ : run) {
        std::vector<TableGrid> tables;
        loadTableFile(spec, config.path(), tables);
        writeTableFile(spec, tables, config.path());
    }
}
BENCHMARK(ReadAndWriteTheFile)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The first opening after start: the window is made, as at start, and its table on that first showing.
void FirstOpeningAndPressOk(benchmark::State& run) {
    FullConfiguration config;
    for (auto _ : run) {
        TableEditorWindow window(kKnxAccessEditor, config.state.editorEnvironment(config.platform));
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

void LaterOpeningAndPressOk(benchmark::State& run) {
    FullConfiguration config;
    TableEditorWindow window(kKnxAccessEditor, config.state.editorEnvironment(config.platform));
    auto* ok = [&] {
        window.show();
        window.reject();
        return window.findChild<QPushButton*>("Btn_OK");
    }();
    for (auto _ : run) {
        window.show();
        ok->click();
        if (window.result() != QDialog::Accepted || !config.prompts.shown.empty())
            run.SkipWithError("OK refused");
    }
}
BENCHMARK(LaterOpeningAndPressOk)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// A cell typed into and stored: the rows checked again, the count and the table drawn anew. The value goes
// back and forth between a fault and a valid one, so that every second edit marks a cell and the next clears
// it.
void EditOneCellOfTheFullTable(benchmark::State& run) {
    FullConfiguration config;
    TableEditorWindow window(kKnxAccessEditor, config.state.editorEnvironment(config.platform));
    window.show();
    TableModel* model = window.model(0);
    const QModelIndex cell = model->cellIndex(512, KxPosition);
    bool fault = false;
    for (auto _ : run) {
        fault = !fault;
        model->setData(cell, fault ? QStringLiteral("99999") : QStringLiteral("12"), Qt::EditRole);
        window.view(0)->viewport()->repaint();
        if (window.problems().count() != (fault ? 1 : 0)) run.SkipWithError("the mark does not follow");
    }
}
BENCHMARK(EditOneCellOfTheFullTable)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Ctrl+V of 1024 lines of three cells over the poll time, position and bit mode of every telegram.
void pasteBlock(TableEditorWindow& window) {
    window.view(0)->setCurrentCell(1, KxPollTime);
    QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    QApplication::sendEvent(window.view(0), &paste);
}

void PasteAFullBlockWithUndo(benchmark::State& run) {
    FullConfiguration config;
    TableEditorWindow window(kKnxAccessEditor, config.state.editorEnvironment(config.platform));
    window.show();
    QString block;
    for (int row = 1; row <= kKnxTelegramRows; ++row)
        block += QStringLiteral("2000\t7\t3\n");
    QApplication::clipboard()->setText(block);
    for (auto _ : run) {
        pasteBlock(window);
        window.view(0)->viewport()->repaint();
        run.PauseTiming();
        if (window.undoStack()->count() != 1) run.SkipWithError("no step");
        window.undoStack()->undo();
        window.undoStack()->clear();
        run.ResumeTiming();
    }
}
BENCHMARK(PasteAFullBlockWithUndo)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void UndoOfThatPaste(benchmark::State& run) {
    FullConfiguration config;
    TableEditorWindow window(kKnxAccessEditor, config.state.editorEnvironment(config.platform));
    window.show();
    QString block;
    for (int row = 1; row <= kKnxTelegramRows; ++row)
        block += QStringLiteral("2000\t7\t3\n");
    QApplication::clipboard()->setText(block);
    for (auto _ : run) {
        run.PauseTiming();
        pasteBlock(window);
        run.ResumeTiming();
        window.undoStack()->undo();
        window.view(0)->viewport()->repaint();
        run.PauseTiming();
        if (window.changed()) run.SkipWithError("the undo left a change");
        window.undoStack()->clear();
        run.ResumeTiming();
    }
}
BENCHMARK(UndoOfThatPaste)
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
