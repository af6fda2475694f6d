// The DALI window on a real display, for tests/dali/dali_window_on_display.sh to drive as a person does: it
// opens on the functions page of a configuration in the folder given, prints where the cells (with their row
// and column) and OK lie on the screen and the current cell once the window has the focus, then every move of
// the current cell and every changed cell (so that the script waits for what it did instead of sleeping), and
// ends when the window closes, printing how it closed and every message it showed.
#include "common/table/table_model.h"
#include "common/table/table_view.h"
#include "dali/dali_access_window.h"
#include "tests/dali/dali_window_fixture.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QTimer>

#include <iostream>

using namespace corvane;

namespace {

// A function table the script changes: row 1 becomes a valid "Dim Down" row when its function is typed.
void writeFunctions(const AppState& state) {
    Dali2Access tables;
    tables.functions.push_back({"Set Out", "No Condition", "12,5", "DALI Group 3", "", "0", "Dim & wait"});
    for (int n = 2; n <= 3; ++n)
        tables.functions.push_back(testing::sampleFunction(n));
    writeDali2AccessFile(tables, state.Files.path(ProjectFile::Dali2Access));
}

void printPlaces(TFDALI_Access& window) {
    TableView* functions = window.view(TFDALI_Access::FunctionTable);
    auto print = [&](const char* name, int row, int col) {
        const QRect cell = functions->visualRect(functions->tableModel()->cellIndex(row, col));
        const QPoint at = functions->viewport()->mapToGlobal(cell.center());
        std::cout << name << ' ' << at.x() << ' ' << at.y() << ' ' << row << ' ' << col << '\n';
    };
    print("function1", 1, 1 + FnFunction);
    print("brightness2", 2, 1 + FnBrightness);
    print("mnemonic2", 2, 1 + FnMnemonic);
    print("mnemonic3", 3, 1 + FnMnemonic);
    const QModelIndex current = functions->currentIndex();
    std::cout << "current " << current.row() + 1 << ' ' << current.column() << '\n';
    auto* ok = window.findChild<QPushButton*>("Btn_OK");
    const QPoint at = ok->mapToGlobal(ok->rect().center());
    std::cout << "ok " << at.x() << ' ' << at.y() << std::endl; // the script waits for this line
}

// "current ROW COLUMN" when the current cell moves, "cell ROW COLUMN TEXT" when a cell changes.
void printChanges(TableView& view) {
    QObject::connect(view.selectionModel(), &QItemSelectionModel::currentChanged, &view,
                     [](const QModelIndex& at) {
                         std::cout << "current " << at.row() + 1 << ' ' << at.column() << std::endl;
                     });
    QObject::connect(view.model(), &QAbstractItemModel::dataChanged, &view,
                     [&view](const QModelIndex& from, const QModelIndex& to) {
                         for (int row = from.row(); row <= to.row(); ++row)
                             for (int col = from.column(); col <= to.column(); ++col)
                                 std::cout << "cell " << row + 1 << ' ' << col << ' '
                                           << view.model()->index(row, col).data().toString().toStdString()
                                           << '\n';
                         std::cout.flush();
                     });
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc < 2) return 2;
    testing::DaliWindowFixture fixture; // its own folder; the file goes where the script reads it
    fixture.state.ProjectDir = argv[1];
    fixture.state.Set_Files();
    writeFunctions(fixture.state);
    TFDALI_Access window(kDaliAccessEditor, fixture.state.editorEnvironment(fixture.platform));
    window.show();
    window.setCurrentPage(2);
    window.raise();
    window.activateWindow();
    printChanges(*window.view(TFDALI_Access::FunctionTable));
    QTimer waitForFocus; // the places are final once the window manager has placed and focused the window
    QObject::connect(&waitForFocus, &QTimer::timeout, &window, [&] {
        if (!window.isActiveWindow()) return;
        waitForFocus.stop();
        printPlaces(window);
    });
    waitForFocus.start(20);
    QObject::connect(&window, &QDialog::finished, &application, &QApplication::quit);
    application.exec();
    std::cout << (window.result() == QDialog::Accepted ? "accepted" : "rejected") << '\n';
    for (const auto& shown : fixture.prompts.shown)
        std::cout << shown.kind << ": " << shown.text << '\n';
    std::cout << "path " << fixture.state.Files.path(ProjectFile::Dali2Access).string() << '\n';
    return 0;
}
