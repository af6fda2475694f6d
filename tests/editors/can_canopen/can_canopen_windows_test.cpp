// The CAN frame, PDO and SDO editors and the EDS button, offscreen, reached through the main window's hidden
// buttons: their look and texts, the defaults they load, row commands, a refused OK with its message, the
// file OK writes, files that keep a window closed, and the EDS written where the save dialog says.
#include "app/main_window.h"
#include "app/startup.h"
#include "app/window_set.h"
#include "canopen_rows.h"
#include "common/table/table_editor_window.h"
#include "common/table/table_model.h"
#include "common/table/table_view.h"
#include "editors/can_canopen/eds_save.h"
#include "tests/editors/can_canopen/eds_checks.h"
#include "tests/support/fake_platform.h"
#include "tests/support/modal_watch.h"
#include "tests/support/temp_dir.h"

#include <QDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QSize>
#include <QTabWidget>
#include <QTest>

#include <filesystem>
#include <functional>
#include <memory>

using namespace corvane;
using corvane::testing::ModalWatch;
namespace fs = std::filesystem;

namespace {

// The folder of the expected EDS sheets, given when the tests are built.
const fs::path kData = CORVANE_CANOPEN_TEST_DATA;

// The date and time lines of an EDS, which follow the clock, made alike.
std::string withoutClock(std::string eds) {
    // Matches the CreationTime, CreationDate, ModificationTime and ModificationDate lines up to
    // the carriage return; "CreationTime=10:15AM" becomes "CreationTime=", so two sheets made at
    // different moments compare equal. The static expression is compiled only once.
    static const QRegularExpression clock("(Creation|Modification)(Time|Date)=[^\r]*");
    return QString::fromStdString(eds).replace(clock, "\\1\\2=").toStdString();
}

} // namespace

