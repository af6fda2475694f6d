// The SNMP trap window, offscreen, reached through the main window's hidden button: its look and default
// rows, the trap numbers following Enable and the row commands, a refused OK, the file OK writes, and a file
// that cannot be loaded.
#include "common/table/table_file.h"
#include "common/table/table_model.h"
#include "common/table/table_view.h"
#include "editors/bacnet_snmp/snmp_trap_file.h"
#include "editors/bacnet_snmp/snmp_trap_window.h"
#include "tests/support/configuration_windows.h"

#include <QDialog>
#include <QPushButton>
#include <QSize>
#include <QTabWidget>
#include <QTest>

#include <filesystem>

using namespace corvane;
namespace fs = std::filesystem;

// Each test gets a fresh ConfigurationWindows from init, which cleanup drops, so prompts, answers
// and files from one test never reach the next.
class SnmpTrapWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testing::ConfigurationWindows> f;

    // findChild returns the first child of that class with that object name, so each name used
    // below must belong to exactly one widget in the window.
    static TableView* table(QDialog* window, const char* name) { return window->findChild<TableView*>(name); }
    // Returns a reference to the grid behind the view, so setText here edits the live table
    // without going through the model's setData.
    static TableGrid& grid(QDialog* window, const char* name) {
        return table(window, name)->tableModel()->grid();
    }
    static QPushButton* button(QDialog* window, const char* name) {
        return window->findChild<QPushButton*>(name);
    }
    // Goes through the model's setData with CheckStateRole, as a click on the box would, rather
    // than writing the grid; the tests rely on the trap numbers being redone after this call.
    static void tickEnable(QDialog* window, const char* name, int row, bool ticked) {
        TableModel* model = table(window, name)->tableModel();
        model->setData(model->cellIndex(row, column(SnmpReadColumn::Enable)),
                       ticked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
    }
    // Reads column 0 of rows 1 to `rows`; for example rows = 3 returns the numbers shown on rows
    // 1, 2 and 3.
    static QStringList trapNumbers(QDialog* window, const char* name, int rows) {
        QStringList numbers;
        for (int row = 1; row <= rows; ++row)
            numbers << QString::fromStdString(grid(window, name).text(row, 0));
        return numbers;
    }
    // The tests check that this file is still absent whenever the window closes without a
    // successful OK.
    fs::path trapFile() const { return f->file(ProjectFile::SnmpTrap); }
    // The file an OK on the untouched defaults must write, compared byte for byte in
    // okWritesTheFile.
    const fs::path kGolden = fs::path(CORVANE_SNMP_TEST_DATA) / "SNMP_Trap_default.xml";

  private slots:
    void init() { f = std::make_unique<testing::ConfigurationWindows>(); }
    void cleanup() { f.reset(); }

    void opensWithTheDefaultRowsNumbered() {
        // press returns the object names of the windows it opened, and the lambda drives the one
        // window while it is shown.
        const QStringList opened = f->press("Btn_SNMP_Trap", [this](QDialog* window) {
            QCOMPARE(window->windowTitle(), QString("Set SNMP Trap Access"));
            QCOMPARE(window->size(), QSize(1256, 337));
            auto* pages = window->findChild<QTabWidget*>("PC_SNMP");
            // The read page is the one shown when the window opens.
            QCOMPARE(pages->currentIndex(), int(TFSNMP_Trap_Access::ReadPage));
            QCOMPARE(pages->tabText(1), QString("SNMP Write"));
            QCOMPARE(button(window, "Btn_PasteRow")->toolTip(),
                     QString::fromStdString(f->state->Texts[1915]));
            TableModel* read = table(window, "ACG_SNMP_Read")->tableModel();
            QCOMPARE(read->columnCount(), 15);
            QCOMPARE(read->headerData(13, Qt::Horizontal, Qt::DisplayRole).toString(), QString("Conversion"));
            QCOMPARE(read->headerData(11, Qt::Horizontal, Qt::ToolTipRole).toString(),
                     QString::fromStdString(f->state->Texts[1949]));
            QCOMPARE(table(window, "ACG_SNMP_Write")->tableModel()->columnCount(), 10);
            // Row 64 is the last default read row: its trap number on the write page is 64, and
            // row 65 is empty.
            QCOMPARE(grid(window, "ACG_SNMP_Read").text(64, column(SnmpReadColumn::Description)),
                     std::string("lampADV63"));
            QCOMPARE(grid(window, "ACG_SNMP_Read").text(64, column(SnmpReadColumn::Position)),
                     std::string("504"));
            QCOMPARE(grid(window, "ACG_SNMP_Write").text(64, column(SnmpWriteColumn::Position)),
                     std::string("63"));
            // The Position column offers 1440 choices on row 1.
            QCOMPARE(grid(window, "ACG_SNMP_Read").listFor(1, column(SnmpReadColumn::Position)).size(),
                     size_t(1440));
            QCOMPARE(grid(window, "ACG_SNMP_Write").text(64, 0), std::string("64"));
            QCOMPARE(grid(window, "ACG_SNMP_Write").text(65, 0),
                     std::string("")); // after the content: no trap
            // Nothing was changed, so this reject closes without asking, which the empty prompt
            // list below confirms.
            window->reject();
        });
        QCOMPARE(opened, QStringList{"TFSNMP_Trap_Access"});
        QVERIFY(f->prompts.shown.empty());
        // Neither opening nor cancelling writes the trap file.
        QVERIFY(!fs::exists(trapFile()));
    }

    void trapNumbersFollowEnableAndTheRowCommands() {
        f->press("Btn_SNMP_Trap", [](QDialog* window) {
            // Only enabled rows are numbered: unticking row 2 leaves it blank and row 3 takes 2.
            tickEnable(window, "ACG_SNMP_Read", 2, false);
            QCOMPARE(trapNumbers(window, "ACG_SNMP_Read", 3), (QStringList{"1", "", "2"}));
            table(window, "ACG_SNMP_Read")->setCurrentCell(1, 2);
            // Deleting row 1 moves the unticked row up to row 1, so the numbers become "", 1, 2,
            // and the 63 remaining rows end at number 62.
            button(window, "Btn_DelRow")->click(); // the prompts answer Yes
            QCOMPARE(grid(window, "ACG_SNMP_Read").text(1, column(SnmpReadColumn::Description)),
                     std::string("lampADV1"));
            QCOMPARE(trapNumbers(window, "ACG_SNMP_Read", 3), (QStringList{"", "1", "2"}));
            QCOMPARE(grid(window, "ACG_SNMP_Read").text(63, 0), std::string("62"));
            QCOMPARE(grid(window, "ACG_SNMP_Read").text(64, 0),
                     std::string("")); // the content ends at row 63 now
            // Unticking the new row 2 as well leaves two blank numbers, and row 3 becomes 1.
            tickEnable(window, "ACG_SNMP_Read", 2, false);
            QCOMPARE(trapNumbers(window, "ACG_SNMP_Read", 3), (QStringList{"", "", "1"}));
            window->reject(); // the tables changed: asked before leaving
        });
        // Two prompts: the delete confirmation first, then the question asked by the reject after
        // the change.
        QCOMPARE(f->prompts.shown.size(), size_t(2));
        QCOMPARE(f->prompts.shown[0].text, std::string("Are you sure to delete the Row number 1"));
    }

    // A copy on one page forgets a copy on the other: Paste on the write page needs a row copied there.
    void copyAndPasteKeepToTheirPage() {
        f->press("Btn_SNMP_Trap", [](QDialog* window) {
            auto* pages = window->findChild<QTabWidget*>("PC_SNMP");
            pages->setCurrentIndex(TFSNMP_Trap_Access::WritePage);
            table(window, "ACG_SNMP_Write")->setCurrentCell(3, 2);
            // The row copied on the write page is replaced by the copy taken on the read page, so
            // the paste on the write page finds no copy of its own and row 70 stays empty.
            button(window, "Btn_CopyRow")->click();
            pages->setCurrentIndex(TFSNMP_Trap_Access::ReadPage);
            table(window, "ACG_SNMP_Read")->setCurrentCell(2, 2);
            button(window, "Btn_CopyRow")->click();
            pages->setCurrentIndex(TFSNMP_Trap_Access::WritePage);
            table(window, "ACG_SNMP_Write")->setCurrentCell(70, 2);
            button(window, "Btn_PasteRow")->click();
            QCOMPARE(grid(window, "ACG_SNMP_Write").text(70, column(SnmpWriteColumn::Description)),
                     std::string(""));
            window->reject();
        });
        QCOMPARE(f->prompts.lastText(), std::string("Error!!! Copy a valid row before Paste it"));
    }

    void aRefusedOkNamesTheRowAndWritesNothing() {
        bool openAfterOk = false;
        std::string refusal;
        f->press("Btn_SNMP_Trap", [&](QDialog* window) {
            // "Lamp2" starts with an upper-case letter, which the Description rule refuses.
            grid(window, "ACG_SNMP_Write").setText(3, column(SnmpWriteColumn::Description), "Lamp2");
            button(window, "Btn_OK")->click();
            // Read inside the callback, because the reject below closes the window; true means the
            // refused OK left it open.
            openAfterOk = window->isVisible();
            refusal = f->prompts.lastText();
            window->reject(); // asks before dropping the change: the prompts answer Yes
        });
        QVERIFY(openAfterOk);
        QCOMPARE(
            refusal,
            std::string("Error row 3!! [SNMP Write] Description must start with a lower-case letter followed "
                        "by letters and digits"));
        // The refused OK wrote nothing, and the change was then dropped.
        QVERIFY(!fs::exists(trapFile()));
    }

    void okWritesTheFile() {
        // An OK on the defaults writes exactly the golden file.
        f->press("Btn_SNMP_Trap", [](QDialog* window) { button(window, "Btn_OK")->click(); });
        QCOMPARE(testing::readFile(trapFile()), testing::readFile(kGolden));

        // The second opening loads the file written above; unticking write row 5 and setting its
        // Type passes OK with no prompt.
        f->press("Btn_SNMP_Trap", [](QDialog* window) {
            tickEnable(window, "ACG_SNMP_Write", 5, false);
            grid(window, "ACG_SNMP_Write").setText(5, column(SnmpWriteColumn::Type), "String");
            button(window, "Btn_OK")->click();
        });
        QVERIFY(f->prompts.shown.empty());
        std::vector<TableGrid> tables;
        // Reading the file back through the same declaration shows the "N" and "String" in row 5.
        loadTableFile(snmpTrapFile(), trapFile(), tables);
        QCOMPARE(tables[SnmpWriteTable].rowCells(5),
                 (TableRow{"N", "wondra", "String", "4", "0", "8", "lamp4", "None", "lamp4"}));
    }

    void aFileThatCannotBeLoadedIsReportedAndTheWindowDoesNotOpen() {
        const std::string content = "<SNMP_Trap><SNMP_Trap_Read/></SNMP_Trap>";
        // The file lacks its SNMP_Trap_Write element, so loading fails with a single error that
        // names the file and the missing element.
        f->dir.write("PROJECTS/Plant/SNMP_Trap.xml", content);
        // No window opens, and the file keeps its content, since nothing wrote over it.
        QVERIFY(f->press("Btn_SNMP_Trap").isEmpty());
        QCOMPARE(f->prompts.shown.size(), size_t(1));
        QCOMPARE(f->prompts.shown[0].kind, std::string("error"));
        QCOMPARE(f->prompts.shown[0].text,
                 "File \"" + trapFile().string() + "\": has no \"SNMP_Trap_Write\" element");
        QCOMPARE(testing::readFile(trapFile()), content);
    }

    void rowsBeyondTheTableAreToldOnOpening() {
        std::string rows;
        // 257 read rows against a table of 256: the one extra row brings a warning, but the window
        // still opens.
        for (int n = 0; n < 257; ++n)
            rows += "<row Community_Name=\"c\" Description=\"d" + std::to_string(n) + "\"/>";
        f->dir.write("PROJECTS/Plant/SNMP_Trap.xml", "<SNMP_Trap><SNMP_Trap_Read>" + rows +
                                                         "</SNMP_Trap_Read><SNMP_Trap_Write/></SNMP_Trap>");
        QCOMPARE(f->press("Btn_SNMP_Trap"), QStringList{"TFSNMP_Trap_Access"});
        QCOMPARE(f->prompts.shown.size(), size_t(1));
        QCOMPARE(f->prompts.shown[0].kind, std::string("warning"));
        QVERIFY(QString::fromStdString(f->prompts.shown[0].text).contains("holds 1 rows beyond the 256"));
    }
};

QTEST_MAIN(SnmpTrapWindowTest)
#include "snmp_trap_window_test.moc"
