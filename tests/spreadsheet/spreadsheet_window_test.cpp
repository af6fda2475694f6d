// The spreadsheet's export and import in an editor window, driven offscreen on the DALI window: the menu and
// the shortcuts, the export's choices, proposed name and question before replacing a file, the import's
// preview (replace, merge by the channel address, lines that cannot be placed, cells cut, problems, in the
// user's language), Apply as one undo step and Cancel changing nothing.
#include "dali/dali_access_window.h"

#include "common/table/table_model.h"
#include "common/table/table_view.h"
#include "dali/dali_access_file.h"
#include "spreadsheet/spreadsheet_commands.h"
#include "tests/dali/dali_window_fixture.h"
#include "tests/support/modal_watch.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QUndoStack>

#include <filesystem>
#include <functional>

using namespace corvane;

namespace {

constexpr int kChannels = TFDALI_Access::ChannelTable;
constexpr int kRules = TFDALI_Access::RuleTable;

// Returns the texts of the dialog's list with that object name, top to bottom; the list must exist
// in the dialog.
QStringList items(QDialog* dialog, const char* list) {
    QStringList texts;
    const auto* widget = dialog->findChild<QListWidget*>(list);
    for (int row = 0; row < widget->count(); ++row)
        texts << widget->item(row)->text();
    return texts;
}

} // namespace

class SpreadsheetWindowTest : public QObject {
    Q_OBJECT
  private:
    // A fresh fixture is built for each test in init. The fake file dialogs stay a plain member
    // for the whole run, so the list of requests they were shown is cleared in init.
    std::unique_ptr<testing::DaliWindowFixture> f;
    testing::FakeFileDialogs files;
    std::unique_ptr<TFDALI_Access> window;

