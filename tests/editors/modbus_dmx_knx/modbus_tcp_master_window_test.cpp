// The Modbus TCP master window, offscreen, opened through the main window's hidden button: its look, the
// loaded file, the row commands, a refused OK and a saved file.
#include "editors/modbus_dmx_knx/modbus_tcp_master_file.h"
#include "editors/modbus_dmx_knx/modbus_tcp_master_window.h"
#include "tests/editors/modbus_dmx_knx/editor_window_fixture.h"
#include "tests/editors/modbus_dmx_knx/table_file_cases.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QSize>
#include <QTabWidget>
#include <QTest>
#include <QWidget>

using namespace corvane;
using testing::Attributes;
using testing::click;
using testing::gridOf;
using testing::rowElement;
using testing::tableOf;

namespace {

// Object name of the main window's hidden button that `f->press` clicks to open the Modbus TCP
// master window.
const char* kButton = "Btn_ModM_SetAccess";
// Tab indices of `PageControl1`, in the order `expectLook` checks: 0 is "Modbus Read", 1 is
// "Modbus Write".
constexpr int kReadPage = 0, kWritePage = 1;

// A full, enabled read row in file attribute order. Write rows reuse it with extra attributes
// added by `rowElement`.
const Attributes kRead = {{"Enable", "Y"},
                          {"IP_Address", "192.168.1.125"},
                          {"Port", "502"},
                          {"Slave_ID", "1"},
                          {"Type", "Holding Register"},
                          {"Address", "0"},
                          {"NPoint", "10"},
                          {"PollTime", "1000"},
                          {"MaxError", "3"},
                          {"Position", "0"},
                          {"Bit", "0"},
                          {"Swap", "N"},
                          {"Mnemonic", "read"}};

// The mnemonic is appended after `changes`, so it wins over any mnemonic they hold. `rowElement`
// replaces kRead's "read" in place, which keeps the attribute order of kRead.
std::string readRow(const char* mnemonic, Attributes changes = {}) {
    changes.emplace_back("Mnemonic", mnemonic);
    return rowElement(kRead, changes);
}

// The file as written: an empty section is written as an empty element.
std::string section(const char* name, const std::string& rows) {
    return rows.empty() ? "<" + std::string(name) + "/>"
                        : "<" + std::string(name) + ">" + rows + "</" + name + ">";
}

// With no write rows, the write section is still written, as `<Modbus_Write/>`, so the result
// matches what the window saves.
std::string file(const std::string& readRows, const std::string& writeRows = "") {
    return "<PROFINET_Master_to_Modbus_TCP_Master>" + section("Modbus_Read", readRows) +
           section("Modbus_Write", writeRows) + "</PROFINET_Master_to_Modbus_TCP_Master>";
}

} // namespace

class ModbusTcpMasterWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testing::EditorWindowFixture> f;

    // Reads the access file back from the fixture's project folder, as it is after the window
    // closed.
    std::string saved() const { return testing::readFile(f->file(ProjectFile::ModbusTcpMasterAccess)); }

    // The look of the window opened.
    void expectLook(QDialog* window) {
        QCOMPARE(window->objectName(), QString("TFModbus_TCP_Master_Set_Access"));
        QCOMPARE(window->windowTitle(), QString("Set Modbus TCP Master Access"));
        QCOMPARE(window->size(), QSize(1007, 337));
        QVERIFY(window->minimumSize() != window->maximumSize()); // the user may resize it
        QCOMPARE(window->findChild<QLabel*>("L_SW_Desc")->text(), QString("Set Modbus TCP Master Access"));
        auto* pages = window->findChild<QTabWidget*>("PageControl1");
        QCOMPARE(pages->tabText(0), QString("Modbus Read"));
        QCOMPARE(pages->tabText(1), QString("Modbus Write"));
        QVERIFY(window->findChild<QWidget*>("TS_Modbus_Read") &&
                window->findChild<QWidget*>("TS_Modbus_Write"));
        const struct {
            const char* name;
            QString caption;
        } buttons[] = {{"Btn_OK", "OK"},
                       {"Btn_Cancel", "Cancel"},
                       {"Btn_DelRow", "Delete Row"},
                       {"Btn_InsRow", "Insert Row"},
                       {"Btn_CopyRow", "Copy Row"},
                       {"Btn_PasteRow", "Paste Row"}};
        for (const auto& b : buttons)
            QCOMPARE(window->findChild<QPushButton*>(b.name)->text(), b.caption);
        TableView* read = tableOf(window, "ACG_Modbus_Read");
        const QStringList headers = {
            "N",      "Enable",    "Slave IP Address", "Port",     "Slave ID",  "Type", "Address",
            "NPoint", "Poll Time", "Max Error",        "Position", "Start Bit", "Swap", "Mnemonic"};
        // One width per header, index for index. The 14 headers include "N", but a row holds 13
        // cells (see `TableRow(13, "")` below).
        const int widths[] = {40, 50, 101, 45, 55, 100, 55, 45, 60, 64, 60, 60, 40, 200};
        for (int col = 0; col < headers.size(); ++col) {
            QCOMPARE(read->tableModel()->headerData(col, Qt::Horizontal, Qt::DisplayRole).toString(),
                     headers[col]);
            QCOMPARE(read->tableModel()->grid().column(col).width, widths[col]);
        }
        // The read grid always shows 512 rows, whatever the file holds; rows past the loaded ones
        // are empty.
        QCOMPARE(read->tableModel()->rowCount(), 512);
        QCOMPARE(gridOf(window, "ACG_Modbus_Read").listFor(1, 10).size(), std::size_t(128));
        TableView* write = tableOf(window, "ACG_Modbus_Write");
        QCOMPARE(write->tableModel()->columnCount(), 16);
        // Columns 9 and 10 of the 16 write columns exist in the model but are hidden from view.
        QVERIFY(write->isColumnHidden(9) && write->isColumnHidden(10));
        QCOMPARE(write->tableModel()->grid().column(15).width, 212);
        QCOMPARE(gridOf(window, "ACG_Modbus_Write").listFor(1, 5),
                 (std::vector<std::string>{"Coil Status", "Holding Register"}));
        QCOMPARE(gridOf(window, "ACG_Modbus_Write").listFor(1, 12).back(), std::string("1539"));
    }

  private slots:
    // A fresh fixture per test, so written files and recorded prompts never carry over from one
    // test to the next.
    void init() { f = std::make_unique<testing::EditorWindowFixture>(); }
    void cleanup() { f.reset(); }

    void looksAsDesigned() {
        // `press` returns the object names of the windows opened during the call; exactly this one
        // is expected.
        QCOMPARE(f->press(kButton, [this](QDialog* window) { expectLook(window); }),
                 QStringList{"TFModbus_TCP_Master_Set_Access"});
    }

    void rowCommandsAndASavedFile() {
        // Loads rows a, b and c into read rows 1 to 3. Tracing the commands below: delete row 2
        // gives a, c; insert at row 1 gives empty, a, c; pasting a onto row 1 gives a, a, c, which
        // is the file expected after OK.
        f->write(ProjectFile::ModbusTcpMasterAccess, file(readRow("a") + readRow("b") + readRow("c")));
        f->press(kButton, [this](QDialog* window) {
            TableGrid& read = gridOf(window, "ACG_Modbus_Read");
            QCOMPARE(read.text(3, TrMnemonic), std::string("c"));
            QCOMPARE(read.text(4, TrEnable), std::string("Y")); // empty rows are enabled
            // The column of the current cell (3) does not matter; the row commands act on the
            // current row.
            tableOf(window, "ACG_Modbus_Read")->setCurrentCell(2, 3);
            click(window, "Btn_DelRow");
            // Deleting asks first, naming the row by its grid number.
            QCOMPARE(f->prompts.lastText(), std::string("Are you sure to delete the Row number 2"));
            QCOMPARE(read.text(2, TrMnemonic), std::string("c"));
            tableOf(window, "ACG_Modbus_Read")->setCurrentCell(1, 3);
            click(window, "Btn_InsRow"); // empties the row, Enable included
            // The inserted row has every cell empty, including Enable, unlike an untouched empty
            // row, which shows "Y".
            QCOMPARE(read.rowCells(1), (TableRow(13, "")));
            QCOMPARE(read.text(2, TrMnemonic), std::string("a"));
            tableOf(window, "ACG_Modbus_Read")->setCurrentCell(2, 3);
            click(window, "Btn_CopyRow");
            tableOf(window, "ACG_Modbus_Read")->setCurrentCell(1, 3);
            click(window, "Btn_PasteRow"); // onto an empty row: no question
            QCOMPARE(read.text(1, TrMnemonic), std::string("a"));
            // A copy in the read table is none in the write table.
            window->findChild<QTabWidget*>("PageControl1")->setCurrentIndex(kWritePage);
            click(window, "Btn_PasteRow");
            // The paste is refused with an error because the copied row came from the read table.
            QCOMPARE(f->prompts.lastText(), std::string("Error!!! Copy a valid row before Paste it"));
            click(window, "Btn_OK");
        });
        QCOMPARE(saved(), file(readRow("a") + readRow("a") + readRow("c")));
    }

    void aRefusedOkNamesTheRowAndSavesNothing() {
        // One valid read row and one write row with NPoint 124, one above the 123 limit that the
        // check reports. OnChange and OnCMD are attributes the write rows carry on top of kRead's.
        const std::string content =
            file(readRow("a"), rowElement(kRead, {{"OnChange", "N"}, {"OnCMD", "N"}, {"NPoint", "124"}}));
        f->write(ProjectFile::ModbusTcpMasterAccess, content);
        bool openAfterOk = false;
        f->press(kButton, [&](QDialog* window) {
            click(window, "Btn_OK");
            // Checked before `reject`: a refused OK leaves the window open, so the test closes it
            // itself.
            openAfterOk = window->isVisible();
            window->reject();
        });
        QVERIFY(openAfterOk);
        QCOMPARE(f->prompts.shown.size(), std::size_t(1));
        QCOMPARE(f->prompts.shown[0].kind, std::string("error"));
        QCOMPARE(f->prompts.lastText(),
                 std::string("Error row 1!! [Modbus Write] NPoint must be between 1 and 123"));
        // Nothing was written, so the file on disk still equals, byte for byte, the content
        // written before opening.
        QCOMPARE(saved(), content);
    }

    void everyOpeningShowsTheReadPageFirst() {
        f->press(kButton, [](QDialog* window) {
            // Leaves the window on the write page before closing it, so the second opening shows
            // whether the page is remembered.
            window->findChild<QTabWidget*>("PageControl1")->setCurrentIndex(kWritePage);
            window->reject();
        });
        f->press(kButton, [](QDialog* window) {
            QCOMPARE(window->findChild<QTabWidget*>("PageControl1")->currentIndex(), kReadPage);
            window->reject();
        });
    }

    void aFileWithoutItsSectionsIsReportedAndTheWindowDoesNotOpen() {
        f->write(
            ProjectFile::ModbusTcpMasterAccess,
            "<PROFINET_Master_to_Modbus_TCP_Master><Modbus_Read/></PROFINET_Master_to_Modbus_TCP_Master>");
        // The file has no Modbus_Write section, so loading fails. No window opens (`press` returns
        // no names) and one message names the file and the missing section.
        QVERIFY(f->press(kButton, {}).isEmpty());
        QCOMPARE(f->prompts.shown.size(), std::size_t(1));
        QVERIFY(f->prompts.lastText().find("ModbusTCPM_SetAccess.xml") != std::string::npos);
        QVERIFY(f->prompts.lastText().find("Modbus_Write") != std::string::npos);
    }
};

QTEST_MAIN(ModbusTcpMasterWindowTest)
#include "modbus_tcp_master_window_test.moc"
