// The KNX window, offscreen, opened through the main window's hidden button: its look and hints, the loaded
// file, the row commands, a refused OK and a saved file.
#include "editors/modbus_dmx_knx/knx_access_file.h"
#include "editors/modbus_dmx_knx/knx_access_window.h"
#include "tests/editors/modbus_dmx_knx/editor_window_fixture.h"
#include "tests/editors/modbus_dmx_knx/table_file_cases.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QSize>
#include <QTest>
#include <QVariant>

using namespace corvane;
using testing::Attributes;
using testing::click;
using testing::gridOf;
using testing::rowElement;
using testing::tableOf;

namespace {

// Object name of the main window's hidden button. Each test passes it to f->press, which clicks it
// and records the names of the windows it opens.
const char* kButton = "Btn_KNX_Access";

// This is a valid row that every row in this file starts from, with its attributes listed in the
// order the file holds them. Position 0 plus Length 2 gives 2, within the 1500 limit that OK
// enforces, so an unchanged copy passes the checks.
const Attributes kTelegram = {{"Enable", "Y"},
                              {"Source_Address", "1.1.20"},
                              {"Destination_Address", "1/2/3"},
                              {"APCI", "Write"},
                              {"Priority", "Normal"},
                              {"Format", "None"},
                              {"Extended", "N"},
                              {"ReTest", "N"},
                              {"On_Command", "N"},
                              {"On_Change", "Y"},
                              {"On_Timer", "N"},
                              {"Poll_Time", ""},
                              {"Position", "0"},
                              {"Bit_Mode", "No"},
                              {"Length", "2"},
                              {"Mnemonic", "m"}};

// The mnemonic is appended to the caller's changes, so rows built from the same base still differ
// by name. For example, telegram("c", {{"Priority", "High"}}) asks for Priority High and Mnemonic
// c on top of kTelegram.
std::string telegram(const char* mnemonic, Attributes changes = {}) {
    changes.emplace_back("Mnemonic", mnemonic);
    return rowElement(kTelegram, changes);
}

// Wraps rows in the root element, the KNX_in_Write section and the trailing comment.
// rowCommandsAndASavedFile compares the saved file with this form byte for byte, so it must match
// what the window writes, comment included.
std::string file(const std::string& rows) {
    return "<BACnet_to_KNX><KNX_in_Write>" + rows +
           "</KNX_in_Write></BACnet_to_KNX><!--SW_VERSION = 1.707-->";
}

} // namespace