    std::filesystem::path csv(const std::string& name) { return f->dir.path() / name; }
    // The window must be exposed before key clicks can reach its views; a failed QVERIFY here
    // returns only from open.
    void open() {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    // A command run through its shortcut, each dialog it opens handed to `act`.
    void press(Qt::Key key, const std::function<void(QDialog*)>& act) {
        // The watch lives through the whole key click, so a modal dialog the command opens
        // meanwhile reaches act while it is open.
        testing::ModalWatch watch(act);
        // Ctrl+Shift with the key goes to the active table's view, the same combinations the menu
        // test expects on the two actions.
        QTest::keyClick(window->view(window->activeTable()), key, Qt::ControlModifier | Qt::ShiftModifier);
    }
    // Imports `content` into `table`, `inPreview` looking at the preview before it is closed with `button`.
    void import(int table, const std::string& content, const std::function<void(QDialog*)>& inPreview,
                const char* button) {
        f->dir.write("in.csv", content);
        // The queued path answers the command's file dialog, so no real dialog opens.
        files.answers = {csv("in.csv")};
        testing::ModalWatch watch([&](QDialog* dialog) {
            // Any first dialog other than the import preview fails the test.
            QCOMPARE(dialog->objectName(), QStringLiteral("TFImportPreview"));
            inPreview(dialog);
            // Clicking Btn_Apply or Btn_Cancel closes the modal preview, which lets
            // importTableFromSpreadsheet return.
            dialog->findChild<QPushButton*>(button)->click();
        });
        importTableFromSpreadsheet(*window, table);
    }
    const TableGrid& channels() { return window->document().grid(kChannels); }

  private slots:
    void init() {
        f = std::make_unique<testing::DaliWindowFixture>();
        f->platform.files = &files;
        files.shown.clear();
        // The fake dialogs are installed in the platform before the window takes its editor
        // environment from it.
        window = std::make_unique<TFDALI_Access>(kDaliAccessEditor, f->state.editorEnvironment(f->platform));
        // The commands are added before the window is shown, so the table menus already hold them.
        addSpreadsheetCommands(*window);
        open();
    }
    void cleanup() {
        // The window goes first because it was built from the fixture's environment.
        window.reset();
        f.reset();
    }

    void everyTableOffersBothCommandsInItsMenu() {
        for (int table : {kChannels, kRules}) {
            const auto menu = window->tableMenu(table);
            QVERIFY(menu);
            QCOMPARE(menu->actions().size(), 2);
            QCOMPARE(menu->actions()[0]->text(), QStringLiteral("Export to spreadsheet…"));
            QCOMPARE(menu->actions()[0]->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+E")));
            QCOMPARE(menu->actions()[1]->text(), QStringLiteral("Import from spreadsheet…"));
            QCOMPARE(menu->actions()[1]->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+I")));
        }
    }

    void exportWritesTheTableAndAsksBeforeReplacingAFile() {
        const std::filesystem::path out = csv("DALI_Access-Select_Device.csv");
        files.answers = {out};
        QStringList opened;
        press(Qt::Key_E, [&](QDialog* dialog) {
            opened << dialog->objectName();
            QVERIFY(!dialog->findChild<QCheckBox*>("CK_Secrets"));             // no masked column
            // Index 0 is ';', which the expected header below confirms.
            dialog->findChild<QComboBox*>("CB_Separator")->setCurrentIndex(0); // ';'
            dialog->accept();
        });
        QCOMPARE(opened, QStringList{"TFExportSpreadsheet"});
        // Exactly one save dialog was shown, proposing the table's file name and starting in the
        // project folder.
        QCOMPARE(files.shown.size(), std::size_t(1));
        QCOMPARE(files.shown[0].request.proposedName, out.filename().string());
        QCOMPARE(files.shown[0].request.startFolder, f->dir.path());
        const std::string written = testing::readFile(out);
        QVERIFY2(written.starts_with("\xEF\xBB\xBF"
                                     "DALI ID Device;Enable;Min-Max Value;Recall Level\r\n0;N;N;None\r\n"),
                 written.c_str());

        // The placeholder content shows whether the next export replaced the file.
        f->dir.write(out.filename().string(), "kept");
        // Answering no must keep "kept"; answering yes must replace it.
        for (bool yes : {false, true}) {
            files.answers = {out};
            f->prompts.answers = {yes};
            press(Qt::Key_E, [](QDialog* dialog) { dialog->accept(); });
            QCOMPARE(f->prompts.shown.back().kind, std::string("risk")); // Enter keeps the file
            QCOMPARE(f->prompts.shown.back().buttons, (std::vector<std::string>{"Replace", "Cancel"}));
            QCOMPARE(f->prompts.lastText(), "DALI_Access-Select_Device.csv already exists. Do you want to "
                                            "replace it?");
            QCOMPARE(testing::readFile(out) == "kept", !yes);
        }
    }

    void previewShowsReplaceAndMergeAndApplyIsOneUndoStep() {
        DaliChannelTable loaded;
        // Channel 1 is enabled in the saved file but absent from the import, so replace and merge
        // treat it differently.
        loaded[1].enabled = true; // channel 1, not named by the file
        writeDaliAccessFile(loaded, f->state.Files.path(ProjectFile::DaliAccess));
        window->reject();
        open();
        // Counting the steps first lets the test show that Apply adds exactly one.
        const int steps = window->undoStack()->count();
        import(
            kChannels, "DALI ID Device,Enable,Recall Level\r\n5,Y,None\r\n70,Y,None\r\n5x,N,None\r\n",
            [](QDialog* dialog) {
                const auto* rows = dialog->findChild<QTableView*>("SG_Preview")->model();
        QCOMPARE(rows->rowCount(), 64);
        QCOMPARE(rows->index(5, 1).data().toString(), QStringLiteral("Changed"));
        QCOMPARE(rows->index(5, 2).data(Qt::ToolTipRole).toString(), QStringLiteral("Was: N"));
        QVERIFY(rows->index(5, 2).data(Qt::BackgroundRole).isValid());
        // Replace resets every channel the file does not name, so channel 1 shows as changed.
        QCOMPARE(rows->index(1, 1).data().toString(), QStringLiteral("Changed")); // replaced: reset
        QCOMPARE(items(dialog, "LB_Unplaced"),
                 (QStringList{"Line 3: the table has no \"DALI ID Device\" 70",
                              "Line 4: the table has no \"DALI ID Device\" 5x"}));
        // An empty list shows a single "None" entry.
        QCOMPARE(items(dialog, "LB_Problems"), QStringList{"None"});
        dialog->findChild<QRadioButton*>("RB_Merge")->click();
        QCOMPARE(rows->index(1, 1).data().toString(), QStringLiteral("Unchanged")); // merged: kept
        QCOMPARE(dialog->findChild<QLabel*>("L_Summary")->text(),
                 QStringLiteral("0 added, 1 changed, 63 unchanged, 0 removed"));
    },
            "Btn_Apply");
    // Apply ran in merge mode: the imported channel now reads Y and the channel enabled beforehand
    // kept its Y.
    QCOMPARE(channels().text(6, 1), std::string("Y"));
    QCOMPARE(channels().text(2, 1), std::string("Y"));
    QCOMPARE(window->undoStack()->count(), steps + 1);
    QCOMPARE(window->undoStack()->undoText(), QStringLiteral("Import from spreadsheet"));
    // A single undo reverts the import, and the channel the import did not touch keeps its Y.
    window->undoStack()->undo();
    QCOMPARE(channels().text(6, 1), std::string("N"));
    QCOMPARE(channels().text(2, 1), std::string("Y"));
}

    void cancelChangesNothingAndTheChecksProblemsAreListed() {
    testing::writeFullTables(f->state, 1, 1);
    window->reject();
    open();
    // The first rule row is saved so the test can show that Cancel left it untouched.
    const TableRow before = window->document().rows(kRules).front();
        import(kRules, "Enable,Dev/Sen,Type,Ch. Number\r\nY,Device,Led Lamp,99\r\n",
            [](QDialog* dialog) {
                const QStringList problems = items(dialog, "LB_Problems");
        // Channel 99 passes the import but fails the document checks, so it appears as one problem
        // on row 1 rather than as an unplaced line.
        QVERIFY2(problems.size() == 1 && problems[0].startsWith("Row 1, "), qPrintable(problems.join('|')));
        QCOMPARE(items(dialog, "LB_Unplaced"), QStringList{"None"});
        QVERIFY(!dialog->findChild<QListWidget*>("LB_Cut")->isVisibleTo(dialog));    // nothing cut
        // The rules table has no key column, so only replace is offered.
        QVERIFY(!dialog->findChild<QRadioButton*>("RB_Merge")->isVisibleTo(dialog)); // no key
},
            "Btn_Cancel");
QCOMPARE(window->document().rows(kRules).front(), before);
// Cancel also leaves the window unmodified.
QVERIFY(!window->changed());
}

// Reasons and cut cells are worded in the user's language with the user's column titles.
void theItalianPreviewSaysWhyAndWhatWasCutInItalian() {
    std::string language = "Italiano";
    f->state.Texts.InitLanguage(CORVANE_LANGUAGE_DIR, language);
    // InitLanguage receives the name as a modifiable string; the test confirms the name it holds
    // afterwards.
    QCOMPARE(language, std::string("Italiano"));
    // 300 characters, longer than the 255 the mnemonic cell holds.
    const std::string longName(300, 'm');
    import(
        kRules,
        "Abilita,Disp/Sens,Tipo,N. Canale,Mnemonico\r\nY,Device,Led Lamp,1," + longName +
            "\r\nY,Device,Toaster,5,Cucina\r\n",
        [](QDialog* dialog) {
            QCOMPARE(items(dialog, "LB_Unplaced"), QStringList{"Riga 3: \"Tipo\" non ammette \"Toaster\""});
    QVERIFY(dialog->findChild<QListWidget*>("LB_Cut")->isVisibleTo(dialog));
    QCOMPARE(items(dialog, "LB_Cut"), QStringList{"riga 1, Mnemonico: tagliato a 255 caratteri"});
},
        "Btn_Cancel");
    import(
        kChannels, "ID Dispositivo DALI,Abilita\r\n5,Y\r\n05,N\r\n",
        [](QDialog* dialog) {
            dialog->findChild<QRadioButton*>("RB_Merge")->click();
    QCOMPARE(items(dialog, "LB_Unplaced"),
             QStringList{"Riga 3: \"ID Dispositivo DALI\" 05 compare anche alla riga 2"});
    QVERIFY(!dialog->findChild<QPushButton*>("Btn_Apply")->isEnabled());
    },
        "Btn_Cancel");
    }

    void aFileThatCannotBeReadIsNamedAndNoPreviewOpens() {
        f->dir.write("empty.csv", "");
        files.answers = {csv("empty.csv")};
        QStringList opened;
        // Nothing opened means the read failed before any preview was built.
        press(Qt::Key_I, [&](QDialog* dialog) { opened << dialog->objectName(); });
        QVERIFY(opened.isEmpty());
        QCOMPARE(f->prompts.shown.back().kind, std::string("error"));
        QVERIFY2(f->prompts.lastText().find("empty.csv cannot be read: line 1: the file is empty") !=
                     std::string::npos,
                 f->prompts.lastText().c_str());
    }
    }
    ;

    // QTEST_MAIN builds the application and runs each private slot as a test between init and
    // cleanup; the .moc include supplies the Q_OBJECT code for this class, which is declared in a
    // .cpp file.
    QTEST_MAIN(SpreadsheetWindowTest)
#include "spreadsheet_window_test.moc"
