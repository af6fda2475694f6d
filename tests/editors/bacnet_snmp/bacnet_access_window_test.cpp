// The BACnet access window and the EDE import dialog, offscreen: opened through the main window's hidden
// button, the layout the BACnet type gives, a refused and an accepted OK, the row commands and their copy
// flags, the byte hint, and Import EDE with the file dialog substituted.
#include "app/main_window.h"
#include "app/startup.h"
#include "app/window_set.h"
#include "common/table/table_model.h"
#include "common/table/table_view.h"
#include "editors/bacnet_snmp/bacnet_access_window.h"
#include "editors/bacnet_snmp/bacnet_columns.h"
#include "editors/bacnet_snmp/import_ede_window.h"
#include "tests/editors/bacnet_snmp/bacnet_rows.h"
#include "tests/support/fake_platform.h"
#include "tests/support/modal_watch.h"
#include "tests/support/temp_dir.h"

#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSize>
#include <QTabWidget>
#include <QTest>

#include <filesystem>
#include <memory>

using namespace corvane;
using corvane::testing::ModalWatch;
namespace fs = std::filesystem;

namespace {

// The build supplies this folder holding the sample EDE file plant.csv.
const fs::path kData = CORVANE_BACNET_TEST_DATA;

// All cells are joined with a trailing "|", so a whole row compares as one string and empty cells
// show as consecutive bars.
std::string rowText(const TableGrid& grid, int row) {
    std::string text;
    for (const std::string& cell : grid.rowCells(row))
        text += cell + "|";
    return text;
}

} // namespace