// init builds a new fixture before each slot and cleanup drops it after. Files written and prompts
// recorded in one test therefore never reach the next.
class KnxAccessWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testing::EditorWindowFixture> f;

    // Reads the KNX file back from the fixture's project folder as raw text, for exact comparison
    // with an expected file.
    std::string saved() const { return testing::readFile(f->file(ProjectFile::KnxAccess)); }

    // The look of the window opened.
    void expectLook(QDialog* window) {
        QCOMPARE(window->windowTitle(), QString("KNX Set Access"));
        QCOMPARE(window->size(), QSize(1141, 337));
        // Differing minimum and maximum sizes mean the window can be resized.
        QVERIFY(window->minimumSize() != window->maximumSize());
        QCOMPARE(window->findChild<QLabel*>("L_SW_Desc")->text(), QString("KNX Set Access"));
        // Each entry is checked below, both for its caption and for its tool tip.
        const struct {
            const char* name;
            QString caption, hint;
        } buttons[] = {
            {"Btn_OK", "OK", "Confirm and save the KNX Set Access List"},
            {"Btn_Cancel", "Cancel", "Exit without save the KNX Set Access List"},
            {"Btn_DelRow", "Delete Row", "Delete the Selected Row in the table"},
            {"Btn_InsRow", "Insert Row", "Insert a Row in the Table"},
            {"Btn_CopyRow", "Copy Row", "Copy all Fields of the Selected Row"},
            {"Btn_PasteRow", "Paste Row", "Paste the Copied Fields in the Selected Row"},
        };
        for (const auto& b : buttons) {
            QCOMPARE(window->findChild<QPushButton*>(b.name)->text(), b.caption);
            QCOMPARE(window->findChild<QPushButton*>(b.name)->toolTip(), b.hint);
        }
        TableView* table = tableOf(window, "ACG_KNX_in_Write");
        TableModel* model = table->tableModel();
        const QStringList headers = {"N",        "Enable",  "Source Add", "Dest/Group", "APCI",
                                     "Priority", "Format",  "Extended",   "ReTest",     "OnCMD",
                                     "OnChange", "OnTimer", "Poll Time",  "Position",   "Bit Mode",
                                     "Length",   "Mnemonic"};
        // There is one width per header, 17 in all, indexed by the same column number as headers.
        const int widths[] = {40, 50, 70, 80, 60, 75, 110, 68, 50, 52, 71, 62, 67, 55, 55, 55, 96};
        for (int col = 0; col < headers.size(); ++col) {
            QCOMPARE(model->headerData(col, Qt::Horizontal, Qt::DisplayRole).toString(), headers[col]);
            QCOMPARE(model->grid().column(col).width, widths[col]);
            QVERIFY(!table->isColumnHidden(col));
            // Every header but the row number's has its hint: 2631 to 2638, then 2640 to 2647.
            const QVariant hint = model->headerData(col, Qt::Horizontal, Qt::ToolTipRole);
            // Column 0 holds the row number and has no tool tip, so headerData returns an invalid
            // QVariant for it.
            if (col == 0) {
                QVERIFY(!hint.isValid());
            } else {
                // Index 2639 is skipped. Column 1 maps to 2631 and column 8 to 2638. Column 9 maps
                // to 2631 + 9 = 2640 and column 16 to 2647.
                const int index = col <= 8 ? 2630 + col : 2631 + col;
                // The hint must be the state's own text at that index and must not be blank, so an
                // empty default text for any header fails here.
                QCOMPARE(hint.toString(), QString::fromStdString(f->state.Texts[index]));
                QVERIFY(!hint.toString().trimmed().isEmpty());
            }
        }
        // The table always shows 1024 rows, whatever the file holds; rowsBeyondTheTableAreToldOnce
        // relies on this limit.
        QCOMPARE(model->rowCount(), 1024);
        const TableGrid& grid = gridOf(window, "ACG_KNX_in_Write");
        // These are the pick lists of row 1: Position offers 1500 choices, Bit Mode starts with
        // "No" and Format offers 10.
        QCOMPARE(grid.listFor(1, KxPosition).size(), std::size_t(1500));
        QCOMPARE(grid.listFor(1, KxBitMode).front(), std::string("No"));
        QCOMPARE(grid.listFor(1, KxFormat).size(), std::size_t(10));
    }

  private slots:
    void init() { f = std::make_unique<testing::EditorWindowFixture>(); }
    void cleanup() { f.reset(); }

    void looksAsDesigned() {
        // press returns the object names of the windows opened, so this checks both that the
        // button opens the KNX window and that it opens nothing else.
        QCOMPARE(f->press(kButton, [this](QDialog* window) { expectLook(window); }),
                 QStringList{"TFKNXAccess"});
    }

    void rowCommandsAndASavedFile() {
        // The file holds rows a, b and c, in that order, on rows 1 to 3.
        f->write(ProjectFile::KnxAccess,
                 file(telegram("a") + telegram("b") + telegram("c", {{"Priority", "High"}})));
        f->press(kButton, [this](QDialog* window) {
            TableView* table = tableOf(window, "ACG_KNX_in_Write");
            TableGrid& grid = gridOf(window, "ACG_KNX_in_Write");
            QCOMPARE(grid.text(3, KxPriority), std::string("Normal"));
            table->setCurrentCell(3, 2);
            // The confirmation names the row that was selected. The deletion goes ahead, so row 3
            // is left without a source address.
            click(window, "Btn_DelRow");
            QCOMPARE(f->prompts.lastText(), std::string("Are you sure to delete the Row number 3"));
            QCOMPARE(grid.text(3, KxSource), std::string(""));
            table->setCurrentCell(1, 2);
            click(window, "Btn_InsRow"); // the inserted row is enabled
            QCOMPARE(grid.rowCells(1),
                     (TableRow{"Y", "", "", "", "", "", "", "", "", "", "", "", "", "", "", ""}));
            // The insert pushed a and b down to rows 2 and 3, so the row copied here is b.
            table->setCurrentCell(3, 2);
            click(window, "Btn_CopyRow");
            table->setCurrentCell(1, 2);
            // Paste copies every field of b onto the inserted row, not just the mnemonic, so the
            // saved row equals telegram("b") exactly.
            click(window, "Btn_PasteRow");
            QCOMPARE(grid.text(1, KxMnemonic), std::string("b"));
            click(window, "Btn_OK");
        });
        // The result is b pasted on the inserted row 1, then a and b moved down. Row c was deleted
        // and is not written.
        QCOMPARE(saved(), file(telegram("b") + telegram("a") + telegram("b")));
    }

    void aRefusedOkNamesTheRowAndSavesNothing() {
        // In row 2, Position 1487 plus Length 14 gives 1501, one past the 1500 limit, so OK must
        // refuse and name row 2.
        const std::string content =
            file(telegram("a") + telegram("b", {{"Position", "1487"}, {"Length", "14"}}));
        f->write(ProjectFile::KnxAccess, content);
        bool openAfterOk = false;
        f->press(kButton, [&](QDialog* window) {
            click(window, "Btn_OK");
            // Visibility is sampled right after OK, while the window is still up. reject then
            // closes it so that press can return.
            openAfterOk = window->isVisible();
            window->reject();
        });
        QVERIFY(openAfterOk);
        // There is exactly one prompt, the error; a refused OK asks nothing else.
        QCOMPARE(f->prompts.shown.size(), std::size_t(1));
        QCOMPARE(
            f->prompts.lastText(),
            std::string("Error row 2!! [KNX in Write] Position plus Length must be minor or equal to 1500"));
        // The file on disk is unchanged byte for byte, trailing comment included.
        QCOMPARE(saved(), content);
    }

    void rowsBeyondTheTableAreToldOnce() {
        // That is 1025 rows, one more than the 1024 the table can show.
        f->write(ProjectFile::KnxAccess, file(testing::repeated(telegram("a"), 1025)));
        f->press(kButton, [](QDialog* window) { window->reject(); });
        // The overflow yields a single warning that names the file, not one message per extra row.
        QCOMPARE(f->prompts.shown.size(), std::size_t(1));
        QCOMPARE(f->prompts.shown[0].kind, std::string("warning"));
        QVERIFY(f->prompts.lastText().find("KNX_SetAccess.xml") != std::string::npos);
    }
};

QTEST_MAIN(KnxAccessWindowTest)
#include "knx_access_window_test.moc"
