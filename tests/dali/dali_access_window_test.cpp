// The DALI access window: show, OK and Cancel sequences, page buttons, row commands, lists.
#include "dali/dali_access_window.h"

#include "common/table/table_model.h"
#include "common/table/table_view.h"
#include "dali/dali_access_file.h"
#include "tests/dali/dali_window_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTest>

#include <filesystem>

using namespace corvane;

// QtTest runs each private slot between init and cleanup, so every test gets a new fixture and a
// new window.
class DaliAccessWindowTest : public QObject {
    Q_OBJECT
  private:
    // The fixture supplies the project state (file paths, texts, flags), the platform, the
    // regional settings, a temporary directory and a prompt recorder. Tests queue answers in
    // prompts.answers and read prompts.shown.
    std::unique_ptr<testing::DaliWindowFixture> f;
    std::unique_ptr<TFDALI_Access> window;

    // Widgets are found by object name, so a renamed widget gives a null pointer and the test
    // fails there.
    TableView* table(const char* name) { return window->findChild<TableView*>(name); }
    // Grid rows count from 1, and column 0 holds the row number. A table cell with index i
    // therefore sits at grid column 1 + i; for example, the mnemonic of ACG is column 7.
    TableGrid& grid(const char* name) { return table(name)->tableModel()->grid(); }
    QTabWidget* pages() { return window->findChild<QTabWidget*>("PC_DALI"); }
    QPushButton* button(const char* name) { return window->findChild<QPushButton*>(name); }
    // Waiting for exposure lets visibility, focus and mouse checks act on a window that is really
    // on screen.
    void open() {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    void selectCell(const char* name, int row, int col) { table(name)->setCurrentCell(row, col); }
    // Four functions, 1 and 3 going on to 2, and a rule starting each.
    static void writeChains(const testing::DaliWindowFixture& fixture) {
        const auto function = [](const char* next, const char* mnemonic) {
            return TableRow{"Toggle", "No Condition", "1", "DALI Broadcast", "", next, mnemonic};
        };
        const auto rule = [](const char* label) {
            TableRow row = testing::sampleRule(1);
            row[RuFunction] = label;
            return row;
        };
        Dali2Access tables;
        tables.functions = {function("2", "PB1 short"), function("0", "PB1 long"), function("2", "PB2 short"),
                            function("0", "Occupied")};
        tables.rules = {rule("1 - PB1 short"), rule("2 - PB1 long"), rule("3 - PB2 short"),
                        rule("4 - Occupied")};
        writeDali2AccessFile(tables, fixture.state.Files.path(ProjectFile::Dali2Access));
    }
    // Reads rows 1 to `rows` of one grid column, for whole-column comparisons.
    std::vector<std::string> column(const char* name, int col, int rows) {
        std::vector<std::string> cells;
        for (int row = 1; row <= rows; ++row)
            cells.push_back(grid(name).text(row, col));
        return cells;
    }
    using Cells = std::vector<std::string>;

  private slots:
    // The window gets the fixture's editor environment and reads its files through the fixture's
    // paths each time it is opened, so files written before open() are what it shows.
    void init() {
        f = std::make_unique<testing::DaliWindowFixture>();
        window = std::make_unique<TFDALI_Access>(kDaliAccessEditor, f->state.editorEnvironment(f->platform));
    }
    // The window goes first because it was built from the fixture's environment.
    void cleanup() {
        window.reset();
        f.reset();
    }

    // Each button must exist and sit on y 462 with size 110 by 28. SelectAll and DelRow share x
    // 252, as ClearAll and InsRow share x 370; pageButtonsFollowThePage shows that the two sets
    // are never visible together. Device row 64 shows "DALI ID Device 63", so grid rows 1 to 64
    // hold devices 0 to 63.
    void geometryAndNames() {
        open();
        QCOMPARE(window->size(), QSize(1200, 496));
        QCOMPARE(window->windowTitle(), QStringLiteral("DALI Access"));
        const struct {
            const char* name;
            int x;
        } buttons[] = {{"Btn_OK", 16},        {"Btn_Cancel", 134},  {"Btn_SelectAll", 252},
                       {"Btn_ClearAll", 370}, {"Btn_DelRow", 252},  {"Btn_InsRow", 370},
                       {"Btn_CopyRow", 488},  {"Btn_PasteRow", 606}};
        for (const auto& b : buttons) {
            QVERIFY2(button(b.name), b.name);
            QCOMPARE(button(b.name)->geometry(), QRect(b.x, 462, 110, 28));
        }
        for (const char* name : {"TS_Select_Device", "TS_Set_Access", "TS_Functions", "ACG_DALI_Device",
                                 "ASG", "ACG", "L_SW_Code", "L_SW_Desc"})
            QVERIFY2(window->findChild<QWidget*>(name), name);
        QCOMPARE(pages()->tabText(1), QStringLiteral("Set Access"));
        QCOMPARE(table("ASG")->tableModel()->headerData(6, Qt::Horizontal, Qt::DisplayRole).toString(),
                 QStringLiteral("Command"));
        QCOMPARE(table("ACG")->tableModel()->headerData(6, Qt::Horizontal, Qt::ToolTipRole).toString(),
                 QString::fromStdString(f->state.Texts[2548]));
        QCOMPARE(grid("ACG_DALI_Device").text(64, 0), std::string("DALI ID Device 63"));
        QCOMPARE(grid("ASG").colour(1, 9), 0xD5D5FFu);
    }

    // The channel table must hold the focus once the window is active.
    void theChannelTableHasTheFocusWhenOpened() {
        open();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(table("ACG_DALI_Device")));
    }

