// The Modbus master window, which no button of this product opens: found by its object name among the main
// window's windows and opened, offscreen: its look, a refused OK, the row commands and a saved file.
#include "app/window_registry.h"
#include "common/table/table_editor_window.h"
#include "editors/modbus_dmx_knx/modbus_master_file.h"
#include "tests/editors/modbus_dmx_knx/editor_window_fixture.h"
#include "tests/editors/modbus_dmx_knx/table_file_cases.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QSize>
#include <QTabWidget>
#include <QTest>

using namespace corvane;
using testing::Attributes;
using testing::click;
using testing::gridOf;
using testing::rowElement;
using testing::tableOf;

namespace {

// Index of the Modbus Write tab; looksAsDesigned checks that tab's caption.
constexpr int kWritePage = 1;

// Here OnChange is "Y", unlike the empty value the file test uses. This lets
// aRefusedOkThenASavedFile show that the hidden cell is saved as the file gave it.
const Attributes kWrite = {{"Enable", "Y"},      {"Slave_ID", "2"}, {"Type", "Holding Register"},
                           {"Address", "0"},     {"NPoint", "10"},  {"PollTime", "1000"},
                           {"OnChange", "Y"},    {"OnCMD", ""},     {"MaxError", "3"},
                           {"Position", "0"},    {"Bit", "0"},      {"Swap", "N"},
                           {"Mnemonic", "write"}};

// The file as written: an empty section is written as an empty element.
std::string section(const char* name, const std::string& rows) {
    // An empty section becomes a self-closing element: section("Modbus_Read", "") gives
    // "<Modbus_Read/>".
    return rows.empty() ? "<" + std::string(name) + "/>"
                        : "<" + std::string(name) + ">" + rows + "</" + name + ">";
}

// Matches the written form, trailing comment included, so the same function builds both the file
// loaded and the file expected after saving.
std::string file(const std::string& readRows, const std::string& writeRows) {
    return "<EtherNetIP_to_Modbus>" + section("Modbus_Read", readRows) + section("Modbus_Write", writeRows) +
           "</EtherNetIP_to_Modbus><!--SW_VERSION = 1.101-->";
}

} // namespace

class ModbusMasterWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testing::EditorWindowFixture> f;

    // Looks the window up by object name among the fixture's main window's windows, and
    // dereferences the pointer it gets.
    TableEditorWindow& window() { return *f->windows->main().window<TableEditorWindow>("TFSetAccess"); }
    std::string saved() const { return testing::readFile(f->file(ProjectFile::ModbusMasterAccess)); }
    // Opens the window modally; `act` runs on it.
    void exec(std::function<void(QDialog*)> act) {
        // The watch calls this when a dialog opens. A dialog still visible after act is rejected,
        // so the modal exec below returns instead of waiting.
        testing::ModalWatch watch([&act](QDialog* dialog) {
            act(dialog);
            if (dialog->isVisible()) dialog->reject();
        });
        window().exec();
        // Exactly one dialog opened during exec, the Modbus master window itself.
        QCOMPARE(watch.opened, QStringList{"TFSetAccess"});
    }

  private slots:
    void init() { f = std::make_unique<testing::EditorWindowFixture>(); }
    void cleanup() { f.reset(); }

    void noButtonOpensIt() {
        // Every registry entry named TFSetAccess must have no button name.
        for (const WindowRow& row : windowRegistry())
            if (QString(row.name()) == "TFSetAccess") QVERIFY(!row.buttonName());
    }

    void looksAsDesigned() {
        // Shown without a modal loop; the reject at the end closes it again.
        window().show();
        QCOMPARE(window().windowTitle(), QString("Set Modbus Access"));
        QCOMPARE(window().size(), QSize(956, 337));
        QVERIFY(window().minimumSize() != window().maximumSize());
        QCOMPARE(window().findChild<QLabel*>("L_SW_Desc")->text(), QString("Set Modbus Access"));
        auto* pages = window().findChild<QTabWidget*>("PageControl1");
        QCOMPARE(pages->tabText(1), QString("Modbus Write"));
        const char* names[] = {"Btn_OK",     "Btn_Cancel",  "Btn_DelRow",
                               "Btn_InsRow", "Btn_CopyRow", "Btn_PasteRow"};
        const QStringList captions = {"OK", "Cancel", "Delete Row", "Insert Row", "Copy Row", "Paste Row"};
        for (int b = 0; b < 6; ++b)
            QCOMPARE(window().findChild<QPushButton*>(names[b])->text(), captions[b]);
        TableView* read = tableOf(&window(), "ACG_Modbus_Read");
        // Twelve read columns, the last and widest holding the mnemonic.
        const int readWidths[] = {40, 50, 60, 115, 60, 64, 64, 64, 61, 64, 40, 240};
        for (int col = 0; col < 12; ++col)
            QCOMPARE(read->tableModel()->grid().column(col).width, readWidths[col]);
        QCOMPARE(read->tableModel()->headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(),
                 QString("Slave ID"));
        TableView* write = tableOf(&window(), "ACG_Modbus_Write");
        QCOMPARE(write->tableModel()->headerData(7, Qt::Horizontal, Qt::DisplayRole).toString(),
                 QString("On Change"));
        // Write columns 7 and 8 are hidden; the header checked above puts On Change at column 7.
        QVERIFY(write->isColumnHidden(7) && write->isColumnHidden(8));
        QCOMPARE(write->tableModel()->grid().column(13).width, 237);
        window().reject();
    }

    void aRefusedOkThenASavedFile() {
        // Position 1600 is past the 0 to 1539 output range, so the first OK must be refused for
        // row 1.
        const std::string bad = rowElement(kWrite, {{"Position", "1600"}});
        f->write(ProjectFile::ModbusMasterAccess, file("", bad));
        exec([this](QDialog* dialog) {
            click(dialog, "Btn_OK");
            QVERIFY(dialog->isVisible());
            QCOMPARE(f->prompts.lastText(),
                     std::string("Error row 1!! [Modbus Write] Position must be between 0 and 1539"));
            // With Position set to 100, the second OK passes and closes the dialog, so the watch
            // has nothing left to reject.
            gridOf(dialog, "ACG_Modbus_Write").setText(1, MwPosition, "100");
            click(dialog, "Btn_OK");
        });
        // The hidden cells keep what the file gave them.
        QCOMPARE(saved(), file("", rowElement(kWrite, {{"Position", "100"}})));
    }

    void rowCommands() {
        f->write(ProjectFile::ModbusMasterAccess,
                 file("", rowElement(kWrite, {{"Mnemonic", "a"}}) + rowElement(kWrite, {{"Mnemonic", "b"}})));
        exec([this](QDialog* dialog) {
            dialog->findChild<QTabWidget*>("PageControl1")->setCurrentIndex(kWritePage);
            TableView* table = tableOf(dialog, "ACG_Modbus_Write");
            TableGrid& grid = gridOf(dialog, "ACG_Modbus_Write");
            // Row 1 (a) is copied and pasted onto row 2 (b).
            table->setCurrentCell(1, 2);
            click(dialog, "Btn_CopyRow");
            table->setCurrentCell(2, 2);
            // One refusal is queued for the overwrite question.
            f->prompts.answers = {false};
            click(dialog, "Btn_PasteRow"); // onto a used row: asked, and refused
            QCOMPARE(f->prompts.lastText(),
                     std::string("Row Already used. Do you want to overwrite the values?"));
            QCOMPARE(grid.text(2, MwMnemonic), std::string("b"));
            f->prompts.answers = {false};
            // Another refusal is queued, so the deletion is declined and b stays.
            click(dialog, "Btn_DelRow");
            QCOMPARE(f->prompts.lastText(), std::string("Are you sure to delete the Row number 2"));
            QCOMPARE(grid.text(2, MwMnemonic), std::string("b"));
            table->setCurrentCell(1, 2);
            // The insert at row 1 moves a to row 2. The new row's Enable stays empty, unlike the
            // KNX window's inserted row.
            click(dialog, "Btn_InsRow");
            QCOMPARE(grid.text(2, MwMnemonic), std::string("a"));
            QCOMPARE(grid.text(1, MwEnable), std::string(""));
            click(dialog, "Btn_Cancel"); // the insert changed the table: asked first
        });
        // There are three prompts: the overwrite question, the delete confirmation and the exit
        // question raised by Cancel.
        QCOMPARE(f->prompts.shown.size(), std::size_t(3));
        QCOMPARE(f->prompts.lastText(), std::string("Do you want to exit without saving changes?"));
    }
};

QTEST_MAIN(ModbusMasterWindowTest)
#include "modbus_master_window_test.moc"
