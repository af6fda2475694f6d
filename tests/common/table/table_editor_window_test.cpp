// The generic editor window on a table file declared in the tests only: loading, row commands with their copy
// flags, OK refused and OK writing, Cancel, the questions before data is lost, the keyboard and the
// clipboard.
#include "common/table/table_editor_window.h"

#include "common/table/find_bar.h"
#include "common/table/table_model.h"
#include "common/table/table_view.h"
#include "tests/common/table/test_table_file.h"
#include "tests/support/fake_platform.h"
#include "tests/support/numbered_texts.h"
#include "tests/support/temp_dir.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QUndoStack>

#include <filesystem>
#include <functional>
#include <memory>

using namespace corvane;
namespace fs = std::filesystem;

namespace {

// The test file, its names' uniqueness told as a pair of rows, as the editors' duplicate checks tell it.
TableFileSpec declareTestFile(const TableFileContext&) {
    // Extends the shared test spec with a file-wide check. Each Name in column 2 of the inputs
    // table, up to extent(2), is compared with every earlier row. Each duplicate yields one
    // problem on the later row, with pair naming the earlier one. For example, if rows 1 and 3
    // both hold "in1", the result is table 0, row 3, column 2, pair 1.
    TableFileSpec spec = testing::testTableFile();
    spec.fileWideChecks = {[](const std::vector<TableGrid>& tables, const TextSource& texts) {
        std::vector<RowProblem> problems;
        const TableGrid& inputs = tables[0];
        for (int row = 1; row <= inputs.extent(2); ++row)
            for (int earlier = 1; earlier < row; ++earlier)
                if (inputs.text(row, 2) == inputs.text(earlier, 2))
                    problems.push_back({.table = 0,
                                        .row = row,
                                        .message = texts[testing::kNamesUnique],
                                        .text = testing::kNamesUnique,
                                        .column = 2,
                                        .pair = earlier});
        return problems;
    }};
    // Modes with blanks in them and one numbered as a function is.
    const std::vector<std::string> modes{"A", "B", "Dim Up", "Dim Down", "19 - Mode 19"};
    // The column's list and the rule in checks[0].rules[1] are given the same entries, so every
    // value the editor lets a user pick also passes OK.
    spec.tables[0].columns[4].values = modes;
    spec.tables[0].checks[0].rules[1] = oneOf(4, modes, testing::kModeList);
    return spec;
}

// The bottom button bar is laid out from clientHeight: the first test expects Paste Row at y = 337
// - 34. Each page pairs an object name with a table index, and the delete question is followed by
// the row number, as in "Delete row 1".
const EditorDeclaration kDeclaration{
    .objectName = "TFTestEditor",
    .caption = fixedText("Test Editor"),
    .description = fixedText("Two tables"),
    .clientWidth = 900,
    .clientHeight = 337,
    .resizable = true,
    .files = {declareTestFile},
    .pages = {{"TS_Inputs", fixedText("Inputs"), 0}, {"TS_Outputs", fixedText("Outputs"), 1}},
    .buttons = standardButtons(fixedText("OK"), fixedText("Cancel"), fixedText("Delete Row"),
                               fixedText("Insert Row"), fixedText("Copy Row"), fixedText("Paste Row")),
    .extraButtons = {{"Btn_Reset", 6, fixedText("Reset")}},
    .deleteQuestion = fixedText("Delete row "),
};

// The hooks a window may have: a pick that fills another cell of its row, a header menu that fills a
// column, a button that resets a table.
class TestEditor : public TableEditorWindow {
  public:
    TestEditor(const EditorEnvironment& environment) : TableEditorWindow(kDeclaration, environment) {}

  protected:
    // A pick in column 4 of the inputs table writes column 5 of the same row: "y" for B, "x" for
    // anything else. Refreshing just that row shows the hook's write, and the undo test expects
    // the pick and its fill to form a single step.
    void listPicked(int table, int row, int col, const std::string& text) override {
        if (table != 0 || col != 4) return;
        grid(0).setText(row, 5, text == "B" ? "y" : "x");
        refreshTable(0, row, row);
    }
    // Only the Mode column header of the inputs table gets an entry; its fill writes B into rows 1
    // and 2 only and then refreshes the whole table.
    std::vector<HeaderMenuEntry> headerMenuEntries(int table, int col) override {
        if (table != 0 || col != 4) return {};
        return {{"Fill with B", [this] {
                     for (int row = 1; row <= 2; ++row)
                         grid(0).setText(row, 4, "B");
                     refreshTable(0);
                 }}};
    }
    // Every extra button, whatever its name, empties the outputs table; Btn_Reset is the only one
    // declared.
    void extraButtonClicked(const std::string&) override {
        grid(1).clear();
        refreshTable(1);
    }
};

// Two input rows and one output row, all passing every check and with unique names; tests that
// need a clean, unchanged start write this file.
const char* kValidFile =
    "<Test_File><Inputs><row Name=\"in1\" Port=\"1\" Mode=\"A\"/><row Name=\"in2\" Port=\"2\" "
    "Mode=\"B\"/></Inputs><Outputs><row Id=\"o1\" Address=\"10.0.0.1\" Knx=\"1.1.1\" "
    "Oid=\"1.3\" Bytes=\"1,2\"/></Outputs></Test_File>";

} // namespace

class TableEditorWindowTest : public QObject {
    Q_OBJECT
  private:
    // Held by pointer so that init can give each test a fresh, empty folder.
    std::unique_ptr<testing::TempDir> dir;
    testing::NumberedTexts texts;
    std::string softwareCode = "QS51207";
    // Records each prompt shown, and answers questions from answers in order, one answer per
    // question.
    testing::FakePrompts prompts;
    Platform platform;
    TableOptions options;
    SharedRowClipboard clipboard;
    ProjectFileSet files;
    // Made anew in init and destroyed in cleanup, so no test sees an earlier test's grids, undo
    // history or page.
    std::unique_ptr<TestEditor> window;

