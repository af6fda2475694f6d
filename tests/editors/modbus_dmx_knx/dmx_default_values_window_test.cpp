// The DMX default values window, offscreen, opened through the main window's hidden button: its look, the
// channels the settings give, a refused OK and a saved file.
#include "editors/modbus_dmx_knx/dmx_default_values_window.h"
#include "tests/editors/modbus_dmx_knx/editor_window_fixture.h"
#include "tests/editors/modbus_dmx_knx/table_file_cases.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QSize>
#include <QTest>

using namespace corvane;
using testing::click;
using testing::gridOf;
using testing::tableOf;

namespace {

// The object name of the main window's button that opens this window.
const char* kButton = "Btn_DMX_Default";

// These builders make the expected file text that saved() is compared against.
std::string file(const std::string& rows) {
    return "<DMX_Default_Values>" + rows + "</DMX_Default_Values>";
}
std::string row(const std::string& value, const std::string& mnemonic = "") {
    return "<Row Default_Value=\"" + value + "\" Mnemonic=\"" + mnemonic + "\"/>";
}

} // namespace

// init and cleanup give each slot a new fixture, with its own folder and configuration, so one
// slot's files never reach another.
class DmxDefaultValuesWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testing::EditorWindowFixture> f;

    // Reads the file from the configuration's folder, where OK writes it.
    std::string saved() const { return testing::readFile(f->file(ProjectFile::DmxDefaultValues)); }

    // The look of the window opened.
    void expectLook(QDialog* window) {
        QCOMPARE(window->windowTitle(), QString("DMX Default Value"));
        QCOMPARE(window->size(), QSize(475, 337));
        // Different minimum and maximum sizes mean the window can be resized.
        QVERIFY(window->minimumSize() != window->maximumSize());
        QCOMPARE(window->findChild<QLabel*>("L_SW_Desc")->text(), QString("DMX Default Value"));
        QCOMPARE(window->findChild<QPushButton*>("Btn_OK")->text(), QString("OK"));
        QCOMPARE(window->findChild<QPushButton*>("Btn_Cancel")->text(), QString("Cancel"));
        QCOMPARE(window->findChildren<QPushButton*>().size(), 2); // no row commands: a row is a channel
        TableView* table = tableOf(window, "ACG_DMX_Def_Val");
        const QStringList headers = {"Channel", "Default Value", "Mnemonic"};
        const int widths[] = {100, 100, 250};
        for (int col = 0; col < 3; ++col) {
            QCOMPARE(table->tableModel()->headerData(col, Qt::Horizontal, Qt::DisplayRole).toString(),
                     headers[col]);
            QCOMPARE(table->tableModel()->grid().column(col).width, widths[col]);
        }
        // With no settings file there are 512 rows. The first column shows the channel number, so
        // row 512 displays "512". rowCells holds only the value and mnemonic, here the defaults.
        QCOMPARE(table->tableModel()->rowCount(), 512);
        QCOMPARE(
            table->tableModel()->data(table->tableModel()->cellIndex(512, 0), Qt::DisplayRole).toString(),
            QString("512"));
        QCOMPARE(gridOf(window, "ACG_DMX_Def_Val").rowCells(512), (TableRow{"0", ""}));
    }

  private slots:
    void init() { f = std::make_unique<testing::EditorWindowFixture>(); }
    void cleanup() { f.reset(); }

    void looksAsDesigned() {
        // Exactly one window must open, and it must be of the class reported as "TFDMXDefVal".
        QCOMPARE(f->press(kButton, [this](QDialog* window) { expectLook(window); }),
                 QStringList{"TFDMXDefVal"});
    }

    // Without any file: 512 channels of 0, all written.
    void okWithoutFilesWritesEveryChannel() {
        // With neither settings nor values on disk, OK writes all 512 channels as "0" with empty
        // mnemonics.
        f->press(kButton, [](QDialog* window) { click(window, "Btn_OK"); });
        QCOMPARE(saved(), file(testing::repeated(row("0"), 512)));
    }

    // The settings give 16 channels while the file holds 20 rows, so the grid shows 16. Typing 256
    // in row 7 makes OK keep the window open and show the row 7 message. After a valid edit, OK
    // closes it. The saved file is rows 1 to 6 from disk, the edited row 7, then rows 8 to 16 from
    // disk: 6 + 1 + 9 = 16 rows. Rows 17 to 20 are dropped.
    void theSettingsGiveTheChannelsAndARefusedOkNamesTheRow() {
        f->write(ProjectFile::ParGen, "<Par_Gen><DMX_Num_Channels>16</DMX_Num_Channels></Par_Gen>");
        f->write(ProjectFile::DmxDefaultValues, file(testing::repeated(row("10", "x"), 20)));
        f->press(kButton, [this](QDialog* window) {
            TableGrid& grid = gridOf(window, "ACG_DMX_Def_Val");
            QCOMPARE(grid.dataRows(), 16);
            grid.setText(7, 1, "256");
            click(window, "Btn_OK");
            QVERIFY(window->isVisible());
            QCOMPARE(f->prompts.lastText(),
                     std::string("Error row 7!! Default Value must be between 0 and 255"));
            grid.setText(7, 1, "255");
            grid.setText(7, 2, "Spot");
            click(window, "Btn_OK");
            QVERIFY(!window->isVisible());
        });
        // The refused OK is the only prompt, so dropping the four extra rows shows nothing.
        QCOMPARE(f->prompts.shown.size(), std::size_t(1)); // the rows beyond the channels go without a word
        QCOMPARE(saved(), file(testing::repeated(row("10", "x"), 6) + row("255", "Spot") +
                               testing::repeated(row("10", "x"), 9)));
    }

    // Cancel after an edit must leave no values file, not even one holding the defaults.
    void cancelWritesNothing() {
        f->press(kButton, [](QDialog* window) {
            gridOf(window, "ACG_DMX_Def_Val").setText(1, 1, "5");
            click(window, "Btn_Cancel");
        });
        QVERIFY(!std::filesystem::exists(f->file(ProjectFile::DmxDefaultValues)));
    }
};

// The moc include below is needed because the test class uses Q_OBJECT inside a .cpp file.
QTEST_MAIN(DmxDefaultValuesWindowTest)
#include "dmx_default_values_window_test.moc"