    // Without files, all 64 channels are "N", rule rows start enabled (row 256 is "Y"), the
    // function table is empty, no prompt appears, and the Function list offers only "0 - None".
    void opensEmptyWithoutFiles() {
        open();
        for (int row = 1; row <= 64; ++row)
            QCOMPARE(grid("ACG_DALI_Device").text(row, 1), std::string("N"));
        QCOMPARE(grid("ASG").text(256, 1), std::string("Y"));
        QCOMPARE(grid("ACG").text(1, 1), std::string(""));
        QVERIFY(f->prompts.shown.empty());
        QCOMPARE(grid("ASG").listFor(1, 9), std::vector<std::string>{"0 - None"});
    }

    // The device page shows SelectAll and ClearAll, while the functions page shows the four row
    // buttons. After a reject, the window reopens on the page last shown, with that page's buttons
    // already set.
    void pageButtonsFollowThePage() {
        open();
        QVERIFY(button("Btn_SelectAll")->isVisible());
        QVERIFY(!button("Btn_DelRow")->isVisible());
        pages()->setCurrentIndex(TFDALI_Access::FunctionsPage);
        QVERIFY(!button("Btn_SelectAll")->isVisible());
        for (const char* name : {"Btn_DelRow", "Btn_InsRow", "Btn_CopyRow", "Btn_PasteRow"})
            QVERIFY(button(name)->isVisible());
        window->reject();
        open(); // reopens on the page last shown, its buttons at once
        QCOMPARE(pages()->currentIndex(), int(TFDALI_Access::FunctionsPage));
        QVERIFY(button("Btn_PasteRow")->isVisible());
        QVERIFY(!button("Btn_ClearAll")->isVisible());
    }

    // Cancel writes no file, and the next open reloads from the files, so both the function edit
    // and the channel edit are gone.
    void cancelDiscardsEdits() {
        testing::writeFullTables(f->state, 3, 3);
        open();
        QCOMPARE(grid("ACG").text(2, 7), std::string("Step 2"));
        grid("ACG").setText(2, 7, "changed");
        grid("ACG_DALI_Device").setText(5, 1, "Y");
        button("Btn_Cancel")->click();
        QCOMPARE(window->result(), int(QDialog::Rejected));
        QVERIFY(!std::filesystem::exists(f->state.Files.path(ProjectFile::DaliAccess)));
        open();
        QCOMPARE(grid("ACG").text(2, 7), std::string("Step 2"));
        QCOMPARE(grid("ACG_DALI_Device").text(5, 1), std::string("N"));
    }