    // The full path of the test file in the current folder; tests write the file through dir under
    // this file name.
    fs::path path() const { return files.path(ProjectFile::ModbusTcpMasterAccess); }
    TableGrid& grid(int table) { return window->grid(table); }
    QPushButton* button(const char* name) { return window->findChild<QPushButton*>(name); }
    TableView* view(int table) { return window->view(table); }
    // Waits until the window is exposed, because controls and grids are made on showing and the
    // key and mouse tests need a visible view.
    void open() {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    void select(int table, int row, int col) {
        window->setCurrentPage(table);
        view(table)->setCurrentCell(row, col);
    }
    // Types into a cell as a person does: the first key opens the cell's editor, the others go to it, Return
    // stores the text.
    void type(int table, int row, int col, const QString& text) {
        select(table, row, col);
        view(table)->setFocus();
        QTest::keyClicks(view(table), text.left(1));
        QWidget* editor = window->focusWidget();
        QVERIFY(editor != view(table));
        QTest::keyClicks(editor, text.mid(1));
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents(); // the delegate stores the text after the editor had the key
    }
    // An empty string means the cell carries no problem mark.
    QString problemAt(int table, int row, int col) {
        return window->model(table)->cellIndex(row, col).data(TableModel::ProblemRole).toString();
    }
    // A hidden label reads as an empty string, so "no problems" compares equal to QString()
    // whatever text the hidden label keeps.
    QString problemCount() {
        auto* line = window->findChild<QLabel*>("L_Problems");
        return line->isVisibleTo(window.get()) ? line->text() : QString();
    }
    // A key to what has the keyboard: an open list, else the focused control of the window.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* popup = QApplication::activePopupWidget();
        // A popup's focused child gets the key first, then the popup itself, and only then the
        // window's focused control, so Escape reaches an open list before its editor.
        QWidget* target =
            popup ? (popup->focusWidget() ? popup->focusWidget() : popup) : window->focusWidget();
        QTest::keyClick(target, key, modifiers);
    }
    void click(int table, int row, int col, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // Clicks the centre of the cell's rectangle in viewport coordinates, so a Shift or Ctrl
        // modifier acts on the view as a user's click would.
        const QModelIndex index = window->model(table)->cellIndex(row, col);
        QTest::mouseClick(view(table)->viewport(), Qt::LeftButton, modifiers,
                          view(table)->visualRect(index).center());
    }
    QString systemClipboard() { return QGuiApplication::clipboard()->text(); }
    // Reports the current cell of the active table as table, table row and column, which the F8,
    // Tab and find tests compare with expected places.
    CellPlace current() {
        const int table = window->activeTable();
        const QModelIndex index = view(table)->currentIndex();
        return {table, TableModel::tableRow(index), index.column()};
    }

  private slots:
    void init() {
        // Runs before each test: fresh folder and file set, cleared answers and prompt history,
        // and an empty row clipboard. The prompts are attached to the platform before the window
        // is made, so every question goes through them.
        dir = std::make_unique<testing::TempDir>();
        files = ProjectFileSet::inside(dir->path());
        platform.prompts = &prompts;
        prompts.shown.clear();
        prompts.answers.clear();
        clipboard = {};
        window = std::make_unique<TestEditor>(
            EditorEnvironment{{texts, softwareCode, platform}, options, clipboard, files});
    }
    void cleanup() { window.reset(); }

