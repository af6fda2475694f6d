// Saves pictures of a table editor as it helps with its problems, in English and in Italian, into the folder
// given as argument: the KNX window with its problems marked in their cells and counted, the first one's
// message shown (table_problems_<language>.png), and with the find bar open on a text
// (table_find_<language>.png).
#include "app/app_state.h"
#include "common/table/table_editor_window.h"
#include "common/table/table_view.h"
#include "editors/modbus_dmx_knx/knx_access_file.h"
#include "editors/modbus_dmx_knx/knx_access_window.h"
#include "tests/support/fake_platform.h"
#include "tests/support/picture_folder.h"
#include "tests/support/temp_dir.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <string>

using namespace corvane;

namespace {

// Telegrams, three of them with a fault each: a source address, a group address, a position beyond the data.
void writeTelegrams(const AppState& state) {
    const TableFileSpec spec = knxAccessFile();
    std::vector<TableGrid> tables = makeTables(spec);
    const char* mnemonics[] = {"Hall lights", "Stairs", "Temperature", "Blinds up", "Blinds down", "Alarm"};
    for (int row = 1; row <= 6; ++row)
        tables[0].setRowCells(row, {"Y", "1.1." + std::to_string(20 + row), "1/2/" + std::to_string(row),
                                    "Write", "Normal", "None", "N", "N", "N", "Y", "N", "",
                                    std::to_string(row * 2), "No", "2", mnemonics[row - 1]});
    tables[0].setText(2, KxSource, "1.1");
    tables[0].setText(4, KxDestination, "1/2/x");
    tables[0].setText(5, KxPosition, "1600");
    writeTableFile(spec, tables, state.Files.path(ProjectFile::KnxAccess));
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const auto output = testing::PictureFolder::fromArguments(argc, argv);
    if (!output) return 2;

    testing::TempDir dir;
    testing::FakePrompts prompts;
    Platform platform;
    platform.prompts = &prompts;
    AppState state;
    state.SoftwareCode = kSoftwareCode;
    state.ProjectName = "Plant";
    state.ProjectDir = dir.path();
    state.Set_Files();
    writeTelegrams(state);

    bool saved = true;
    for (std::string language : {"English", "Italiano"}) {
        state.Texts.InitLanguage(CORVANE_LANGUAGE_DIR, language);
        TableEditorWindow window(kKnxAccessEditor, state.editorEnvironment(platform));
        window.show();
        window.view(0)->setCurrentCell(1, KxSource);
        QTest::keyClick(&window, Qt::Key_F8); // the first problem, its message as the mouse finds it
        TableView* table = window.view(0);
        const QString name = QString::fromStdString(language);
        saved = output->saveWithToolTip(window, *table->viewport(),
                                        table->visualRect(table->currentIndex()).center(),
                                        "table_problems_" + name) &&
                saved;
        window.openFind();
        QTest::keyClicks(window.findChild<QLineEdit*>("E_Find"), "blinds");
        QTest::keyClick(window.findChild<QLineEdit*>("E_Find"), Qt::Key_Return);
        saved = output->save(window, "table_find_" + name) && saved;
        window.reject();
    }
    return saved ? 0 : 1;
}