    // OK writes the channel file and the rules file without a prompt. SelectAll enables channel 64
    // (index 63), the recall level of row 3 lands at index 2, and an unticked rule is saved with
    // "N".
    void okWritesBothFiles() {
        testing::writeFullTables(f->state, 2, 2);
        open();
        button("Btn_SelectAll")->click();
        grid("ACG_DALI_Device").setText(3, 3, "Recall Old Value Level for Switch");
        grid("ASG").setChecked(2, 1, false);
        button("Btn_OK")->click();
        QCOMPARE(window->result(), int(QDialog::Accepted));
        QVERIFY(f->prompts.shown.empty());
        auto channels = readDaliAccessFile(f->state.Files.path(ProjectFile::DaliAccess));
        QVERIFY(channels);
        QVERIFY((*channels)[63].enabled);
        QCOMPARE((*channels)[2].recallLevel, std::string("Recall Old Value Level for Switch"));
        auto tables = readDali2AccessFile(f->state.Files.path(ProjectFile::Dali2Access));
        QVERIFY(tables);
        QCOMPARE(tables->functions.size(), std::size_t(2));
        QCOMPARE(tables->rules.size(), std::size_t(2));
        QCOMPARE(tables->rules[1][RuEnable], std::string("N"));
    }

    // The failing function row is found even while the device page is shown. The message appears,
    // the page switches to the functions, the failing cell becomes current, and neither file is
    // written.
    void okWithAnErrorOnAnotherPageStaysOpen() {
        open();
        grid("ACG").setRowCells(1, {"Toggle", "When Greater to Value", "Short Press", "", "", "", ""});
        QCOMPARE(pages()->currentIndex(), int(TFDALI_Access::SelectDevicePage));
        button("Btn_OK")->click();
        QCOMPARE(
            f->prompts.lastText(),
            std::string(
                "Function - Error Row 1!! Condition for this Event / Value must be \"When Equal to Value\""));
        // Then the failing cell is shown, on its page.
        QCOMPARE(pages()->currentIndex(), int(TFDALI_Access::FunctionsPage));
        QCOMPARE(window->view(TFDALI_Access::FunctionTable)->currentTableRow(), 1);
        QCOMPARE(window->view(TFDALI_Access::FunctionTable)->currentIndex().column(), 1 + FnCondition);
        QVERIFY(window->isVisible());
        QVERIFY(!std::filesystem::exists(f->state.Files.path(ProjectFile::DaliAccess)));
        QVERIFY(!std::filesystem::exists(f->state.Files.path(ProjectFile::Dali2Access)));
    }

    // With a '.' system, a value written with a comma is accepted and OK closes the window.
    void commaIsAcceptedOnAPointSystem() {
        f->regional.separator = '.';
        open();
        grid("ACG").setRowCells(1, {"Set Out", "No Condition", "12,5", "DALI Broadcast", "", "0", ""});
        button("Btn_OK")->click();
        QCOMPARE(window->result(), int(QDialog::Accepted));
    }

    // A path inside a folder that does not exist makes the write fail. One prompt naming the file
    // appears and the window stays open for another try.
    void writeFailureNamesTheFileAndStaysOpen() {
        open();
        f->state.Files.setPath(ProjectFile::Dali2Access, f->dir / "missing-folder" / "DALI2_Access.xml");
        button("Btn_OK")->click();
        QVERIFY(window->isVisible());
        QCOMPARE(f->prompts.shown.size(), std::size_t(1));
        QVERIFY(f->prompts.lastText().find("DALI2_Access.xml") != std::string::npos);
    }

    // An OK could only overwrite such a file with what could be read of it: the window does not open.
    void aFileThatCannotBeLoadedIsReportedAndTheWindowDoesNotOpen() {
        const std::string malformed = "<DALI_Access><DALI_ID_DEVICE_0>1</DALI_Access>";
        for (const char* file : {"DALI_Access.xml", "DALI2_Access.xml"}) {
            f->prompts.shown.clear();
            f->dir.write(file, malformed);
            QCOMPARE(window->exec(), int(QDialog::Rejected));
            QVERIFY(!window->isVisible());
            QCOMPARE(f->prompts.shown.size(), std::size_t(1));
            QVERIFY(f->prompts.lastText().find(file) != std::string::npos);
            QVERIFY(f->prompts.lastText().find("line 1") != std::string::npos);
            QCOMPARE(testing::readFile(f->dir / file), malformed);
            std::filesystem::remove(f->dir / file);
        }
    }

