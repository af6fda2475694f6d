// The table model under the model tester, and the view's shared behaviours.
#include "common/table/table_model.h"
#include "common/table/table_view.h"
#include "tests/common/table/table_test_grids.h"
#include "text/text_catalogue.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using namespace corvane;

// Qt Test runs the private slots in the order they are declared, and every test shares the two
// members below. A test that changes an option therefore sets it back to false before it returns.
class TableUiTest : public QObject {
    Q_OBJECT
  private:
    // Each view is built over this one object. Tests change options on it after the view exists
    // and expect the view to honour the change on the next key or click.
    TableOptions state; // the user's table options
    TextCatalogue texts;

  private slots:
    // Runs once, before any test. Models read header texts by catalogue index, so the catalogue
    // must be filled before the first model is built.
    void initTestCase() { texts.FillDefaultTexts(); }

    // The tester is attached before any edit, so it checks every notification that the edits and
    // the change calls below emit. An inconsistent one fails the test even without a QCOMPARE. The
    // edits go straight through to the grid. A Checked state on a check cell is stored as the text
    // "Y".
    void modelPassesTheTesterThroughEdits() {
        TableGrid grid = testing::plainGrid(64);
        TableModel model(grid, texts);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.rowCount(), 64);
        QCOMPARE(model.columnCount(), 6);
        QVERIFY(model.setData(model.cellIndex(3, 2), QStringLiteral("abc"), Qt::EditRole));
        QCOMPARE(grid.text(3, 2), std::string("abc"));
        QVERIFY(model.setData(model.cellIndex(3, 1), Qt::Checked, Qt::CheckStateRole));
        QCOMPARE(grid.text(3, 1), std::string("Y"));
        testing::fillNumbered(grid);
        model.rowsChanged();
        model.rowsChanged(5, 9);
        model.headersChanged();
    }

    // Table rows start at 1, so with two rows both cellIndex(1, 1) and cellIndex(2, 1) are real
    // cells. A check cell gives a check state but no display text. It can be ticked, but it cannot
    // be edited as text.
    void checkCellsMapToYesNo() {
        TableGrid grid = testing::plainGrid(2);
        TableModel model(grid, texts);
        grid.setChecked(1, 1, true);
        QCOMPARE(model.cellIndex(1, 1).data(Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Checked);
        QCOMPARE(model.cellIndex(2, 1).data(Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Unchecked);
        QVERIFY(!model.cellIndex(1, 1).data(Qt::DisplayRole).isValid()); // the box, not "Y"
        QVERIFY(model.flags(model.cellIndex(1, 1)) & Qt::ItemIsUserCheckable);
        QVERIFY(!(model.flags(model.cellIndex(1, 1)) & Qt::ItemIsEditable));
    }

    // A read-only mark works per cell. Column 0, the row-number column, refuses edits even without
    // a mark and shows the row number, "1" for row 1.
    void readOnlyMarksAndFixedColumnRefuseEdits() {
        TableGrid grid = testing::plainGrid(2);
        TableModel model(grid, texts);
        grid.setReadOnly(2, 2, true);
        QVERIFY(!(model.flags(model.cellIndex(2, 2)) & Qt::ItemIsEditable));
        QVERIFY(!model.setData(model.cellIndex(2, 2), QStringLiteral("x"), Qt::EditRole));
        QVERIFY(!model.setData(model.cellIndex(1, 0), QStringLiteral("x"), Qt::EditRole));
        QCOMPARE(model.cellIndex(1, 0).data().toString(), QStringLiteral("1"));
    }

    // headerIndex and hintIndex are catalogue indices for the header text and its tooltip, and
    // headerText is used as given. A column with no hint gives an invalid tooltip. The colour
    // 0xFFD8B0 splits into red 0xFF = 255, green 0xD8 = 216 and blue 0xB0 = 176, and each cell of
    // that column gets it as its background.
    void headersHintsAndColours() {
        TableSchema schema = {
            {.kind = ColumnKind::RowNumber, .headerIndex = 2500},
            {.kind = ColumnKind::Text, .headerIndex = 2501, .hintIndex = 2515, .colour = 0xFFD8B0},
            {.kind = ColumnKind::Text, .headerText = "Fixed"},
        };
        TableGrid grid(schema, 3);
        TableModel model(grid, texts);
        QCOMPARE(model.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Enable"));
        QCOMPARE(model.headerData(1, Qt::Horizontal, Qt::ToolTipRole).toString(),
                 QStringLiteral("Enable/Disable the DALI Rule"));
        QVERIFY(!model.headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());
        QCOMPARE(model.headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Fixed"));
        QCOMPARE(model.cellIndex(2, 1).data(Qt::BackgroundRole).value<QColor>(), QColor(255, 216, 176));
    }

    // The editor depends on the column kind. Column 3 gets an editable combo box, column 2 gets a
    // line edit, and the check column 1 and the row-number column 0 get none. setEditorData puts
    // the cell's text into the editor. The editors are created by hand, so they are deleted by
    // hand.
    void delegatePicksEditorFromColumnKind() {
        TableGrid grid = testing::plainGrid(3);
        TableModel model(grid, texts);
        TableView view(state);
        view.setTableModel(&model);
        view.show();
        grid.setText(1, 3, "b");
        QWidget* combo = view.tableDelegate()->createEditor(view.viewport(), {}, model.cellIndex(1, 3));
        QVERIFY(qobject_cast<QComboBox*>(combo));
        QVERIFY(qobject_cast<QComboBox*>(combo)->isEditable()); // typed into, checked against the list
        view.tableDelegate()->setEditorData(combo, model.cellIndex(1, 3));
        QCOMPARE(qobject_cast<QComboBox*>(combo)->currentText(), QStringLiteral("b"));
        QWidget* line = view.tableDelegate()->createEditor(view.viewport(), {}, model.cellIndex(1, 2));
        QVERIFY(qobject_cast<QLineEdit*>(line));
        QVERIFY(!view.tableDelegate()->createEditor(view.viewport(), {}, model.cellIndex(1, 1)));
        QVERIFY(!view.tableDelegate()->createEditor(view.viewport(), {}, model.cellIndex(1, 0)));
        delete combo;
        delete line;
        QVERIFY(view.isColumnHidden(4));
    }

    // With the jump option on, Return on the last cell (row 3, column 5) wraps to row 1. It lands
    // on column 1, past the row-number column. The keypad Enter key moves one cell on the same
    // way. With the option off, Return leaves the current cell where it is.
    void enterWrapsFromLastCellToRowOne() {
        TableGrid grid = testing::plainGrid(3);
        TableModel model(grid, texts);
        TableView view(state);
        view.setTableModel(&model);
        view.setSharedBehaviours(true);
        view.show();
        state.EnableJumpFieldTables = true;
        view.setCurrentCell(3, 5);
        QTest::keyClick(&view, Qt::Key_Return);
        QCOMPARE(view.currentTableRow(), 1);
        QCOMPARE(view.currentIndex().column(), 1);
        QTest::keyClick(&view, Qt::Key_Enter);
        QCOMPARE(view.currentIndex().column(), 2);
        state.EnableJumpFieldTables = false;
        view.setCurrentCell(2, 2);
        QTest::keyClick(&view, Qt::Key_Return);
        QCOMPARE(view.currentTableRow(), 2);
        QCOMPARE(view.currentIndex().column(), 2);
    }

    // The window must be exposed before an editor can be opened and given keys. Column 2 is a text
    // column, so edit() opens a line edit, which findChild then finds.
    void typingInACellThenEnterStoresAndMovesOn() {
        TableGrid grid = testing::plainGrid(3);
        TableModel model(grid, texts);
        TableView view(state);
        view.setTableModel(&model);
        view.setSharedBehaviours(true);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        state.EnableJumpFieldTables = true;
        view.setCurrentCell(2, 2);
        view.edit(view.currentIndex());
        auto* line = view.findChild<QLineEdit*>();
        QVERIFY(line);
        QTest::keyClicks(line, "typed");
        QTest::keyClick(line, Qt::Key_Return);
        QCoreApplication::processEvents(); // the delegate stores the text after the editor had the key
        QCOMPARE(grid.text(2, 2), std::string("typed"));
        QCOMPARE(view.currentTableRow(), 2);
        QCOMPARE(view.currentIndex().column(), 3); // one cell on, never two
        state.EnableJumpFieldTables = false;
    }

    // A click anywhere in the check cell toggles it: once at the centre, then 3 pixels in from the
    // top-left corner. A read-only mark makes the cell ignore clicks.
    void clickOnACheckCellTogglesIt() {
        TableGrid grid = testing::plainGrid(3);
        TableModel model(grid, texts);
        TableView view(state);
        view.setTableModel(&model);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QRect cell = view.visualRect(model.cellIndex(2, 1));
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(grid.text(2, 1), std::string("Y"));
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, cell.topLeft() + QPoint(3, 3));
        QCOMPARE(grid.text(2, 1), std::string("N"));
        grid.setReadOnly(2, 1, true);
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(grid.text(2, 1), std::string("N"));
    }

    // Each row here runs the test below once, with its two values.
    void clickOnTheRowNumberSelectsTheRow_data() {
        QTest::addColumn<bool>("shared");
        QTest::addColumn<bool>("rowSelected");
        QTest::newRow("table with the shared behaviours") << true << true;
        QTest::newRow("table without them: only the cell") << false << false;
    }

    // The selection model counts rows from 0, so table row 3 is model row 2. With the shared
    // behaviours, a click on the row number selects the whole row. Without them, only the clicked
    // cell is selected. The clicked cell is selected in both cases.
    void clickOnTheRowNumberSelectsTheRow() {
        QFETCH(bool, shared);
        QFETCH(bool, rowSelected);
        TableGrid grid = testing::plainGrid(3);
        TableModel model(grid, texts);
        TableView view(state);
        view.setTableModel(&model);
        view.setSharedBehaviours(shared);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {},
                          view.visualRect(model.cellIndex(3, 0)).center());
        QCOMPARE(view.currentTableRow(), 3);
        QCOMPARE(view.selectionModel()->isRowSelected(2, {}), rowSelected);
        QVERIFY(view.selectionModel()->isSelected(model.cellIndex(3, 0)));
    }

    // The header signal is emitted directly instead of sending a real double-click. With the
    // option off the width stays the same. With it on, the column grows to fit the long text in
    // row 2.
    void headerDoubleClickFitsOnlyWithTheOption() {
        TableGrid grid = testing::plainGrid(3);
        grid.setText(2, 2, "a rather long text that needs a wide column");
        TableModel model(grid, texts);
        TableView view(state);
        view.setTableModel(&model);
        view.setSharedBehaviours(true);
        view.show();
        int before = view.columnWidth(2);
        state.DoubleClickAutoSize = false;
        emit view.horizontalHeader()->sectionDoubleClicked(2);
        QCOMPARE(view.columnWidth(2), before);
        state.DoubleClickAutoSize = true;
        emit view.horizontalHeader()->sectionDoubleClicked(2);
        QVERIFY(view.columnWidth(2) > before);
        state.DoubleClickAutoSize = false;
    }
};

// The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TableUiTest)
#include "table_ui_test.moc"
