// Every table editor of the window registry, offscreen, opened from its main-window button over the golden
// files of tests/table_files: the tables it shows are those its declaration makes, every model of the window
// keeps Qt's model invariants while the window loads, edits a cell, inserts and deletes a row and undoes,
// and Cancel writes nothing.
#include "app/window_registry.h"
#include "common/table/table_editor_window.h"
#include "common/table/table_model.h"
#include "tests/support/configuration_windows.h"

#include <QAbstractItemModel>
#include <QAbstractItemModelTester>
#include <QPushButton>
#include <QTest>
#include <QUndoStack>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace corvane;
namespace fs = std::filesystem;

Q_DECLARE_METATYPE(const corvane::WindowRow*)

namespace {

const fs::path kCases = CORVANE_TABLE_FILES_CASES;

// Every file of a folder and its bytes.
std::map<std::string, std::string> folderBytes(const fs::path& folder) {
    std::map<std::string, std::string> bytes;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            bytes[entry.path().lexically_relative(folder).string()] = testing::readFile(entry.path());
    return bytes;
}

// The golden case's files of every table file, beside each other in the configuration.
void layOutGoldenFiles(const testing::ConfigurationWindows& f) {
    for (const fs::directory_entry& file : fs::directory_iterator(kCases)) {
        const fs::path golden = file.path() / "golden";
        if (!fs::is_directory(golden)) continue;
        for (const fs::directory_entry& entry : fs::directory_iterator(golden)) {
            const std::string name = entry.path().filename().string();
            if (name == "expected.xml" || name == "problems.txt") continue;
            const fs::path to =
                f.project() / (name == "input.xml" ? file.path().filename().string() + ".xml" : name);
            fs::copy_file(entry.path(), to, fs::copy_options::overwrite_existing);
        }
    }
}

// The first cell of a table that takes a typed text, on row 1.
int firstTextColumn(const TableModel& model) {
    for (int col = 1; col < model.columnCount(); ++col)
        if (model.flags(model.cellIndex(1, col)) & Qt::ItemIsEditable) return col;
    return -1;
}

} // namespace

class EditorWindowsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testing::ConfigurationWindows> f;

    TableEditorWindow* window(const WindowRow& row) {
        return f->main().findChild<TableEditorWindow*>(row.name());
    }
    static QPushButton* button(QDialog* window, EditorButtonRole role, const WindowRow& row) {
        return window->findChild<QPushButton*>(row.editor->buttons[role].name);
    }

    // Opens an editor as the user does: from its main-window button, or where no button opens it (a window
    // reached from another), by itself. Returns the windows that opened.
    QStringList open(const WindowRow& row, std::function<void(QDialog*)> act = {}) {
        if (row.buttonName()) return f->press(row.buttonName(), std::move(act));
        testing::ModalWatch watch(std::move(act));
        window(row)->exec();
        return watch.opened;
    }

    // What each table shows is what its declaration makes of the configuration: rows, columns, the title of
    // the first column after the row number.
    void showsItsDeclaration(TableEditorWindow* editor, const WindowRow& row) {
        for (int table = 0; table < editor->tableCount(); ++table) {
            const auto [file, index] = editor->document().place(table);
            const TableSpec declared =
                row.editor->files[static_cast<std::size_t>(file)](editor->fileContext())
                    .tables[static_cast<std::size_t>(index)];
            const TableModel* model = editor->model(table);
            QCOMPARE(model->rowCount(), declared.dataRows);
            QCOMPARE(model->columnCount(), static_cast<int>(declared.columns.size()));
            const ColumnSpec& first = declared.columns.at(1);
            QCOMPARE(model->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString().toStdString(),
                     first.headerIndex >= 0 ? f->state->Texts[first.headerIndex] : first.headerText);
        }
    }

    // The edits of a user: a cell typed, a row inserted and one deleted, each undone.
    void editAndUndo(TableEditorWindow* editor, const WindowRow& row) {
        const int table = editor->activeTable();
        TableModel* model = editor->model(table);
        const int col = firstTextColumn(*model);
        QVERIFY2(col > 0, row.name());
        QVERIFY(model->setData(model->cellIndex(2, col), QStringLiteral("7"), Qt::EditRole));
        // A table without row commands (its rows are fixed) has no Insert and Delete Row.
        if (QPushButton* insert = button(editor, InsertRowButton, row); insert && insert->isVisible()) {
            insert->click();
            button(editor, DeleteRowButton, row)->click();
        }
        QVERIFY(editor->changed());
        while (editor->undoStack()->canUndo())
            editor->undoStack()->undo();
        QVERIFY2(!editor->changed(), row.name());
    }

  private slots:
    void initTestCase() {
        f = std::make_unique<testing::ConfigurationWindows>();
        layOutGoldenFiles(*f);
        // Every editor shown once, so that its models exist before the testers watch them.
        for (const WindowRow& row : windowRegistry())
            if (row.editor) open(row);
    }
    void init() { f->prompts.shown.clear(); }
    void cleanupTestCase() { f.reset(); }

    void everyEditorFromItsButton_data() {
        QTest::addColumn<const WindowRow*>("row");
        for (const WindowRow& row : windowRegistry())
            if (row.editor) QTest::newRow(row.name()) << &row;
    }
    void everyEditorFromItsButton() {
        QFETCH(const WindowRow*, row);
        TableEditorWindow* editor = window(*row);
        QVERIFY(editor);
        std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;
        for (QAbstractItemModel* model : editor->findChildren<QAbstractItemModel*>())
            testers.push_back(std::make_unique<QAbstractItemModelTester>(
                model, QAbstractItemModelTester::FailureReportingMode::QtTest));
        const auto before = folderBytes(f->project());
        QDialog* seen = nullptr;
        const QStringList opened = open(*row, [&](QDialog* shown) {
            seen = shown;
            if (shown == editor) {
                showsItsDeclaration(editor, *row);
                editAndUndo(editor, *row);
                TableModel* model = editor->model(editor->activeTable());
                model->setData(model->cellIndex(1, firstTextColumn(*model)), QStringLiteral("8"),
                               Qt::EditRole);
            }
            button(shown, CancelButton, *row)->click(); // asks, and its Yes discards the change
            if (shown->isVisible()) shown->reject();
        });
        QCOMPARE(seen, static_cast<QDialog*>(editor));
        QCOMPARE(opened, QStringList{row->name()});
        // The golden files load without a warning; the questions asked are those of Delete Row and Cancel.
        std::string prompts;
        int questions = 0;
        for (const auto& prompt : f->prompts.shown) {
            prompts += prompt.kind + ": " + prompt.text + "\n";
            questions += prompt.kind == "confirm";
        }
        QVERIFY2(questions <= 2 && prompts.find("warning") == std::string::npos, prompts.c_str());
        QVERIFY(!editor->isVisible());
        QVERIFY(folderBytes(f->project()) == before);
    }
};

QTEST_MAIN(EditorWindowsTest)
#include "editor_windows_test.moc"