    // Column 1 has no header menu. Column 2's menu has two actions that set every row to "Y" or to
    // "N", and column 3's second action fills every row with that recall level. SelectAll and
    // ClearAll act on column 1.
    void channelHeaderMenusAndButtons() {
        open();
        QVERIFY(!window->headerMenu(1));
        auto minMax = window->headerMenu(2);
        QCOMPARE(minMax->actions().size(), 2);
        minMax->actions()[0]->trigger();
        QCOMPARE(grid("ACG_DALI_Device").text(40, 2), std::string("Y"));
        minMax->actions()[1]->trigger();
        QCOMPARE(grid("ACG_DALI_Device").text(40, 2), std::string("N"));
        auto recall = window->headerMenu(3);
        QCOMPARE(recall->actions()[1]->text(), QStringLiteral("Select All Recall Min-Max Level for Switch"));
        recall->actions()[1]->trigger();
        QCOMPARE(grid("ACG_DALI_Device").text(64, 3), std::string("Recall Min-Max Level for Switch"));
        button("Btn_SelectAll")->click();
        QCOMPARE(grid("ACG_DALI_Device").text(1, 1), std::string("Y"));
        button("Btn_ClearAll")->click();
        QCOMPARE(grid("ACG_DALI_Device").text(64, 1), std::string("N"));
    }

    // The function table's copy survives a reject, but the rule table's copy does not. After
    // reopening, pasting a rule gives the message 902. The clipboard still holds the rule row, so
    // pasting it into the functions table is refused with 901. A new function copy then pastes
    // after a reopen with no prompt.
    void copyFlagOfFunctionsOutlivesCancelButNotOfRules() {
        testing::writeFullTables(f->state, 3, 3);
        open();
        pages()->setCurrentIndex(TFDALI_Access::FunctionsPage);
        selectCell("ACG", 2, 1);
        button("Btn_CopyRow")->click();
        pages()->setCurrentIndex(TFDALI_Access::SetAccessPage);
        selectCell("ASG", 1, 2);
        button("Btn_CopyRow")->click();
        window->reject();

        open();
        pages()->setCurrentIndex(TFDALI_Access::SetAccessPage);
        selectCell("ASG", 5, 2);
        button("Btn_PasteRow")->click();
        QCOMPARE(f->prompts.lastText(), f->state.Texts[902]);

        // The clipboard still holds the rule row: pasting it into the functions table has the wrong width.
        pages()->setCurrentIndex(TFDALI_Access::FunctionsPage);
        selectCell("ACG", 5, 1);
        button("Btn_PasteRow")->click();
        QCOMPARE(f->prompts.lastText(), f->state.Texts[901]);

        selectCell("ACG", 2, 1);
        button("Btn_CopyRow")->click();
        window->reject();
        open();
        pages()->setCurrentIndex(TFDALI_Access::FunctionsPage);
        selectCell("ACG", 5, 1);
        f->prompts.shown.clear();
        button("Btn_PasteRow")->click();
        QVERIFY(f->prompts.shown.empty());
        QCOMPARE(grid("ACG").text(5, 7), std::string("Step 2"));
    }

    // A No answer keeps the row. A Yes moves the rows below up by one and empties what was the
    // last filled row. Deleting a rule leaves a new bottom row 256 that is ticked and has column 2
    // read-only.
    void deleteAsksFirst() {
        testing::writeFullTables(f->state, 4, 4);
        open();
        pages()->setCurrentIndex(TFDALI_Access::FunctionsPage);
        selectCell("ACG", 3, 1);
        f->prompts.answers = {false};
        button("Btn_DelRow")->click();
        QCOMPARE(f->prompts.lastText(), std::string("Are you sure to delete the Row number 3"));
        QCOMPARE(grid("ACG").text(3, 7), std::string("Step 3"));
        f->prompts.answers = {true};
        button("Btn_DelRow")->click();
        QCOMPARE(grid("ACG").text(3, 7), std::string("Step 4"));
        QCOMPARE(grid("ACG").text(4, 1), std::string(""));

        pages()->setCurrentIndex(TFDALI_Access::SetAccessPage);
        selectCell("ASG", 1, 2);
        f->prompts.answers = {true};
        button("Btn_DelRow")->click();
        QCOMPARE(grid("ASG").text(1, 12), std::string("Rule 2"));
        QVERIFY(grid("ASG").checked(256, 1));
        QVERIFY(grid("ASG").readOnly(256, 2));
    }