// Each test builds a temporary folder with a settings file and a Plant project, starts the
// application state there, and opens the main window set on fake prompts and file dialogs.
class CanCanopenWindowsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testing::TempDir> dir;
    // The window set is built on this state and on the platform, so cleanup drops the windows
    // before the state and the folder.
    std::unique_ptr<AppState> state;
    testing::FakePrompts prompts;
    testing::FakeFileDialogs files;
    // The platform holds pointers to the two fakes above, which are members, so those pointers
    // stay valid for the whole test.
    Platform platform;
    std::unique_ptr<WindowSet> windows;

    // The project folder as startUp set it, where the editors look for their files.
    fs::path project() const { return state->ProjectDir; }
    fs::path file(ProjectFile which) const { return state->Files.path(which); }
    QPushButton* mainButton(const char* name) { return windows->main().findChild<QPushButton*>(name); }
    static QPushButton* button(QDialog* window, const char* name) {
        return window->findChild<QPushButton*>(name);
    }
    // Index 0 is the first table, the only one in the frame editors, and index 1 is the second
    // page's table.
    static TableGrid& grid(QDialog* window, int table) {
        return qobject_cast<TableEditorWindow*>(window)->grid(table);
    }
    static void select(QDialog* window, int table, int row) {
        // Row commands act on the current row; column 1 is the one chosen here.
        qobject_cast<TableEditorWindow*>(window)->view(table)->setCurrentCell(row, 1);
    }

    // Presses a hidden button; `act` drives the window it opens, which is cancelled if still open.
    QStringList press(const char* name, std::function<void(QDialog*)> act = {}) {
        // The watch calls this for each dialog that opens: `act` runs first, then a window that is
        // still visible is rejected, so a test that leaves the window open still lets the click
        // return.
        ModalWatch watch([&act](QDialog* window) {
            if (act) act(window);
            if (window->isVisible()) window->reject();
        });
        mainButton(name)->click();
        // The object names of the windows the click opened; the list is empty when the button
        // refused to open one.
        return watch.opened;
    }

  private slots:
    void init() {
        dir = std::make_unique<testing::TempDir>();
        // Reassigning the fakes clears the answers and records left by the previous test; the
        // platform is then pointed at them again.
        prompts = {};
        files = {};
        platform = {};
        platform.prompts = &prompts;
        platform.files = &files;
        // The settings file names Plant as the last project, and the folder for Plant is created
        // before startUp reads them.
        dir->write("Corvane.xml",
                   "<Conf_Settings><lastproj><projectname>Plant</projectname></lastproj></Conf_Settings>");
        fs::create_directories(*dir / "PROJECTS" / "Plant");
        state = std::make_unique<AppState>();
        startUp(*state, dir->path());
        windows = std::make_unique<WindowSet>(*state, platform);
    }
    void cleanup() {
        // Windows first, then the state they use, then the folder the state points into.
        windows.reset();
        state.reset();
        dir.reset();
    }

    void everyEditorOpensFromItsHiddenButtonWithItsTexts() {
        // One entry per editor: the hidden button, the window's object name, its title and width
        // (every height is 337), its tables, and its two tab labels when it has pages.
        const struct {
            const char* button;
            const char* window;
            const char* title;
            int width;
            QStringList tables;
            QStringList pages;
        } editors[] = {
            {"Btn_J1939_Rec_Frame",
             "TFReceiveCAN",
             "Receive CAN Frames Set Access",
             1010,
             {"ACG_CAN_Receive"},
             {}},
            {"Btn_J1939_Send_Frame",
             "TFTransmitCAN",
             "Transmit CAN Frames Set Access",
             1100,
             {"ACG_CAN_Transmit"},
             {}},
            {"Btn_PDO_CANopen",
             "TFSet_PDO_Access",
             "Set PDO Access",
             798,
             {"sga", "sgb"},
             {"Receive PDO", "Transmit PDO"}},
            {"Btn_SDO_Client_CANopen",
             "TFSet_SDO_Client_Access",
             "Set SDO Client Access",
             798,
             {"sga", "sgb"},
             {"SDO Read", "SDO Write"}},
            {"Btn_SDO_Server_CANopen",
             "TFSet_SDO_Server_Access",
             "Set SDO Server Access",
             749,
             {"sga", "sgb"},
             {"SDO in Read", "SDO in Write"}},
        };
        // For each editor: size and title, text and tooltip on the six buttons, tab labels, and a
        // header and tooltip on each table column from column 1 on.
        for (const auto& editor : editors) {
            const QStringList opened = press(editor.button, [&](QDialog* window) {
                QCOMPARE(window->size(), QSize(editor.width, 337));
                QCOMPARE(window->windowTitle(), QString(editor.title));
                for (const char* name :
                     {"Btn_OK", "Btn_Cancel", "Btn_DelRow", "Btn_InsRow", "Btn_CopyRow", "Btn_PasteRow"}) {
                    QVERIFY2(!button(window, name)->text().isEmpty(), name);
                    QVERIFY2(!button(window, name)->toolTip().isEmpty(), name);
                }
                if (!editor.pages.isEmpty()) {
                    auto* pages = window->findChild<QTabWidget*>("PageControl1");
                    QCOMPARE(pages->tabText(0), editor.pages[0]);
                    QCOMPARE(pages->tabText(1), editor.pages[1]);
                }
                for (const QString& name : editor.tables) {
                    auto* table = window->findChild<TableView*>(name);
                    QVERIFY2(table, qPrintable(name));
                    for (int col = 1; col < table->tableModel()->columnCount(); ++col) {
                        const QString where = name + " column " + QString::number(col);
                        QVERIFY2(!table->tableModel()
                                      ->headerData(col, Qt::Horizontal, Qt::DisplayRole)
                                      .toString()
                                      .isEmpty(),
                                 qPrintable(where));
                        QVERIFY2(!table->tableModel()
                                      ->headerData(col, Qt::Horizontal, Qt::ToolTipRole)
                                      .toString()
                                      .isEmpty(),
                                 qPrintable(where));
                    }
                }
            });
            // Each button opens exactly one window, under the name listed.
            QCOMPARE(opened, QStringList{editor.window});
        }
        // None of the five openings raised a prompt.
        QVERIFY(prompts.shown.empty());
    }

    void receiveFramesLoadTheirDefaultsAndOkWritesWhatPasses() {
        // The first row leaves out several attributes, which load as Enable "Y", TimeOut "0" and
        // empty values elsewhere; the second row's COBID 2048 is one past the 11-bit limit of
        // 2047.
        dir->write("PROJECTS/Plant/CAN_Rec_Frames.xml",
                   "<Receive_Frames><row COBID=\"100\" Dim=\"1\" Byte1=\"131\"/>"
                   "<row COBID=\"2048\" CAN_Type=\"2.0A (11 bits)\" Dim=\"1\"/></Receive_Frames>");
        press("Btn_J1939_Rec_Frame", [&](QDialog* window) {
            TableGrid& frames = grid(window, 0);
            QCOMPARE(frames.rowCells(1),
                     (TableRow{"Y", "100", "", "1", "0", "131", "", "", "", "", "", "", "", ""}));
            // Row 3, beyond the two loaded rows, already shows Enable "Y".
            QCOMPARE(frames.text(3, 1), std::string("Y"));
            // The Byte1 column offers 133 choices on row 1.
            QCOMPARE(frames.listFor(1, 6).size(), std::size_t(133));
            // The refused OK leaves the window open and names row 2 and the COBID range.
            button(window, "Btn_OK")->click();
            QVERIFY(window->isVisible());
            QCOMPARE(prompts.lastText(), std::string("Error row 2!! CobID must be between 0 and 2047"));
            select(window, 0, 2);
            // The one queued answer says Yes to the delete confirmation.
            prompts.answers = {true};
            button(window, "Btn_DelRow")->click();
            QCOMPARE(prompts.lastText(), std::string("Are you sure to delete the Row number 2"));
            // With row 2 gone, OK passes; the file holds row 1 with every attribute written,
            // followed by the version comment.
            button(window, "Btn_OK")->click();
            QCOMPARE(window->result(), int(QDialog::Accepted));
        });
        QCOMPARE(
            testing::readFile(file(ProjectFile::CanReceiveFrames)),
            std::string(
                "<Receive_Frames><row Enable=\"Y\" COBID=\"100\" CAN_Type=\"\" Dim=\"1\" TimeOut=\"0\" "
                "Byte1=\"131\" Byte2=\"\" Byte3=\"\" Byte4=\"\" Byte5=\"\" Byte6=\"\" Byte7=\"\" Byte8=\"\" "
                "Mnemonic=\"\"/></Receive_Frames><!--SW_VERSION = 1.000-->"));
    }

    void transmitFramesTimeFollowsOnTimerAndRowsCopy() {
        // Row 1 has OnTimer "Y" and gets Time "0", while row 2 has no OnTimer and keeps Time
        // empty; row 2 also gets the missing CAN_Type as "2.0A (11 bits)".
        dir->write("PROJECTS/Plant/CAN_Send_Frames.xml",
                   "<Transmit_Frames><row COBID=\"1\" Dim=\"1\" OnTimer=\"Y\"/><row COBID=\"2\" "
                   "Dim=\"1\"/></Transmit_Frames>");
        press("Btn_J1939_Send_Frame", [&](QDialog* window) {
            TableGrid& frames = grid(window, 0);
            QCOMPARE(frames.rowCells(1)[7], std::string("0"));
            QCOMPARE(frames.rowCells(2)[7], std::string(""));
            QCOMPARE(frames.rowCells(2)[2], std::string("2.0A (11 bits)"));
            select(window, 0, 3);
            // A paste before any copy is refused.
            button(window, "Btn_PasteRow")->click();
            QCOMPARE(prompts.lastText(), std::string("Error!!! Copy a valid row before Paste it"));
            select(window, 0, 1);
            button(window, "Btn_CopyRow")->click();
            select(window, 0, 3);
            button(window, "Btn_PasteRow")->click();
            // After copying row 1, the paste makes row 3 an exact copy of it.
            QCOMPARE(frames.rowCells(3), frames.rowCells(1));
            select(window, 0, 1);
            // Inserting at row 1 pushes the rows down; the new row shows Enable "Y" and an empty
            // COBID.
            button(window, "Btn_InsRow")->click();
            QCOMPARE(frames.text(1, 1), std::string("Y"));
            QCOMPARE(frames.text(1, 2), std::string(""));
            button(window, "Btn_Cancel")->click();
        });
        // The loaded file has no OnChange attribute, so finding one would mean Cancel had written
        // the file over.
        QCOMPARE(testing::readFile(file(ProjectFile::CanSendFrames)).substr(0, 17),
                 std::string("<Transmit_Frames>"));
        QVERIFY2(testing::readFile(file(ProjectFile::CanSendFrames)).find("OnChange") == std::string::npos,
                 "Cancel wrote the file");
    }

    void pdoCopyBelongsToItsTableAndOkChecksBothTables() {
        press("Btn_PDO_CANopen", [&](QDialog* window) {
            auto* editor = qobject_cast<TableEditorWindow*>(window);
            // A COB-ID of 2048 is above 0x7FF (2047).
            grid(window, 0).setRowCells(1, {"2048", "1", "0", "", "", "", "", "", "", "", "0", "rx"});
            select(window, 0, 1);
            button(window, "Btn_CopyRow")->click();
            // The copy was taken on page 0, so the paste on page 1 is refused and its row 1 stays
            // empty.
            editor->setCurrentPage(1);
            select(window, 1, 1);
            button(window, "Btn_PasteRow")->click();
            QCOMPARE(prompts.lastText(), std::string("Error!!! Copy a valid row before Paste it"));
            QCOMPARE(grid(window, 1).text(1, 1), std::string(""));
            // OK checks the Receive PDO table first and refuses, naming the table and row; the
            // window stays open.
            button(window, "Btn_OK")->click();
            QCOMPARE(prompts.lastText(),
                     std::string("Error row 1!! [Receive PDO] COB-ID must be between 0x000 and 0x7FF"));
            QVERIFY(window->isVisible());
            // With 385 in the receive row and a full transmit row, OK accepts, and both tables are
            // written as entered.
            grid(window, 0).setText(1, 1, "385");
            grid(window, 1).setRowCells(
                1, {"386", "2", "0", "1439", "x", "", "", "", "", "", "100000000", "Y", "tx"});
            button(window, "Btn_OK")->click();
            QCOMPARE(window->result(), int(QDialog::Accepted));
        });
        QCOMPARE(
            testing::readFile(file(ProjectFile::Pdo)),
            std::string(
                "<PDO_CANopen><Receive_PDO><row COB-ID=\"385\" Dimension=\"1\" Address_B1=\"0\" "
                "Address_B2=\"\" "
                "Address_B3=\"\" Address_B4=\"\" Address_B5=\"\" Address_B6=\"\" Address_B7=\"\" "
                "Address_B8=\"\" "
                "TimeOut=\"0\" Mnemonic=\"rx\"/></Receive_PDO><Transmit_PDO><row COB-ID=\"386\" "
                "Dimension=\"2\" "
                "Address_B1=\"0\" Address_B2=\"1439\" Address_B3=\"x\" Address_B4=\"\" Address_B5=\"\" "
                "Address_B6=\"\" Address_B7=\"\" Address_B8=\"\" Send_Time=\"100000000\" On_Change=\"Y\" "
                "Mnemonic=\"tx\"/></Transmit_PDO></PDO_CANopen><!--SW_VERSION = 1.000-->"));
    }

    void pagedEditorsOpenOnTheirFirstPage() {
        for (const char* name : {"Btn_PDO_CANopen", "Btn_SDO_Client_CANopen", "Btn_SDO_Server_CANopen"}) {
            // Leaving the window on page 1 does not carry over: the next opening shows page 0 with
            // the Paste button visible.
            press(name, [](QDialog* window) { qobject_cast<TableEditorWindow*>(window)->setCurrentPage(1); });
            press(name, [name](QDialog* window) {
                QVERIFY2(qobject_cast<TableEditorWindow*>(window)->currentPage() == 0, name);
                QVERIFY2(button(window, "Btn_PasteRow")->isVisible(), name);
            });
        }
    }

    void sdoEditorsRefuseIndexesOutsideTheirRanges() {
        const struct {
            const char* button;
            TableRow row;
            const char* message;
        } cases[] = {
            {"Btn_SDO_Client_CANopen",
             {"1", "4095", "0", "1", "1", "0", "0", "0", "0", ""},
             "Error row 1!! [SDO Read] Index must be between 0x1000 and 0xFFFF"},
            {"Btn_SDO_Server_CANopen",
             {"8191", "0", "1", "0", "0", "0", "0", ""},
             "Error row 1!! [SDO in Read] Index must be between 0x2000 and 0x5FFF"},
        };
        for (const auto& c : cases) {
            press(c.button, [&](QDialog* window) {
                grid(window, 0).setRowCells(1, c.row);
                button(window, "Btn_OK")->click();
                QVERIFY(window->isVisible());
                QCOMPARE(prompts.lastText(), std::string(c.message));
                select(window, 0, 1);
                button(window, "Btn_InsRow")->click(); // no tick: column 1 is the key
                QCOMPARE(grid(window, 0).text(1, 1), std::string(""));
                // The insert at row 1 moved the refused row down to row 2 unchanged.
                QCOMPARE(grid(window, 0).rowCells(2), c.row);
            });
        }
        // Every OK was refused, so neither SDO file exists.
        QVERIFY(!fs::exists(file(ProjectFile::SdoClient)));
        QVERIFY(!fs::exists(file(ProjectFile::SdoServer)));
    }

    // An OK could only write such a file over with part of it: the window does not open.
    void aFileThatCannotBeLoadedKeepsItsEditorClosed() {
        // One bad file per editor: a row missing an attribute, a missing element, or broken XML.
        const struct {
            const char* button;
            const char* file;
            const char* content;
            const char* reason;
        } cases[] = {
            {"Btn_PDO_CANopen", "PDO_CANopen.xml",
             "<PDO_CANopen><Receive_PDO>\n<row COB-ID=\"1\" "
             "Dimension=\"1\"/></Receive_PDO><Transmit_PDO/></PDO_CANopen>",
             "row 1 of \"Receive_PDO\" has no \"Address_B1\" attribute (line 2)"},
            {"Btn_SDO_Client_CANopen", "SDO_Client_CANopen.xml",
             "<SDO_Client_CANopen><SDO_Read/></SDO_Client_CANopen>", "has no \"SDO_Write\" element"},
            {"Btn_SDO_Server_CANopen", "SDO_Server_CANopen.xml",
             "<SDO_Server_CANopen><SDO_Read><row "
             "Index=\"8192\"/></SDO_Read><SDO_Write/></SDO_Server_CANopen>",
             "row 1 of \"SDO_Read\" has no \"SubIndex\" attribute (line 1)"},
            {"Btn_J1939_Rec_Frame", "CAN_Rec_Frames.xml", "<Receive_Frames><row COBID=\"1\">",
             "is not valid XML"},
        };
        for (const auto& c : cases) {
            // Cleared for each case, so the count below only covers this case's prompt.
            prompts.shown.clear();
            const fs::path path = dir->write(std::string("PROJECTS/Plant/") + c.file, c.content);
            QCOMPARE(press(c.button), QStringList());
            QCOMPARE(prompts.shown.size(), std::size_t(1));
            QCOMPARE(prompts.shown[0].kind, std::string("error"));
            // The single error names the file's path and the reason, and the file is left exactly
            // as it was.
            QVERIFY2(prompts.lastText().find(path.string()) != std::string::npos, prompts.lastText().c_str());
            QVERIFY2(prompts.lastText().find(c.reason) != std::string::npos, prompts.lastText().c_str());
            QCOMPARE(testing::readFile(path), std::string(c.content));
        }
    }

    void edsButtonWritesTheFileTheDialogNames() {
        const testing::EdsCase c = testing::edsCases()[1];
        // Checking the name ties index 1 to the expected sheet one_receive_pdo.eds.
        QCOMPARE(std::string(c.name), std::string("one_receive_pdo"));
        testing::writeEdsSources(project(), c);
        const fs::path out = *dir / "gateway.eds";
        // The fake save dialog answers with this path, and the button opens no window of its own.
        files.answers.push_back(out);
        QCOMPARE(press("Btn_CANopen_EDS"), QStringList());
        QCOMPARE(files.shown.size(), std::size_t(1));
        QCOMPARE(files.shown[0].kind, std::string("save"));
        QCOMPARE(files.shown[0].request.startFolder, project());
        QCOMPARE(files.shown[0].request.filter, std::string("Electronic Data Sheet (*.eds)|*.eds"));
        QCOMPARE(files.shown[0].request.defaultExtension, std::string("eds"));
        QVERIFY(prompts.shown.empty());
        const std::string eds = testing::readFile(out);
        // The clock lines are blanked on both sides before comparing; the external reader runs
        // only when it is installed.
        QCOMPARE(withoutClock(eds), withoutClock(testing::readFile(kData / "one_receive_pdo.eds")));
        QCOMPARE(testing::consistencyProblems(eds), std::string());
        if (!testing::canopenReaderMissing()) QCOMPARE(testing::readWithCanopen({out}).exitCode, 0);
    }

    void edsButtonAsksBeforeReplacingAndReportsWhatItRefuses() {
        const fs::path out = dir->write("gateway.eds", "the earlier sheet");
        files.answers.push_back(out);
        // Answering No to the overwrite question leaves the existing sheet untouched.
        prompts.answers = {false};
        mainButton("Btn_CANopen_EDS")->click();
        QCOMPARE(prompts.shown.size(), std::size_t(1));
        QCOMPARE(prompts.shown[0].kind, std::string("confirm"));
        QCOMPARE(prompts.shown[0].text,
                 "File already exists! Do you want to overwrite the file?\n" + out.string());
        QCOMPARE(testing::readFile(out), std::string("the earlier sheet"));

        // As `corvane-cli eds` without --force: an address the PDO editor refuses (-1, which the sheet would
        // show as [FFFF]) stops the button before it asks where to write, the problems named as check names
        // them.
        const fs::path pdo = dir->write(
            "PROJECTS/Plant/PDO_CANopen.xml",
            "<PDO_CANopen><Receive_PDO/><Transmit_PDO><row COB-ID=\"1\" Dimension=\"1\" "
            "Address_B1=\"-1\" Address_B2=\"0\" Address_B3=\"0\" Address_B4=\"0\" Address_B5=\"0\" "
            "Address_B6=\"0\" Address_B7=\"0\" Address_B8=\"0\" Send_Time=\"0\" On_Change=\"N\" "
            "Mnemonic=\"\"/></Transmit_PDO></PDO_CANopen>");
        // Only the prompts are reset: files.shown keeps the earlier dialog, so a count still at 1
        // means this click never asked.
        prompts = {};
        files.answers.push_back(out);
        mainButton("Btn_CANopen_EDS")->click();
        QCOMPARE(files.shown.size(), std::size_t(1)); // not asked
        QCOMPARE(prompts.shown.size(), std::size_t(1));
        QCOMPARE(prompts.shown[0].kind, std::string("error"));
        QVERIFY2(prompts.lastText().starts_with(
                     "No EDS written: the files it is made from have problems their windows refuse:\n"
                     "PDO_CANopen.xml: "),
                 prompts.lastText().c_str());
        QCOMPARE(testing::readFile(out), std::string("the earlier sheet"));

        // With the bad PDO file gone and no queued answer, the save dialog counts as cancelled: it
        // is shown a second time, but nothing is written and nothing is reported.
        fs::remove(pdo);
        prompts = {};
        files.answers.clear();
        mainButton("Btn_CANopen_EDS")->click(); // the dialog cancelled
        QVERIFY(prompts.shown.empty());
        QCOMPARE(files.shown.size(), std::size_t(2));
    }

    void edsButtonNeedsAConfiguration() {
        // With no project set, Set_Files is called again, and the button refuses before any dialog
        // is shown.
        state->ProjectName.clear();
        state->ProjectDir.clear();
        state->Set_Files();
        mainButton("Btn_CANopen_EDS")->click();
        QCOMPARE(prompts.lastText(), std::string("Error! Project not Valid"));
        QVERIFY(files.shown.empty());
    }
};

QTEST_MAIN(CanCanopenWindowsTest)
#include "can_canopen_windows_test.moc"