    void controlsAreMadeOnTheFirstShowing() {
        // Before the first showing no buttons exist, but the caption is already set.
        QVERIFY(!button("Btn_OK"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Test Editor"));
        open();
        QVERIFY(button("Btn_OK"));
        QCOMPARE(window->findChild<QTabWidget*>("PageControl1")->count(), 2);
        QVERIFY(window->findChild<TableView*>("Grid_Inputs"));
        // Paste Row sits 34 pixels above the bottom of the 337-pixel client area; after a resize
        // to 400 pixels high, OK moves to 366.
        QCOMPARE(button("Btn_PasteRow")->geometry(), QRect(606, 337 - 34, 110, 28));
        window->resize(1000, 400); // the bar follows the bottom edge
        QCOMPARE(button("Btn_OK")->y(), 400 - 34);
    }

    void modelsPassTheTester() {
        dir->write(path().filename().string(), kValidFile);
        open();
        for (int table = 0; table < 2; ++table) {
            QAbstractItemModelTester tester(window->model(table),
                                            QAbstractItemModelTester::FailureReportingMode::QtTest);
            // The tester follows each model while a cell changes through setData. The window is
            // then rejected and opened again, because a new showing remakes the grids and table 1
            // is tested on its own fresh model.
            window->model(table)->setData(window->model(table)->cellIndex(2, 2), QStringLiteral("x"),
                                          Qt::EditRole);
            window->reject();
            open(); // a new showing remakes the grids
        }
    }

    void loadsWithAbsentAttributesAndEveryShowingStartsOver() {
        dir->write(path().filename().string(),
                   "<Test_File><Inputs><row Name=\"a\"/></Inputs><Outputs/></Test_File>");
        open();
        // Attributes absent from a row load as the column defaults: column 1 gets "Y", column 5
        // gets "x", and the rest stay empty.
        QCOMPARE(grid(0).rowCells(1), (TableRow{"Y", "a", "", "", "x", ""}));
        grid(0).setText(2, 2, "typed");
        // The typed text makes the window changed, so Cancel asks; the answer true lets it close,
        // and the next showing reloads the file without the typed text.
        prompts.answers = {true};
        button("Btn_Cancel")->click();
        open();
        QCOMPARE(grid(0).text(2, 2), std::string(""));
    }

    void aFileThatCannotBeLoadedKeepsTheWindowClosed() {
        dir->write(path().filename().string(), "<Test_File><Inputs/></Test_File>");
        // exec returns Rejected without ever showing the window; one prompt names the missing
        // element, and the file on disk is left as it was.
        QCOMPARE(window->exec(), int(QDialog::Rejected));
        QVERIFY(!window->isVisible());
        QCOMPARE(prompts.shown.size(), std::size_t(1));
        QVERIFY(prompts.lastText().find("has no \"Outputs\" element") != std::string::npos);
        QCOMPARE(testing::readFile(path()), std::string("<Test_File><Inputs/></Test_File>"));
    }

    void rowsBeyondATableAreToldOnceOnOpening() {
        std::string rows;
        for (int i = 1; i <= 8; ++i)
            rows += "<row Name=\"n" + std::to_string(i) + "\"/>";
        dir->write(path().filename().string(),
                   "<Test_File><Inputs>" + rows + "</Inputs><Outputs/></Test_File>");
        open();
        // Eight rows for a table of six give a single warning prompt, its text prefixed with the
        // file name.
        QCOMPARE(prompts.shown.size(), std::size_t(1));
        QCOMPARE(prompts.shown[0].kind, std::string("warning"));
        QCOMPARE(prompts.lastText(), std::string("ModbusTCPM_SetAccess.xml: <903>"));
    }

    void rowCommandsActOnThePageShownWithItsCopyFlag() {
        dir->write(path().filename().string(), kValidFile);
        open();
        select(0, 1, 2);
        button("Btn_CopyRow")->click();
        select(1, 2, 2);
        // Row copies carry the table they came from, so a copy from the inputs table cannot be
        // pasted into the outputs table.
        button("Btn_PasteRow")->click(); // the copy was made in the other table
        QCOMPARE(prompts.lastText(), std::string("<902>"));
        select(0, 3, 2);
        button("Btn_PasteRow")->click();
        QCOMPARE(grid(0).text(3, 2), std::string("in1"));

        select(1, 1, 2);
        // A new Copy Row replaces the earlier copy, so the inputs table can no longer paste the
        // row it copied.
        button("Btn_CopyRow")->click(); // forgets the copy of the other table
        select(0, 4, 2);
        button("Btn_PasteRow")->click();
        QCOMPARE(prompts.lastText(), std::string("<902>"));

        select(0, 1, 2);
        // The first Delete Row is refused with false and row 1 stays; the second is confirmed with
        // true, so in2 moves up into row 1.
        prompts.answers = {false, true};
        button("Btn_DelRow")->click();
        QCOMPARE(prompts.lastText(), std::string("Delete row 1"));
        QCOMPARE(grid(0).text(1, 2), std::string("in1"));
        button("Btn_DelRow")->click();
        QCOMPARE(grid(0).text(1, 2), std::string("in2"));
        QVERIFY(grid(0).readOnly(6, 2)); // the check-box family marks its emptied last row

        select(0, 1, 2);
        button("Btn_InsRow")->click();
        QCOMPARE(grid(0).rowCells(1), (TableRow{"Y", "", "", "", "", ""})); // tickFirst
        select(1, 1, 2);
        // Insert Row in the outputs table leaves an empty row 1 and pushes o1 down to row 2.
        button("Btn_InsRow")->click();
        QCOMPARE(grid(1).text(1, 1), std::string(""));
        QCOMPARE(grid(1).text(2, 1), std::string("o1"));
    }

    void okShowsTheFirstProblemAndWritesNothing() {
        open();
        // Both tables get a bad value, yet only the inputs table's Port appears, because OK shows
        // only the first problem and table 0 is checked before table 1.
        grid(1).setRowCells(1, {"slow", "1.2.3", "", "", "", "", "", ""});
        grid(0).setRowCells(1, {"Y", "a", "99999", "A", "", ""});
        button("Btn_OK")->click();
        QCOMPARE(prompts.lastText(), std::string("<1>1<2>65535<20>"));
        QVERIFY(window->isVisible());
        // Nothing was loaded from disk, and a refused OK still writes no file.
        QVERIFY(!fs::exists(path()));
    }

    void okWritesTheFileAndCloses() {
        dir->write(path().filename().string(), kValidFile);
        open();
        grid(0).setText(2, 3, "22");
        button("Btn_OK")->click();
        QCOMPARE(window->result(), int(QDialog::Accepted));
        QVERIFY(prompts.shown.empty());
        // The save writes every column's attribute in column order, including those the file left
        // out, and appends the version comment at the end; no prompt comes before it.
        QCOMPARE(
            testing::readFile(path()),
            std::string(
                "<Test_File><Inputs><row En=\"Y\" Name=\"in1\" Port=\"1\" Mode=\"A\" Kind=\"x\" Note=\"-\"/>"
                "<row En=\"Y\" Name=\"in2\" Port=\"22\" Mode=\"B\" Kind=\"x\" Note=\"-\"/></Inputs>"
                "<Outputs><row Id=\"o1\" Address=\"10.0.0.1\" Target=\"\" Knx=\"1.1.1\" Oid=\"1.3\" "
                "Bytes=\"1,2\" Timer=\"\" Time=\"\"/></Outputs></Test_File><!--SW_VERSION = 9.9-->"));
    }

    void rowsBelowAGapAreNamedBeforeOkDropsThem() {
        dir->write(path().filename().string(), kValidFile);
        open();
        // Row 3 is empty and row 4 gets a key, so row 4 lies below the first blank key and a save
        // would drop it.
        grid(0).setRowCells(4, {"Y", "lost", "4", "A", "x", ""});
        // Answering false to the question keeps the window open and the file unchanged; answering
        // true below accepts, and the saved file lacks the row.
        prompts.answers = {false};
        button("Btn_OK")->click();
        QCOMPARE(prompts.lastText(), std::string("<1801>")); // the page, row 4 and the key column fill it
        QVERIFY(window->isVisible());
        QCOMPARE(testing::readFile(path()), std::string(kValidFile));
        prompts.answers = {true};
        button("Btn_OK")->click();
        QCOMPARE(window->result(), int(QDialog::Accepted));
        QVERIFY(testing::readFile(path()).find("lost") == std::string::npos);
    }

    void insertRowAsksBeforePushingOutTheLastRow() {
        open();
        window->setCurrentPage(1);
        // Row 4 is the outputs table's last row, since an insert above it pushes it out.
        grid(1).setRowCells(4, {"last", "1.1.1.1", "", "", "", "", "", ""});
        select(1, 1, 1);
        // A refused question keeps the last row; a confirmed one inserts and empties row 4.
        prompts.answers = {false};
        button("Btn_InsRow")->click();
        QCOMPARE(prompts.lastText(), std::string("<911>"));
        QCOMPARE(grid(1).text(4, 1), std::string("last"));
        prompts.answers = {true};
        button("Btn_InsRow")->click();
        QCOMPARE(grid(1).text(4, 1), std::string(""));
    }

    void cancelAsksOnlyWhenSomethingChangedAndNeverWrites() {
        dir->write(path().filename().string(), kValidFile);
        open();
        // An unchanged window closes on Cancel without asking.
        button("Btn_Cancel")->click();
        QVERIFY(prompts.shown.empty());
        QCOMPARE(window->result(), int(QDialog::Rejected));

        open();
        grid(0).setText(1, 2, "changed");
        prompts.answers = {false};
        // Escape takes the same path as Cancel: with a change it asks, and false keeps the window
        // open.
        QTest::keyClick(window.get(), Qt::Key_Escape);
        QCOMPARE(prompts.lastText(), std::string("<424>"));
        QVERIFY(window->isVisible());
        prompts.answers = {true};
        // The close box asks too; after true the window closes, and the file still holds what was
        // loaded.
        window->close(); // the close box
        QVERIFY(!window->isVisible());
        QCOMPARE(testing::readFile(path()), std::string(kValidFile));
    }

    void deleteCopyAndPasteLikeASpreadsheet() {
        dir->write(path().filename().string(), kValidFile);
        open();
        select(0, 1, 2);
        TableView* inputs = view(0);
        inputs->selectionModel()->select(
            QItemSelection(window->model(0)->cellIndex(1, 2), window->model(0)->cellIndex(2, 4)),
            QItemSelectionModel::ClearAndSelect);
        // Copies the selection of rows 1 to 2 and columns 2 to 4 as tab-separated lines, each
        // ending in a newline.
        QTest::keyClick(inputs, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("in1\t1\tA\nin2\t2\tB\n"));

        // Pasted lines may end in CR LF; each line fills one row starting at the current cell.
        QGuiApplication::clipboard()->setText(QStringLiteral("p1\t7\tC\r\np2\t8\tB\r\n"));
        inputs->setCurrentCell(3, 2);
        QTest::keyClick(inputs, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(grid(0).rowCells(3), (TableRow{"Y", "p1", "7", "", "", ""})); // "C" is no entry of the list
        QCOMPARE(grid(0).rowCells(4), (TableRow{"Y", "p2", "8", "B", "", ""}));
        QCOMPARE(prompts.lastText(), std::string("<913>")); // one value left out

        // Row 6 is the last row, so two pasted lines do not fit and the whole paste is refused
        // with nothing written.
        inputs->setCurrentCell(6, 2);
        QTest::keyClick(inputs, Qt::Key_V, Qt::ControlModifier); // two lines from the last row: refused
        QCOMPARE(prompts.lastText(), std::string("<912>"));
        QCOMPARE(grid(0).text(6, 2), std::string(""));

        inputs->selectionModel()->select(window->model(0)->cellIndex(3, 2),
                                         QItemSelectionModel::ClearAndSelect);
        QTest::keyClick(inputs, Qt::Key_Delete);
        QCOMPARE(grid(0).text(3, 2), std::string(""));

        // A text longer than the cell holds (no declared maximum: 255 characters) is cut, and the cut cells
        // are named; typing stops at the same length.
        QGuiApplication::clipboard()->setText(QString(300, 'x'));
        // The 300 characters are cut to 255, and the prompt names the cut cells; the cell's
        // MaxLengthRole also reports 255, so typing stops at the same length.
        inputs->setCurrentCell(5, 2);
        QTest::keyClick(inputs, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(grid(0).text(5, 2), std::string(255, 'x'));
        QCOMPARE(prompts.lastText(), std::string("<1167>\n<1168>"));
        QCOMPARE(window->model(0)->cellIndex(5, 2).data(TableModel::MaxLengthRole).toInt(), 255);
    }

    // A text a file gave in more characters than its cell takes is named on opening and kept whole when its
    // editor opens and closes; typing stops where it ends.
    void aLongerTextOfTheFileIsToldAndKeptByItsEditor() {
        const std::string name(300, 'n');
        dir->write(path().filename().string(),
                   "<Test_File><Inputs><row Name=\"" + name +
                       "\" Port=\"1\" Mode=\"A\"/></Inputs><Outputs/></Test_File>");
        open();
        QCOMPARE(prompts.shown.size(), std::size_t(1));
        QCOMPARE(prompts.shown[0].kind, std::string("warning"));
        // A Name longer than the cell takes gives one warning on opening, with the file name in
        // front.
        QCOMPARE(prompts.lastText(), std::string("ModbusTCPM_SetAccess.xml: <1354>\n<1355>"));
        select(0, 1, 2);
        view(0)->edit(view(0)->currentIndex());
        auto* editor = qobject_cast<QLineEdit*>(window->focusWidget());
        QVERIFY(editor);
        QCOMPARE(editor->text().size(), 300);
        // The editor's maximum is raised to the text's own 300 characters, so the text is kept
        // whole and End followed by X adds nothing.
        QCOMPARE(editor->maxLength(), 300);
        QTest::keyClick(editor, Qt::Key_End);
        QTest::keyClick(editor, Qt::Key_X); // no room left
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(grid(0).text(1, 2), name);
        // Closing the editor stores the same text, so the window does not count as changed.
        QVERIFY(!window->changed());
    }

    void problemsAreMarkedInTheirCellsAsCellsAreTyped() {
        dir->write(path().filename().string(), kValidFile);
        open();
        QCOMPARE(problemCount(), QString());
        type(0, 1, 3, "70000");
        // The problem appears in the cell's tooltip as well; the Name cell of the same row stays
        // unmarked.
        QCOMPARE(problemAt(0, 1, 3), QStringLiteral("<1>1<2>65535<20>"));
        QCOMPARE(window->model(0)->cellIndex(1, 3).data(Qt::ToolTipRole).toString(), problemAt(0, 1, 3));
        QCOMPARE(problemAt(0, 1, 2), QString());
        // The count label's text differs between one problem here and two problems after the next
        // edit, and the label hides once both are fixed.
        QCOMPARE(problemCount(), QStringLiteral("<1361>"));
        type(1, 1, 2, "10.0.0.300"); // a problem on the other page counts as well
        QCOMPARE(problemAt(1, 1, 2), QStringLiteral("<1>1<5>"));
        QCOMPARE(problemCount(), QStringLiteral("<1360>"));
        type(0, 1, 3, "80");
        type(1, 1, 2, "10.0.0.3");
        QCOMPARE(problemAt(0, 1, 3), QString());
        QCOMPARE(problemAt(1, 1, 2), QString());
        QCOMPARE(problemCount(), QString());
    }

    void rowsEnteringTheContentAndBothRowsOfAPairAreMarked() {
        dir->write(path().filename().string(), kValidFile);
        open();
        // Row 3 has no key yet, so its out-of-range Port is not checked.
        type(0, 3, 3, "-5"); // below the content: no problem yet
        QCOMPARE(problemAt(0, 3, 3), QString());
        // Giving row 3 a key brings it into the content, so its Port is checked. The Name
        // duplicates row 1's, and both rows of the pair get the names-unique mark, while row 2
        // does not.
        type(0, 3, 2, "in1"); // the name brings row 3 into the content, and doubles row 1's
        QCOMPARE(problemAt(0, 3, 3), QStringLiteral("<1>3<2>65535<20>"));
        QCOMPARE(problemAt(0, 1, 2), QStringLiteral("<19>"));
        QCOMPARE(problemAt(0, 3, 2), QStringLiteral("<19>"));
        QCOMPARE(problemAt(0, 2, 2), QString());
        // A distinct name clears the mark from both rows of the pair.
        type(0, 3, 2, "in3");
        QCOMPARE(problemAt(0, 1, 2), QString());
        QCOMPARE(problemAt(0, 3, 2), QString());
    }

    void f8VisitsTheMarkedCellsInOrderAcrossThePages() {
        dir->write(path().filename().string(), kValidFile);
        open();
        type(1, 1, 4, "9.9");   // Knx
        type(0, 2, 3, "x");     // Port
        type(0, 1, 3, "70000"); // Port
        select(0, 1, 1);
        // F8 visits marked cells by table, then row, then column, and wraps from the last back to
        // the first. Each step switches the page and gives the view the focus.
        const CellPlace expected[] = {{0, 1, 3}, {0, 2, 3}, {1, 1, 4}, {0, 1, 3}};
        for (const CellPlace& place : expected) {
            QTest::keyClick(view(window->activeTable()), Qt::Key_F8);
            QCOMPARE(current(), place);
            QCOMPARE(window->currentPage(), place.table);
            QCOMPARE(window->focusWidget(), view(place.table));
        }
        // Shift+F8 goes backwards; from the inputs table's first mark it wraps round to the
        // outputs mark, and then moves on to (0,2,3).
        QTest::keyClick(view(0), Qt::Key_F8, Qt::ShiftModifier); // back round to the last
        QCOMPARE(current(), (CellPlace{1, 1, 4}));
        QTest::keyClick(view(1), Qt::Key_F8, Qt::ShiftModifier);
        QCOMPARE(current(), (CellPlace{0, 2, 3}));
    }

    void okShowsTheErrorBoxThenTheFailingCell() {
        dir->write(path().filename().string(), kValidFile);
        open();
        // Three bytes break the outputs table's byte rule, while the inputs page is shown.
        type(1, 1, 6, "1,2,3");
        select(0, 2, 2);
        button("Btn_OK")->click();
        // The error box comes first; afterwards the window switches to page 1 and places the
        // current cell on the failing one with the view focused, and nothing is written.
        QCOMPARE(prompts.lastText(), std::string("<1>1<15>"));
        QCOMPARE(window->currentPage(), 1);
        QCOMPARE(current(), (CellPlace{1, 1, 6}));
        QCOMPARE(window->focusWidget(), view(1));
        QCOMPARE(testing::readFile(path()), std::string(kValidFile));
    }

    void everyKindOfStepIsUndoneAndRedoneWhole() {
        const struct {
            const char* kind;
            std::function<void()> act;
            QString name;
        } steps[] = {
            {"a typed cell", [&] { type(0, 1, 3, "22"); }, "<1362>"},
            {"a ticked box",
             [&] {
                 select(0, 2, 1);
                 QTest::keyClick(view(0), Qt::Key_Space);
             },
             "<1362>"},
            {"a pick and what its hook fills",
             [&] {
                 type(0, 1, 4, "b");
                 QCOMPARE(grid(0).text(1, 4), std::string("B"));
                 QCOMPARE(grid(0).text(1, 5), std::string("y"));
             },
             "<1362>"},
            {"a paste",
             [&] {
                 QGuiApplication::clipboard()->setText(QStringLiteral("p1\t7\np2\t8\n"));
                 select(0, 2, 2);
                 QTest::keyClick(view(0), Qt::Key_V, Qt::ControlModifier);
             },
             "<1363>"},
            {"a Delete of cells",
             [&] {
                 select(0, 1, 2);
                 view(0)->selectionModel()->select(
                     QItemSelection(window->model(0)->cellIndex(1, 2), window->model(0)->cellIndex(2, 3)),
                     QItemSelectionModel::ClearAndSelect);
                 QTest::keyClick(view(0), Qt::Key_Delete);
             },
             "<1364>"},
            {"Insert Row",
             [&] {
                 select(0, 1, 2);
                 button("Btn_InsRow")->click();
             },
             "Insert Row"},
            {"Delete Row",
             [&] {
                 select(0, 1, 2);
                 prompts.answers = {true};
                 button("Btn_DelRow")->click();
             },
             "Delete Row"},
            {"Paste Row",
             [&] {
                 select(0, 1, 2);
                 button("Btn_CopyRow")->click();
                 select(0, 2, 2);
                 button("Btn_PasteRow")->click();
             },
             "Paste Row"},
            {"a header menu's fill", [&] { window->headerMenu(0, 4)->actions().front()->trigger(); },
             "Fill with B"},
            {"a button's reset", [&] { button("Btn_Reset")->click(); }, "Reset"},
        };
        dir->write(path().filename().string(), kValidFile);
        for (const auto& step : steps) {
            open();
            // Snapshots before and after each step prove that the step changed the document, and
            // that undo and redo restore each state exactly.
            const TableDocument::Snapshot loaded = window->document().snapshot();
            step.act();
            const TableDocument::Snapshot made = window->document().snapshot();
            QVERIFY2(made != loaded, step.kind);
            // Each kind of edit, including a hook's extra write, a paste over several cells or a
            // whole-table reset, must form exactly one undo command, with the text given in the
            // case.
            QCOMPARE(window->undoStack()->count(), 1);
            QCOMPARE(window->undoStack()->undoText(), step.name);
            QTest::keyClick(view(window->activeTable()), Qt::Key_Z, Qt::ControlModifier);
            QVERIFY2(window->document().snapshot() == loaded, step.kind);
            QTest::keyClick(view(window->activeTable()), Qt::Key_Y, Qt::ControlModifier);
            QVERIFY2(window->document().snapshot() == made, step.kind);
            // Ctrl+Shift+Z is also redo, but after the redo above there is nothing left, so the
            // document stays as made.
            QTest::keyClick(view(window->activeTable()), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
            QVERIFY2(window->document().snapshot() == made, step.kind); // nothing more to redo
            QTest::keyClick(view(window->activeTable()), Qt::Key_Z, Qt::ControlModifier);
            prompts.shown.clear();
            // After a final undo the document equals the state it was loaded in, so changed() is
            // false and Cancel asks nothing.
            button("Btn_Cancel")->click(); // back where it was loaded: nothing to ask
            QVERIFY2(prompts.shown.empty(), step.kind);
            QVERIFY(!window->isVisible());
        }
    }

    // Each case starts from the valid file on the inputs page: in1, 1, A and in2, 2, B.
    void keysAndClipboardAsInASpreadsheet() {
        using Cells = std::vector<std::pair<CellPlace, std::string>>;
        const struct {
            const char* habit;
            std::function<void()> keys;
            Cells cells;
            CellPlace current = {-1, 0, 0}; // -1: any
            QString copied = {};            // the system clipboard afterwards, when given
            bool jump = false;              // the Enter-to-next-cell option
        } cases[] = {
            {"a list cell takes typed blanks, Return stores it and moves down",
             [&] { type(0, 1, 4, "Dim Down"); },
             {{{0, 1, 4}, "Dim Down"}},
             {0, 2, 4}},
            {"a typed text finds its entry in any case and without blanks",
             [&] { type(0, 1, 4, " dim up "); },
             {{{0, 1, 4}, "Dim Up"}}},
            {"a bare number finds its numbered entry",
             [&] { type(0, 1, 4, "19"); },
             {{{0, 1, 4}, "19 - Mode 19"}}},
            {"a text the list does not hold is refused",
             [&] { type(0, 1, 4, "Dim Sideways"); },
             {{{0, 1, 4}, "A"}}},
            {"arrows, Home and End in an open list change nothing; Escape keeps the value",
             [&] {
                 select(0, 1, 4);
                 QTest::keyClick(view(0), Qt::Key_F2);
                 // Arrows, End and Home inside the open list must not pick. The first Escape goes
                 // to the list and the second to the editor, and the cell keeps A.
                 for (Qt::Key key :
                      {Qt::Key_Down, Qt::Key_Down, Qt::Key_End, Qt::Key_Home, Qt::Key_Escape, Qt::Key_Escape})
                     press(key);
                 QCoreApplication::processEvents();
             },
             {{{0, 1, 4}, "A"}}},
            {"after a pick, arrows, Home and End in the list opened again change nothing; Escape keeps the "
             "pick",
             [&] {
                 select(0, 1, 4);
                 QTest::keyClick(view(0), Qt::Key_F2);
                 // Return picks B, after which the hook sets column 5 to "y"; the later keys in
                 // the reopened list change nothing.
                 for (Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return, Qt::Key_End, Qt::Key_Up,
                                     Qt::Key_Home, Qt::Key_Escape, Qt::Key_Escape})
                     press(key);
                 QCoreApplication::processEvents();
             },
             {{{0, 1, 4}, "B"}, {{0, 1, 5}, "y"}}},
            {"a list opened by typing changes nothing on arrows; Escape restores the cell",
             [&] {
                 select(0, 2, 4);
                 QTest::keyClicks(view(0), "D");
                 // The first key opens the editor and the rest go into it; arrows in the list this
                 // opens pick nothing, and Escape restores B.
                 QTest::keyClicks(window->focusWidget(), "im");
                 for (Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_End, Qt::Key_Escape, Qt::Key_Escape})
                     press(key);
                 QCoreApplication::processEvents();
             },
             {{{0, 2, 4}, "B"}}},
            {"Escape in a typed cell restores it",
             [&] {
                 select(0, 2, 4);
                 QTest::keyClicks(view(0), "Dim");
                 press(Qt::Key_Escape);
             },
             {{{0, 2, 4}, "B"}}},
            {"Enter stores and moves one cell on with the option",
             [&] { type(0, 1, 3, "5"); },
             {{{0, 1, 3}, "5"}},
             {0, 1, 4},
             {},
             true},
            {"Tab passes over the row number into the next row",
             [&] {
                 select(0, 1, 5);
                 QTest::keyClick(view(0), Qt::Key_Tab);
             },
             {},
             {0, 2, 1}},
            {"Tab in an open editor of the last column stores it and wraps into the next row",
             [&] {
                 select(0, 1, 5);
                 QTest::keyClicks(view(0), "q");
                 press(Qt::Key_Tab);
             },
             {{{0, 1, 5}, "q"}},
             {0, 2, 1}},
            {"Tab in a typed list cell stores its entry and moves one cell",
             [&] {
                 select(0, 1, 4);
                 QTest::keyClicks(view(0), "d");
                 // Typed in lowercase, "dim down" finds its entry, and Tab stores that entry
                 // before moving one column on.
                 QTest::keyClicks(window->focusWidget(), "im down");
                 press(Qt::Key_Tab);
             },
             {{{0, 1, 4}, "Dim Down"}},
             {0, 1, 5}},
            {"Shift+Tab in an open editor of the first column goes back into the row before",
             [&] {
                 select(0, 2, 1);
                 QTest::keyClick(view(0), Qt::Key_F2);
                 // Backtab from the first column, even in an open editor, moves to the last column
                 // of the row before.
                 press(Qt::Key_Backtab, Qt::ShiftModifier);
             },
             {},
             {0, 1, 5}},
            {"Tab wraps from the last cell of the table to its first",
             [&] {
                 // From the last column of the last data row, Tab wraps to row 1, column 1.
                 select(0, grid(0).dataRows(), 5);
                 QTest::keyClick(view(0), Qt::Key_Tab);
             },
             {},
             {0, 1, 1}},
            {"Shift+Tab goes back into the row before",
             [&] {
                 select(0, 2, 1);
                 QTest::keyClick(view(0), Qt::Key_Backtab, Qt::ShiftModifier);
             },
             {},
             {0, 1, 5}},
            {"Shift+arrows select a range Ctrl+C copies",
             [&] {
                 select(0, 1, 2);
                 QTest::keyClick(view(0), Qt::Key_Down, Qt::ShiftModifier);
                 QTest::keyClick(view(0), Qt::Key_Right, Qt::ShiftModifier);
                 QTest::keyClick(view(0), Qt::Key_C, Qt::ControlModifier);
             },
             {},
             {-1, 0, 0},
             "in1\t1\nin2\t2\n"},
            {"Shift+click selects a range",
             [&] {
                 click(0, 1, 3);
                 click(0, 2, 4, Qt::ShiftModifier);
                 QTest::keyClick(view(0), Qt::Key_C, Qt::ControlModifier);
             },
             {},
             {-1, 0, 0},
             "1\tA\n2\tB\n"},
            {"a click on a column's header selects the column for Delete",
             [&] {
                 QHeaderView* header = view(0)->horizontalHeader();
                 // Clicks 5 pixels inside the header's section 3, which selects that whole column.
                 // Delete then empties the Port cells only, and column 2 keeps in1.
                 QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                                   {header->sectionViewportPosition(3) + 5, header->height() / 2});
                 QTest::keyClick(view(0), Qt::Key_Delete);
             },
             {{{0, 1, 3}, ""}, {{0, 2, 3}, ""}, {{0, 1, 2}, "in1"}}},
            {"Ctrl+A selects every cell for Delete",
             [&] {
                 select(0, 1, 2);
                 // Ctrl+A selects every cell; after Delete the check boxes show "N" and the texts
                 // are empty.
                 QTest::keyClick(view(0), Qt::Key_A, Qt::ControlModifier);
                 QTest::keyClick(view(0), Qt::Key_Delete);
             },
             {{{0, 1, 1}, "N"}, {{0, 1, 2}, ""}, {{0, 2, 4}, ""}}},
            {"Space ticks or unticks every selected box as the current one goes",
             [&] {
                 select(0, 1, 1);
                 QTest::keyClick(view(0), Qt::Key_Down, Qt::ShiftModifier);
                 // Row 1's box is ticked, so Space unticks both selected rows; row 3, outside the
                 // selection, keeps its Y.
                 QTest::keyClick(view(0), Qt::Key_Space);
             },
             {{{0, 1, 1}, "N"}, {{0, 2, 1}, "N"}, {{0, 3, 1}, "Y"}}},
            {"a row copied by its number pastes into another row",
             [&] {
                 // A click on column 0, the row number, selects the whole row, so Ctrl+C and
                 // Ctrl+V copy the row into row 3.
                 click(0, 1, 0);
                 QTest::keyClick(view(0), Qt::Key_C, Qt::ControlModifier);
                 click(0, 3, 0);
                 QTest::keyClick(view(0), Qt::Key_V, Qt::ControlModifier);
             },
             {{{0, 3, 2}, "in1"}, {{0, 3, 3}, "1"}, {{0, 3, 4}, "A"}}},
            {"Copy Row puts the row on the system clipboard too",
             [&] {
                 select(0, 2, 3);
                 button("Btn_CopyRow")->click();
             },
             {},
             {-1, 0, 0},
             "Y\tin2\t2\tB\tx\n"},
            {"pasted values find their entries in any case",
             [&] {
                 // The pasted values are matched against their lists: "dim down" becomes Dim Down,
                 // " Y" becomes y, and 19 becomes its numbered entry, while z is kept as it is.
                 QGuiApplication::clipboard()->setText(QStringLiteral("dim down\t Y\r\n19\tz\r\n"));
                 select(0, 1, 4);
                 QTest::keyClick(view(0), Qt::Key_V, Qt::ControlModifier);
             },
             {{{0, 1, 4}, "Dim Down"}, {{0, 1, 5}, "y"}, {{0, 2, 4}, "19 - Mode 19"}, {{0, 2, 5}, "z"}}},
        };
        dir->write(path().filename().string(), kValidFile);
        for (const auto& c : cases) {
            // The jump option is read when the window opens, so it is set before open and reset
            // after the loop, so later tests start without it.
            options.EnableJumpFieldTables = c.jump;
            open();
            // The clipboard is emptied first, so the copied check sees only what this case put
            // there.
            QGuiApplication::clipboard()->clear();
            c.keys();
            for (const auto& [place, text] : c.cells)
                QVERIFY2(
                    grid(place.table).text(place.row, place.col) == text,
                    (std::string(c.habit) + ": " + grid(place.table).text(place.row, place.col)).c_str());
            if (c.current.table >= 0) QVERIFY2(current() == c.current, c.habit);
            if (!c.copied.isNull()) QCOMPARE(systemClipboard(), c.copied);
            // An answer is queued in case the edits make reject ask before closing, so every case
            // ends with a closed window.
            prompts.answers = {true};
            window->reject();
        }
        options.EnableJumpFieldTables = false;
    }

    void findHighlightsAndMovesWithoutReorderingRows() {
        dir->write(path().filename().string(),
                   "<Test_File><Inputs><row Name=\"in1\" Port=\"1\" Mode=\"A\"/><row Name=\"In2\" "
                   "Port=\"2\" Mode=\"B\"/><row Name=\"out\" Port=\"3\" Mode=\"A\"/></Inputs>"
                   "<Outputs/></Test_File>");
        open();
        // The bad Port in row 2 gives the problem-rows filter below a row to find.
        type(0, 2, 3, "x"); // a problem in row 2
        const TableDocument::Snapshot before = window->document().snapshot();
        select(0, 1, 1);
        QTest::keyClick(view(0), Qt::Key_F, Qt::ControlModifier);
        auto* bar = window->findChild<FindBar*>();
        auto* text = window->findChild<QLineEdit*>("E_Find");
        QVERIFY(bar && bar->isVisible());
        QCOMPARE(window->focusWidget(), text);
        QTest::keyClicks(text, "in");
        auto found = [&](int row, int col) {
            return view(0)->highlights(window->model(0)->cellIndex(row, col));
        };
        // "in" matches in1 and In2 regardless of case, but not "out", and only whole-cell text is
        // matched, so the Port cells are not highlighted.
        QVERIFY(found(1, 2) && found(2, 2) && !found(3, 2) && !found(1, 3));
        const struct {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            int row;
        } moves[] = {{Qt::Key_Return, {}, 1},
                     {Qt::Key_F3, {}, 2},
                     {Qt::Key_Return, {}, 1},
                     {Qt::Key_F3, Qt::ShiftModifier, 2}};
        for (const auto& move : moves) {
            QTest::keyClick(text, move.key, move.modifiers);
            QCOMPARE(current(), (CellPlace{0, move.row, 2}));
        }
        QTest::mouseClick(window->findChild<QCheckBox*>("CB_MatchCase"), Qt::LeftButton);
        QVERIFY(found(1, 2) && !found(2, 2));
        QTest::keyClick(text, Qt::Key_Return);
        QCOMPARE(current(), (CellPlace{0, 1, 2}));
        QTest::mouseClick(window->findChild<QCheckBox*>("CB_MatchCase"), Qt::LeftButton);
        // With match case off again, the problem-rows filter leaves only row 2, the one with a
        // problem.
        QTest::mouseClick(window->findChild<QCheckBox*>("CB_ProblemRows"), Qt::LeftButton);
        QVERIFY(!found(1, 2) && found(2, 2));
        // "inzz" matches nothing, so Return keeps the current cell and the bar shows its not-found
        // text.
        QTest::keyClicks(text, "zz");
        QTest::keyClick(text, Qt::Key_Return);
        QCOMPARE(current(), (CellPlace{0, 1, 2}));
        QCOMPARE(bar->findChild<QLabel*>()->text(), QStringLiteral("<1368>"));
        // Escape closes only the bar: the highlights go, the focus returns to the view, and the
        // unchanged snapshot shows that finding never reordered or hid rows.
        QTest::keyClick(text, Qt::Key_Escape);
        QVERIFY(window->isVisible());
        QVERIFY(!bar->isVisible());
        QVERIFY(!found(2, 2));
        QCOMPARE(window->focusWidget(), view(0));
        QVERIFY(window->document().snapshot() == before); // rows neither moved nor hidden
    }

    void undoFollowsTheMarksAndTheHistoryStartsAtEveryLoad() {
        dir->write(path().filename().string(), kValidFile);
        open();
        type(0, 1, 3, "70000");
        type(0, 2, 3, "x");
        QCOMPARE(window->undoStack()->count(), 2);
        // Undoing the second edit also removes its problem mark, while row 1's mark stays.
        QTest::keyClick(view(0), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(problemAt(0, 2, 3), QString());
        QCOMPARE(problemAt(0, 1, 3), QStringLiteral("<1>1<2>65535<20>"));
        // Ctrl+Shift+Y does nothing, and Ctrl+Shift+Z redoes the edit, which brings the row 2 mark
        // back.
        QTest::keyClick(view(0), Qt::Key_Y, Qt::ControlModifier | Qt::ShiftModifier); // no redo key
        QTest::keyClick(view(0), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(problemAt(0, 2, 3), QStringLiteral("<1>2<2>65535<20>"));
        prompts.answers = {true};
        // The window is still changed, so Cancel asks before closing.
        button("Btn_Cancel")->click();
        QCOMPARE(prompts.lastText(), std::string("<424>"));
        open();
        // Opening again reloads the file and starts with an empty undo history.
        QCOMPARE(window->undoStack()->count(), 0);
        QCOMPARE(grid(0).text(1, 3), std::string("1"));
    }
};

// Creates the application and runs each private slot as a test, with init before and cleanup after
// every one.
QTEST_MAIN(TableEditorWindowTest)
#include "table_editor_window_test.moc"