    // A row inserted in the rules table comes ticked "Y" with every other cell empty; one inserted
    // in the functions table is all empty. The rows below move down by one in both tables.
    void insertTicksOnlyRules() {
        testing::writeFullTables(f->state, 2, 2);
        open();
        pages()->setCurrentIndex(TFDALI_Access::SetAccessPage);
        selectCell("ASG", 1, 3);
        button("Btn_InsRow")->click();
        QCOMPARE(grid("ASG").rowCells(1), (TableRow{"Y", "", "", "", "", "", "", "", "", "", "", ""}));
        QCOMPARE(grid("ASG").text(2, 12), std::string("Rule 1"));
        pages()->setCurrentIndex(TFDALI_Access::FunctionsPage);
        selectCell("ACG", 1, 3);
        button("Btn_InsRow")->click();
        QCOMPARE(grid("ACG").text(1, 1), std::string(""));
        QCOMPARE(grid("ACG").text(2, 7), std::string("Step 1"));
    }

    // The value cell opens an editable combo box. Activating "Occupied" fills the condition cell
    // with "AND Logic with Value", the same mapping that SetConditionOnEvent gives.
    void pickingAnEventSetsTheCondition() {
        open();
        pages()->setCurrentIndex(TFDALI_Access::FunctionsPage);
        TableView* acg = table("ACG");
        QModelIndex cell = acg->tableModel()->cellIndex(4, 3);
        acg->setCurrentIndex(cell);
        acg->edit(cell);
        auto* combo = acg->findChild<QComboBox*>();
        QVERIFY(combo);
        QVERIFY(combo->isEditable());
        int occupied = combo->findText("Occupied");
        combo->setCurrentIndex(occupied);
        emit combo->activated(occupied);
        QCOMPARE(grid("ACG").text(4, 3), std::string("Occupied"));
        QCOMPARE(grid("ACG").text(4, 2), std::string("AND Logic with Value"));
    }

    // Row 1 ("Device") gets the 10 device types. Row 2 ("device") gets no list, because only the
    // exact text selects the device list. The DevSen list itself has two entries.
    void typeListFollowsDevSenExactly() {
        Dali2Access tables;
        tables.rules = {testing::sampleRule(1), testing::sampleRule(2)};
        tables.rules[1][RuDevSen] = "device";
        writeDali2AccessFile(tables, f->state.Files.path(ProjectFile::Dali2Access));
        open();
        QCOMPARE(grid("ASG").listFor(1, 3).size(), std::size_t(10));
        QVERIFY(grid("ASG").listFor(2, 3).empty());
        QCOMPARE(grid("ASG").listFor(1, 2), (std::vector<std::string>{"Device", "Sensor"}));
    }

    // Typing a function on the functions page leaves the rule list unchanged; the list is rebuilt
    // only when the Set Access page is shown.
    void selectorRebuiltOnPageChange() {
        open();
        pages()->setCurrentIndex(TFDALI_Access::FunctionsPage);
        grid("ACG").setText(1, 1 + FnFunction, "Toggle");
        grid("ACG").setText(1, 1 + FnMnemonic, "stairs");
        QCOMPARE(grid("ASG").listFor(1, 9), std::vector<std::string>{"0 - None"});
        pages()->setCurrentIndex(TFDALI_Access::SetAccessPage);
        QCOMPARE(grid("ASG").listFor(1, 9), (std::vector<std::string>{"0 - None", "1 - stairs"}));
    }