// Each slot gets a new folder whose Corvane.xml names the project "Plant". The fakes are wired
// through Platform, and the state and windows are built in init through start().
class BacnetAccessWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testing::TempDir> dir;
    std::unique_ptr<AppState> state;
    testing::FakePrompts prompts;
    testing::FakeFileDialogs files;
    testing::FakeRegionalSettings regional;
    Platform platform;
    std::unique_ptr<WindowSet> windows;

    fs::path project() const { return *dir / "PROJECTS" / "Plant"; }
    void writeProjectFile(const std::string& name, const std::string& content) {
        dir->write("PROJECTS/Plant/" + name, content);
    }
    // Project files must be written before start(), since startUp reads them. Files that the
    // window loads can still change afterwards, because the window reads them when it opens.
    void start() {
        state = std::make_unique<AppState>();
        startUp(*state, dir->path());
        windows = std::make_unique<WindowSet>(*state, platform);
    }
    TFBACnetAccess& window() { return *windows->main().window<TFBACnetAccess>("TFBACnetAccess"); }
    TableGrid& grid(TFBACnetAccess::Table table) { return window().grid(table); }
    QPushButton* button(const char* name) { return window().findChild<QPushButton*>(name); }
    QTabWidget* pages() { return window().findChild<QTabWidget*>("PC_BACnet"); }
    // This waits until the window is exposed, so the load prompts triggered by opening have
    // appeared before the test checks them.
    void open() {
        window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&window()));
    }
    // Presses Import EDE with `file` chosen; `act` drives the import dialog when it opens (else it is
    // cancelled).
    QStringList importEde(const fs::path& file, std::function<void(TFImportEDEFile&)> act = {}) {
        files.answers.push_back(file);
        ModalWatch watch([&](QDialog* dialog) {
            auto* import = qobject_cast<TFImportEDEFile*>(dialog);
            if (import && act) act(*import);
            if (dialog->isVisible()) dialog->reject();
        });
        button("Btn_Import_CSV")->click();
        return watch.opened;
    }
    // The check state is set through the model's setData, as a click would. The dialog's own
    // rules, such as refusing Write for a read-only object, therefore apply.
    static void tick(TFImportEDEFile& dialog, int row, int col, bool ticked) {
        TableModel* model = dialog.objectTable()->tableModel();
        model->setData(model->cellIndex(row, col), ticked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
    }
    // The field is cleared first, so the typed address replaces any default text before OK is
    // pressed.
    static void typeAddressAndOk(TFImportEDEFile& dialog, const QString& address) {
        auto* edit = dialog.findChild<QLineEdit*>("E_ID_IP");
        edit->clear();
        QTest::keyClicks(edit, address);
        dialog.findChild<QPushButton*>("Btn_OK")->click();
    }

  private slots:
    void init() {
        dir = std::make_unique<testing::TempDir>();
        prompts = {};
        files = {};
        platform = {};
        platform.prompts = &prompts;
        platform.files = &files;
        platform.regional = &regional;
        dir->write("Corvane.xml",
                   "<Conf_Settings><lastproj><projectname>Plant</projectname></lastproj></Conf_Settings>");
        // BACnet_Type 0 is the default type for most slots. The enabled access rule at Position
        // 100 is what the MS/TP test finds at the end of the write table's position list.
        writeProjectFile("ParGen.xml", "<Par_Gen><BACnet_Type>0</BACnet_Type></Par_Gen>");
        writeProjectFile("DALI2_Access.xml",
                         "<DALI2_Access><DALI2_SetAccess_Rules><row Position=\"100\"/><row "
                         "Enable=\"N\" Position=\"200\"/></DALI2_SetAccess_Rules></DALI2_Access>");
        start();
    }
    void cleanup() {
        windows.reset();
        state.reset();
        dir.reset();
    }

    // Without BACnet_Type in the communication settings the window says so at every opening and works as
    // BACnet/IP.
    void opensThroughItsHiddenButton() {
        // ParGen.xml is replaced after start(), so the missing type is noticed when the window
        // opens. The loop shows that the error appears on both openings.
        writeProjectFile("ParGen.xml", "<Par_Gen/>");
        writeProjectFile("BACnet_Master_Access.xml", testing::bacnetFile({testing::validReadRow()}, {}));
        for (int opening = 0; opening < 2; ++opening) {
            prompts.shown.clear();
            QString header;
            bool hiddenColumns = false;
            int page = -1;
            ModalWatch watch([&](QDialog* dialog) {
                auto& editor = *qobject_cast<TFBACnetAccess*>(dialog);
                header = editor.model(TFBACnetAccess::ReadTable)
                             ->headerData(RdAddress, Qt::Horizontal, Qt::DisplayRole)
                             .toString();
                auto* read = editor.view(TFBACnetAccess::ReadTable);
                auto* write = editor.view(TFBACnetAccess::WriteTable);
                hiddenColumns = read->isColumnHidden(RdStartBit) && read->isColumnHidden(RdSwap) &&
                                read->isColumnHidden(RdConvertFrom) && write->isColumnHidden(WrStartBit) &&
                                write->isColumnHidden(WrSwap) && write->isColumnHidden(WrConvertFrom) &&
                                !read->isColumnHidden(RdAddress) && !read->isColumnHidden(RdMnemonic);
                page = editor.currentPage();
                editor.setCurrentPage(
                    TFBACnetAccess::WritePage); // the next opening starts on the read page again
                dialog->reject();
            });
            windows->main().findChild<QPushButton*>("Btn_Set_BACnet_Access")->click();
            QCOMPARE(watch.opened, QStringList{"TFBACnetAccess"});
            QCOMPARE(prompts.shown.size(), std::size_t(1));
            QCOMPARE(prompts.shown[0].kind, std::string("error"));
            QCOMPARE(prompts.shown[0].text,
                     std::string("Select the BACnet Type in the \"Set Communication\" section"));
            QCOMPARE(header, QString("IP Address"));
            QVERIFY(hiddenColumns);
            QCOMPARE(page, int(TFBACnetAccess::ReadPage));
        }
        // After both openings, read row 1 holds the mnemonic from the file, and the import dialog
        // is the same object the window set keeps.
        QCOMPARE(grid(TFBACnetAccess::ReadTable).text(1, RdMnemonic), std::string("Room temperature"));
        QCOMPARE(window().importDialog(), windows->main().window<TFImportEDEFile>("TFImportEDEFile"));
    }

    // The framework's load rules: a file that cannot be loaded keeps the window closed, rows beyond a table
    // are told once.
    void aFileThatCannotBeLoadedAndRowsBeyondTheTable() {
        writeProjectFile("BACnet_Master_Access.xml", "<BACnet_Master_Access><BACnet_Read><row/>");
        QCOMPARE(window().exec(), int(QDialog::Rejected));
        QCOMPARE(prompts.shown.size(), std::size_t(1));
        QVERIFY(prompts.lastText().find("BACnet_Master_Access.xml") != std::string::npos);
        QVERIFY(prompts.lastText().find("line 1") != std::string::npos);

        prompts.shown.clear();
        writeProjectFile(
            "BACnet_Master_Access.xml",
            testing::bacnetFile({}, std::vector<testing::Attributes>(515, testing::validWriteRow())));
        open();
        QCOMPARE(prompts.shown.size(), std::size_t(1));
        QCOMPARE(prompts.shown[0].kind, std::string("warning"));
        QVERIFY(prompts.lastText().find("BACnet_Write") != std::string::npos);
        // Of the 515 rows in the file, the write table keeps 512, and the rest are reported once
        // in a warning that names BACnet_Write.
        QCOMPARE(grid(TFBACnetAccess::WriteTable).extent(WrAddress), 512);
    }

    void looksAsDesignedForAnMstpDevice() {
        // BACnet_Type 1 gives the layout this test names MS/TP: the write address column is headed
        // "Slave ID". The window is 1305 wide on screens at least 1271 wide and 1000 wide
        // otherwise.
        writeProjectFile("ParGen.xml", "<Par_Gen><BACnet_Type>1</BACnet_Type></Par_Gen>");
        open();
        const QScreen* screen = QGuiApplication::primaryScreen();
        QCOMPARE(window().size(), QSize(screen->geometry().width() < 1271 ? 1000 : 1305, 520));
        QCOMPARE(window().windowTitle(), QString("Set BACnet Access"));
        QCOMPARE(pages()->tabText(0), QString("BACnet Read"));
        QCOMPARE(pages()->tabText(1), QString("BACnet Write"));
        const struct {
            const char* name;
            QString text;
        } buttons[] = {{"Btn_OK", "OK"},
                       {"Btn_Cancel", "Cancel"},
                       {"Btn_DelRow", "Delete Row"},
                       {"Btn_InsRow", "Insert Row"},
                       {"Btn_CopyRow", "Copy Row"},
                       {"Btn_PasteRow", "Paste Row"},
                       {"Btn_Import_CSV", "Import EDE"}};
        for (const auto& b : buttons) {
            QVERIFY2(button(b.name), b.name);
            QCOMPARE(button(b.name)->text(), b.text);
            QVERIFY(button(b.name)->isVisible());
        }
        QCOMPARE(window()
                     .model(TFBACnetAccess::WriteTable)
                     ->headerData(WrAddress, Qt::Horizontal, Qt::DisplayRole)
                     .toString(),
                 QString("Slave ID"));
        const TableGrid& write = grid(TFBACnetAccess::WriteTable);
        // Row 1's choice list for Position has 65 entries and ends with the enabled rule's "100".
        const std::vector<std::string> positions = write.listFor(1, WrPosition);
        QCOMPARE(positions.size(), std::size_t(65));
        QCOMPARE(positions.back(), std::string("100"));
        QVERIFY(prompts.shown.empty());
    }

    void okRefusesTheFirstProblemThenWritesTheFile() {
        open();
        // Row 1 is filled with the values of validReadRow in attribute order.
        grid(TFBACnetAccess::ReadTable).setRowCells(1, [] {
            TableRow cells;
            for (const auto& [name, value] : testing::validReadRow())
                cells.push_back(value);
            return cells;
        }());
        // Units paired with Binary Input is refused as the first problem. The window stays open
        // and no file is written.
        grid(TFBACnetAccess::ReadTable).setText(1, RdProperty, "Units (117)");
        grid(TFBACnetAccess::ReadTable).setText(1, RdObjectType, "Binary Input");
        button("Btn_OK")->click();
        QCOMPARE(prompts.lastText(),
                 std::string("Error in Read, row 1!! Property is not correct. Select one from the list"));
        QVERIFY(window().isVisible());
        QVERIFY(!fs::exists(project() / "BACnet_Master_Access.xml"));

        // Once the object type is corrected, OK accepts and closes the window. The file is saved
        // with the read row, an empty BACnet_Write element and a trailing version comment.
        grid(TFBACnetAccess::ReadTable).setText(1, RdObjectType, "Analog Input");
        button("Btn_OK")->click();
        QCOMPARE(window().result(), int(QDialog::Accepted));
        QVERIFY(!window().isVisible());
        const std::string saved = testing::readFile(project() / "BACnet_Master_Access.xml");
        QVERIFY(saved.starts_with(
            "<BACnet_Master_Access><BACnet_Read><row Enable=\"Y\" IP_Address_Slave_ID=\"192.168.0.20\""));
        QVERIFY(saved.find("Property=\"Units (117)\"") != std::string::npos);
        QVERIFY(saved.ends_with("<BACnet_Write/></BACnet_Master_Access><!--SW_VERSION = 1.000-->"));
    }

    // The file holds one write row with the instance of validWriteRow and a second with Instance
    // 8.
    void rowCommandsActOnThePageShownWithItsOwnCopyFlag() {
        writeProjectFile("BACnet_Master_Access.xml",
                         testing::bacnetFile({testing::validReadRow()},
                                             {testing::validWriteRow(),
                                              testing::with(testing::validWriteRow(), {{"Instance", "8"}})}));
        open();
        pages()->setCurrentIndex(TFBACnetAccess::WritePage);
        window().view(TFBACnetAccess::WriteTable)->setCurrentCell(1, WrInstance);
        // Inserting at write row 1 adds a blank row with only Enable set to "Y" and pushes the
        // loaded rows down one place.
        button("Btn_InsRow")->click();
        const TableGrid& write = grid(TFBACnetAccess::WriteTable);
        QCOMPARE(rowText(write, 1), std::string("Y|||||||||||||||||||||"));
        QCOMPARE(write.text(2, WrInstance), std::string("7"));
        // The queued Yes answers the delete confirmation, so row 1 goes and the loaded rows move
        // back up.
        prompts.answers.push_back(true);
        button("Btn_DelRow")->click();
        QCOMPARE(prompts.lastText(), std::string("Are you sure to delete the Row number 1"));
        QCOMPARE(write.text(1, WrInstance), std::string("7"));
        QCOMPARE(write.text(2, WrInstance), std::string("8"));

        // A row copied on the read page is no copy for the write page.
        pages()->setCurrentIndex(TFBACnetAccess::ReadPage);
        window().view(TFBACnetAccess::ReadTable)->setCurrentCell(1, RdInstance);
        button("Btn_CopyRow")->click();
        pages()->setCurrentIndex(TFBACnetAccess::WritePage);
        window().view(TFBACnetAccess::WriteTable)->setCurrentCell(3, WrInstance);
        button("Btn_PasteRow")->click();
        QCOMPARE(prompts.lastText(), std::string("Error!!! Copy a valid row before Paste it"));
        window().view(TFBACnetAccess::WriteTable)->setCurrentCell(2, WrInstance);
        button("Btn_CopyRow")->click();
        window().view(TFBACnetAccess::WriteTable)->setCurrentCell(3, WrInstance);
        button("Btn_PasteRow")->click();
        QCOMPARE(write.text(3, WrInstance), std::string("8"));
        pages()->setCurrentIndex(TFBACnetAccess::ReadPage);
        window().view(TFBACnetAccess::ReadTable)->setCurrentCell(2, RdInstance);
        button("Btn_PasteRow")->click();
        QCOMPARE(prompts.lastText(), std::string("Error!!! Copy a valid row before Paste it"));
    }

    void thePropertyCellTellsTheBytesItNeeds() {
        open();
        TableGrid& read = grid(TFBACnetAccess::ReadTable);
        // Binary Input with Present Value gives a tooltip of 1 byte. Other cells, and rows without
        // a property, return no tooltip at all.
        read.setText(1, RdObjectType, "Binary Input");
        read.setText(1, RdProperty, "Present Value (85)");
        TableModel* model = window().model(TFBACnetAccess::ReadTable);
        QCOMPARE(model->data(model->cellIndex(1, RdProperty), Qt::ToolTipRole).toString(),
                 QString("NByte needed by this Property: 1"));
        QVERIFY(!model->data(model->cellIndex(1, RdInstance), Qt::ToolTipRole).isValid());
        QVERIFY(!model->data(model->cellIndex(2, RdProperty), Qt::ToolTipRole).isValid());
    }

    void importsTheChosenObjectsFromTheFirstFreeRow() {
        // Read row 1 is already taken, so the import fills rows from 2 onward.
        writeProjectFile("BACnet_Master_Access.xml", testing::bacnetFile({testing::validReadRow()}, {}));
        open();
        int rowsShown = 0;
        bool commandableLocked = false;
        bool focusOnAddress = false;
        const QStringList opened = importEde(kData / "plant.csv", [&](TFImportEDEFile& dialog) {
            TableModel* model = dialog.objectTable()->tableModel();
            rowsShown = model->rowCount();
            // Row 2's Commandable cell cannot be checked by the user, and the address field starts
            // with the focus.
            commandableLocked = !(model->flags(model->cellIndex(2, TFImportEDEFile::ColCommandable)) &
                                  Qt::ItemIsUserCheckable);
            focusOnAddress = dialog.focusWidget() == dialog.findChild<QLineEdit*>("E_ID_IP");
            typeAddressAndOk(dialog, "192.168.0.30");
        });
        QCOMPARE(opened, QStringList{"TFImportEDEFile"});
        QCOMPARE(rowsShown, 4);
        QVERIFY(commandableLocked);
        QVERIFY(focusOnAddress);
        QCOMPARE(files.shown.size(), std::size_t(1));
        QCOMPARE(files.shown[0].kind, std::string("open"));
        QCOMPARE(files.shown[0].request.filter, std::string("BACnet EDE File (*.csv)|*.csv"));
        QCOMPARE(files.shown[0].request.startFolder, project());
        QVERIFY(prompts.shown.empty());
        const TableGrid& read = grid(TFBACnetAccess::ReadTable);
        QCOMPARE(read.text(1, RdMnemonic), std::string("Room temperature"));
        // An imported row takes the typed address, and its mnemonic joins the object's two name
        // parts with " - ".
        QCOMPARE(rowText(read, 2),
                 std::string("Y|192.168.0.30|Analog Input|1|Present Value (85)|4|N||||1000|0||0|N||"
                             "Temp South - Room temperature|"));
        // The four objects shown fill read rows 2 to 5, and two of them also go to the write table
        // by default.
        QCOMPARE(read.extent(RdAddress), 5);
        QCOMPARE(grid(TFBACnetAccess::WriteTable).extent(WrAddress), 2);

        // The next dialog starts in the folder of the file chosen.
        importEde(kData / "plant.csv");
        QCOMPARE(files.shown[1].request.startFolder, kData);
        QCOMPARE(read.extent(RdAddress), 5);
    }

    void aReadOnlyObjectIsNeverWrittenAndUnselectAllImportsNothing() {
        open();
        std::string refusedWhileOpen;
        bool writeTicked = true;
        importEde(kData / "plant.csv", [&](TFImportEDEFile& dialog) {
            // Ticking Write on a non-commandable object is refused with a prompt while the dialog
            // is open, and the tick is taken back.
            tick(dialog, 1, TFImportEDEFile::ColWrite, true); // Temp South is not commandable
            refusedWhileOpen = prompts.lastText();
            writeTicked = dialog.objectTable()->tableModel()->grid().checked(1, TFImportEDEFile::ColWrite);
            // With everything unselected, OK imports nothing into either table.
            dialog.findChild<QPushButton*>("Btn_UnselectAll")->click();
            typeAddressAndOk(dialog, "192.168.0.30");
        });
        QCOMPARE(refusedWhileOpen, std::string("Error line 1!! The Variable is only in read"));
        QVERIFY(!writeTicked);
        QCOMPARE(grid(TFBACnetAccess::ReadTable).extent(RdAddress), 0);
        QCOMPARE(grid(TFBACnetAccess::WriteTable).extent(WrAddress), 0);

        // Select All imports everything again; a commandable object's Write can be taken away.
        importEde(kData / "plant.csv", [&](TFImportEDEFile& dialog) {
            dialog.findChild<QPushButton*>("Btn_UnselectAll")->click();
            dialog.findChild<QPushButton*>("Btn_SelectAll")->click();
            tick(dialog, 2, TFImportEDEFile::ColWrite, false);
            tick(dialog, 4, TFImportEDEFile::ColRead, false);
            typeAddressAndOk(dialog, "192.168.0.30");
        });
        QCOMPARE(grid(TFBACnetAccess::ReadTable).extent(RdAddress), 3);
        QCOMPARE(grid(TFBACnetAccess::WriteTable).extent(WrAddress), 1);
        QCOMPARE(grid(TFBACnetAccess::WriteTable).text(1, WrMnemonic), std::string("Light - Light relay"));
    }

    void aWrongAddressKeepsTheDialogOpen() {
        open();
        bool openAfterOk = false;
        importEde(kData / "plant.csv", [&](TFImportEDEFile& dialog) {
            // An address with only three parts is refused, the dialog stays open, and nothing is
            // imported.
            typeAddressAndOk(dialog, "192.168.0");
            openAfterOk = dialog.isVisible();
        });
        QVERIFY(openAfterOk);
        QCOMPARE(prompts.lastText(), std::string("Error!! IP Address is not correct"));
        QCOMPARE(grid(TFBACnetAccess::ReadTable).extent(RdAddress), 0);
    }

    void aFileThatCannotBeReadIsToldAndNothingImported() {
        open();
        // A folder named like a CSV file cannot be read. One prompt names it, and no import dialog
        // opens.
        const fs::path folder = *dir / "not a file.csv";
        fs::create_directories(folder);
        QCOMPARE(importEde(folder), QStringList{});
        QCOMPARE(prompts.shown.size(), std::size_t(1));
        QVERIFY(prompts.lastText().find("not a file.csv") != std::string::npos);
        QCOMPARE(grid(TFBACnetAccess::ReadTable).extent(RdAddress), 0);
        // A file that does not exist (typed into the dialog) opens nothing.
        QCOMPARE(importEde(*dir / "missing.csv"), QStringList{});
        QCOMPARE(prompts.shown.size(), std::size_t(1));
    }

    void aLanguageChangeReachesBothWindows() {
        // These numbered text entries set the BACnet window's title, the import button and the
        // import dialog's title. After Change_Language, both titles follow before any opening, and
        // the button follows once the window is open.
        state->Texts.set(1400, "Accesso BACnet");
        state->Texts.set(1459, "Importa EDE");
        state->Texts.set(1600, "Importa file EDE");
        windows->main().Change_Language();
        QCOMPARE(window().windowTitle(), QString("Accesso BACnet"));
        QCOMPARE(window().importDialog()->windowTitle(), QString("Importa file EDE"));
        open();
        QCOMPARE(button("Btn_Import_CSV")->text(), QString("Importa EDE"));
    }

    void aFullTableTakesWhatFitsAndSaysHowManyDidNot() {
        open();
        TableGrid& read = grid(TFBACnetAccess::ReadTable);
        // Read rows 1 to 511 get an address, leaving only row 512 free.
        for (int row = 1; row < 512; ++row)
            read.setText(row, RdAddress, "10.0.0.1");
        // Of the four objects plant.csv yields by default, only the first fits in row 512. The
        // other 3 are reported in one warning.
        importEde(kData / "plant.csv", [](TFImportEDEFile& dialog) { typeAddressAndOk(dialog, "10.0.0.2"); });
        QCOMPARE(read.text(512, RdMnemonic), std::string("Temp South - Room temperature"));
        QCOMPARE(prompts.shown.size(), std::size_t(1));
        QCOMPARE(prompts.shown[0].kind, std::string("warning"));
        QCOMPARE(
            prompts.shown[0].text,
            std::string("BACnet Read - 3 objects could not be imported, the table has no more free rows"));
    }
};

QTEST_MAIN(BacnetAccessWindowTest)
#include "bacnet_access_window_test.moc"