    // The rule table's Function cells show a function's number and a mnemonic of 20 characters whole.
    void ruleFunctionColumnShowsAWholeEntry() {
        open();
        const TableView* rules = table("ASG");
        const QString entry = QStringLiteral("250 - Hall North PB2 short");
        // The failure message prints the width needed, to compare with the column width.
        const int margin = rules->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, rules) + 1;
        QVERIFY2(rules->fontMetrics().horizontalAdvance(entry) + 2 * margin <=
                     rules->columnWidth(1 + RuFunction),
                 qPrintable(QString::number(rules->fontMetrics().horizontalAdvance(entry) + 2 * margin)));
    }

    // In the device table, Enter leaves the current row (64) as it is. In the function table, row
    // 250 column 7 is the last cell, and Enter wraps to row 1, column 1.
    void enterJumpsOnlyInRuleAndFunctionTables() {
        f->state.EnableJumpFieldTables = true;
        open();
        table("ACG_DALI_Device")->setCurrentCell(64, 3);
        QTest::keyClick(table("ACG_DALI_Device"), Qt::Key_Return);
        QCOMPARE(table("ACG_DALI_Device")->currentTableRow(), 64);
        pages()->setCurrentIndex(TFDALI_Access::FunctionsPage);
        table("ACG")->setCurrentCell(250, 7);
        QTest::keyClick(table("ACG"), Qt::Key_Return);
        QCOMPARE(table("ACG")->currentTableRow(), 1);
        QCOMPARE(table("ACG")->currentIndex().column(), 1);
    }

    // A click on column 0 makes the row current in every table, but selects the whole row only in
    // ASG and ACG. isRowSelected takes model rows, which count from 0, so 1 is table row 2.
    void rowNumberClickSelectsTheRowOnlyInRuleAndFunctionTables() {
        open();
        const struct {
            TFDALI_Access::Page page;
            const char* table;
            bool rowSelected;
        } cases[] = {{TFDALI_Access::SelectDevicePage, "ACG_DALI_Device", false},
                     {TFDALI_Access::SetAccessPage, "ASG", true},
                     {TFDALI_Access::FunctionsPage, "ACG", true}};
        for (const auto& c : cases) {
            pages()->setCurrentIndex(c.page);
            TableView* view = table(c.table);
            QVERIFY(QTest::qWaitForWindowExposed(view));
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                              view->visualRect(view->tableModel()->cellIndex(2, 0)).center());
            QCOMPARE(view->currentTableRow(), 2);
            QVERIFY2(view->selectionModel()->isRowSelected(1, {}) == c.rowSelected, c.table);
        }
    }

    // What the engineer entered is never dropped or pushed out unasked; the question names the rows it would
    // drop in runs with their count, and never a blank row among them.
    void rowsBelowAGapAreNamedBeforeOkDropsThem() {
        const std::vector<std::string> function = {"Set Out", "No Condition", "1", "DALI Broadcast", "", "0",
                                                   "x"};
        const struct {
            std::vector<int> filledRows; // row 1 always holds a function, row 2 is the gap
            const char* named;
        } cases[] = {
            {{3},
             "Functions: row 3 lies below the first row without Function and would not be saved. "
             "Save without it?"},
            {{3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13},
             "Functions: rows 3 to 13 (11 rows) lie below the first row without Function and would not be "
             "saved. Save without them?"},
            {{3, 4, 5, 7, 250},
             "Functions: rows 3 to 5, 7, 250 (5 rows) lie below the first row without Function and would "
             "not be saved. Save without them?"},
        };
        for (const auto& c : cases) {
            open();
            // A blank-only cell does not make a row hold data, so row 6 is named only when a case
            // fills it.
            grid("ACG").setRowCells(6, {"", "", "", "", "", "", " "}); // blank unless filled: never named
            grid("ACG").setRowCells(1, function);
            for (int row : c.filledRows)
                grid("ACG").setRowCells(row, function);
            f->prompts.answers = {false};
            button("Btn_OK")->click();
            QCOMPARE(f->prompts.lastText(), std::string(c.named));
            QVERIFY(window->isVisible());
            QVERIFY(!std::filesystem::exists(f->state.Files.path(ProjectFile::Dali2Access)));
            window->reject();
        }
        open();
        grid("ACG").setRowCells(1, function);
        grid("ACG").setRowCells(3, function);
        f->prompts.answers = {true};
        button("Btn_OK")->click();
        QCOMPARE(window->result(), int(QDialog::Accepted));
        auto tables = readDali2AccessFile(f->state.Files.path(ProjectFile::Dali2Access));
        QCOMPARE(tables->functions.size(), std::size_t(1));
    }

    // 300 cannot be sent as one byte, so the same brightness check as in the rules tests refuses
    // it and the window stays open.
    void aBrightnessTheDeviceCannotTakeIsRefused() {
        open();
        grid("ACG").setRowCells(1, {"Set Out", "No Condition", "1", "DALI Broadcast", "300", "0", ""});
        button("Btn_OK")->click();
        QCOMPARE(f->prompts.lastText(),
                 std::string("Functions - Error Row 1!! Brightness must be empty or between 0 and 255"));
        QVERIFY(window->isVisible());
    }

    // With kRuleCapacity rules, row 256 is filled, so inserting would push it out. A No answer
    // leaves the table as it was; a Yes inserts and moves Rule 1 down to row 2.
    void insertAsksBeforePushingOutAFullLastRow() {
        testing::writeFullTables(f->state, 2, kRuleCapacity);
        open();
        pages()->setCurrentIndex(TFDALI_Access::SetAccessPage);
        selectCell("ASG", 1, 2);
        f->prompts.answers = {false};
        button("Btn_InsRow")->click();
        QCOMPARE(
            f->prompts.lastText(),
            std::string("Row 256, the last row of the table, holds data: Insert Row would push it out of the "
                        "table and its values would be lost. Insert anyway?"));
        QCOMPARE(grid("ASG").text(1, 12), std::string("Rule 1"));
        f->prompts.answers = {true};
        button("Btn_InsRow")->click();
        QCOMPARE(grid("ASG").text(2, 12), std::string("Rule 1"));
    }

    // Cancel closes with no prompt when nothing has changed. After a change it asks first, and a
    // No keeps the window open. Escape goes through the same question, and even after a Yes answer
    // no channel file is written.
    void cancelAsksOnlyAfterAChange() {
        testing::writeFullTables(f->state, 2, 2);
        open();
        button("Btn_Cancel")->click();
        QVERIFY(f->prompts.shown.empty());
        open();
        button("Btn_SelectAll")->click();
        f->prompts.answers = {false};
        button("Btn_Cancel")->click();
        QCOMPARE(f->prompts.lastText(), std::string("Do you want to exit without saving changes?"));
        QVERIFY(window->isVisible());
        f->prompts.answers = {true};
        QTest::keyClick(window.get(), Qt::Key_Escape);
        QVERIFY(!window->isVisible());
        QVERIFY(!std::filesystem::exists(f->state.Files.path(ProjectFile::DaliAccess)));
    }

    // Clipboard text is split by tabs and newlines into rows and cells from the current cell. An
    // operation that is not in the Function list is left empty with a warning while the row's
    // other cells are pasted. Delete empties the selected cells.
    void deleteAndPasteLikeASpreadsheet() {
        open();
        pages()->setCurrentIndex(TFDALI_Access::FunctionsPage);
        QApplication::clipboard()->setText(
            QStringLiteral("Toggle\tNo Condition\t5\nNo Such Operation\tNo Condition\t6\n"));
        selectCell("ACG", 1, 1);
        QTest::keyClick(table("ACG"), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(grid("ACG").text(1, 1), std::string("Toggle"));
        QCOMPARE(grid("ACG").text(2, 1), std::string("")); // no entry of the Function list
        QCOMPARE(grid("ACG").text(2, 3), std::string("6"));
        QCOMPARE(f->prompts.shown.back().kind, std::string("warning"));
        table("ACG")->selectionModel()->select(table("ACG")->tableModel()->cellIndex(1, 3),
                                               QItemSelectionModel::ClearAndSelect);
        QTest::keyClick(table("ACG"), Qt::Key_Delete);
        QCOMPARE(grid("ACG").text(1, 3), std::string(""));
    }

    // Rule 2 starts function 2 and functions 1 and 3 go on to it: deleting it empties those references and
    // moves every reference below it up, and the question says so first, No its default.
    void deletingAFunctionEmptiesItsReferencesAndMovesTheOthers() {
        writeChains(*f);
        open();
        pages()->setCurrentIndex(TFDALI_Access::FunctionsPage);
        selectCell("ACG", 2, 1);
        f->prompts.answers = {false};
        button("Btn_DelRow")->click();
        QCOMPARE(f->prompts.lastText(),
                 std::string("Are you sure to delete the Row number 2\n\n"
                             "Set Access row 2 names this function: its Function cell will be emptied\n"
                             "Functions rows 1, 3 go on to this function: their Next Function cells will be "
                             "emptied"));
        // The No answer left the function rows as they were.
        QCOMPARE(column("ACG", 7, 2), (Cells{"PB1 short", "PB1 long"}));
        f->prompts.answers = {true};
        button("Btn_DelRow")->click();
        QCOMPARE(column("ACG", 7, 3), (Cells{"PB1 short", "PB2 short", "Occupied"}));
        QCOMPARE(column("ACG", 6, 3), (Cells{"", "", "0"}));
        QCOMPARE(column("ASG", 9, 4), (Cells{"1 - PB1 short", "", "2 - PB2 short", "3 - Occupied"}));
        // The list offers the functions as they are now.
        QCOMPARE(grid("ASG").listFor(1, 9)[3], std::string("3 - Occupied"));
        // One step: one undo takes back the row and every reference.
        QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(column("ACG", 6, 4), (Cells{"2", "0", "2", "0"}));
        QCOMPARE(column("ASG", 9, 4),
                 (Cells{"1 - PB1 short", "2 - PB1 long", "3 - PB2 short", "4 - Occupied"}));
        QVERIFY(!window->changed());
        // A row nothing refers to is asked about as before.
        selectCell("ACG", 5, 1);
        button("Btn_DelRow")->click();
        QCOMPARE(f->prompts.shown.back().kind, std::string("confirm"));
        QCOMPARE(f->prompts.lastText(), std::string("Are you sure to delete the Row number 5"));
        QCOMPARE(column("ASG", 9, 4),
                 (Cells{"1 - PB1 short", "2 - PB1 long", "3 - PB2 short", "4 - Occupied"}));
    }

    // Inserting at row 1 moves every function down one, so each Next "2" becomes "3" and each rule
    // label's number grows by one. The label follows the function, not the row. Pasting function 5
    // over function 3 gives the rule naming 3 the new mnemonic, and one undo brings back both the
    // label and the function.
    void insertingAndPastingAFunctionKeepEveryReferenceOnItsFunction() {
        writeChains(*f);
        open();
        pages()->setCurrentIndex(TFDALI_Access::FunctionsPage);
        selectCell("ACG", 1, 1);
        button("Btn_InsRow")->click();
        QCOMPARE(column("ACG", 6, 5), (Cells{"", "3", "0", "3", "0"}));
        QCOMPARE(column("ASG", 9, 4),
                 (Cells{"2 - PB1 short", "3 - PB1 long", "4 - PB2 short", "5 - Occupied"}));
        // Function 5 pasted over function 3: the rule starting function 3 reads its new mnemonic.
        selectCell("ACG", 5, 1);
        button("Btn_CopyRow")->click();
        selectCell("ACG", 3, 1);
        f->prompts.answers = {true};
        button("Btn_PasteRow")->click();
        QCOMPARE(column("ASG", 9, 4),
                 (Cells{"2 - PB1 short", "3 - Occupied", "4 - PB2 short", "5 - Occupied"}));
        QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(grid("ASG").text(2, 9), std::string("3 - PB1 long"));
        QCOMPARE(grid("ACG").text(3, 7), std::string("PB1 long"));
    }

    // A hand-edited label is marked where it stands, as `check` tells it, and follows a typed mnemonic.
    void aRuleWhoseLabelIsNotItsFunctionsMnemonicIsMarked() {
        writeChains(*f);
        open();
        QVERIFY(!window->problems().messageAt(TFDALI_Access::RuleTable, 3, 9));
        grid("ACG").setText(3, 7, "PB2 long");
        window->model(TFDALI_Access::FunctionTable)->rowsChanged(3, 3);
        const std::string* message = window->problems().messageAt(TFDALI_Access::RuleTable, 3, 9);
        QVERIFY(message);
        QCOMPARE(*message, std::string("Set Access row 3: Function \"3 - PB2 short\" names function 3, whose "
                                       "mnemonic is now \"PB2 long\""));
        button("Btn_OK")->click(); // a warning stops no OK
        QCOMPARE(window->result(), int(QDialog::Accepted));
    }

    // Set_Lang reads the catalogue again for tab titles, buttons and headers; a text left
    // unchanged keeps its default ("Delete Row").
    void languageChangeReappliesTexts() {
        open();
        f->state.Texts.set(2556, "Zugriff");
        f->state.Texts.set(602, "Gut");
        f->state.Texts.set(2502, "Ger/Sen");
        window->Set_Lang();
        QCOMPARE(pages()->tabText(1), QStringLiteral("Zugriff"));
        QCOMPARE(button("Btn_OK")->text(), QStringLiteral("Gut"));
        QCOMPARE(button("Btn_DelRow")->text(), QStringLiteral("Delete Row"));
        QCOMPARE(table("ASG")->tableModel()->headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(),
                 QStringLiteral("Ger/Sen"));
    }
};

// QTEST_MAIN supplies main and the QApplication. The .moc include is needed because the Q_OBJECT
// class is declared in this .cpp.
QTEST_MAIN(DaliAccessWindowTest)
#include "dali_access_window_test.moc"
