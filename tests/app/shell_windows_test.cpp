// The configurator's windows, offscreen: creation order, the main window's dispatch and labels,
// the new and open dialogs, the settings saved on close, the update-check timer and the links.
#include "app/about_window.h"
#include "app/configuration_list.h"
#include "app/corvane_application.h"
#include "app/main_window.h"
#include "app/main_window_layout.h"
#include "app/new_project_window.h"
#include "app/open_conf_window.h"
#include "app/report_actions.h"
#include "app/settings_file.h"
#include "app/startup.h"
#include "app/table_file_registry.h"
#include "app/window_registry.h"
#include "app/window_set.h"
#include "app/zip_module.h"
#include "tests/support/fake_platform.h"
#include "tests/support/modal_watch.h"
#include "tests/support/temp_dir.h"
#include "update/boot_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMetaObject>
#include <QPoint>
#include <QPushButton>
#include <QRect>
#include <QSize>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <deque>
#include <optional>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>

using namespace corvane;
using corvane::testing::ModalWatch;
namespace fs = std::filesystem;

namespace {

// Stands in for the network: every request gets `answer`, and an empty optional stands for no
// answer at all.
class FakeHttpClient : public HttpClient {
  public:
    std::optional<std::string> answer;
    std::optional<std::string> get(const Request&) override { return answer; }
};

// Finds the label by object name among the window's descendants and returns its shown text.
QString labelText(QWidget* window, const char* name) {
    return window->findChild<QLabel*>(name)->text();
}

} // namespace

// The windows' cases as Qt Test private slots. init and cleanup run around each slot, and each
// case calls start() itself once its folder is prepared. The fakes are members, so the pointers
// that platform keeps to them stay valid for the whole run.
class ShellWindowsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testing::TempDir> dir;
    // Made anew by start(), so each case begins from whatever settings and folders it wrote into
    // its temporary folder.
    std::unique_ptr<AppState> state;
    // Records each prompt shown (kind, text, buttons) and answers the questions from its `answers`
    // list.
    testing::FakePrompts prompts;
    // Records each URL handed to the browser, in order.
    testing::FakeUrlOpener urls;
    // Answers the save and open dialogs from `answers` and records each request in `shown`.
    testing::FakeFileDialogs files;
    FakeHttpClient http;
    // Points at the four fakes; init clears it and sets the pointers again for each case.
    Platform platform;
    // Destroyed before state in cleanup, since the windows were built on a reference to it.
    std::unique_ptr<WindowSet> windows;

    // Start-up in the prepared folder, then every window.
    void start() {
        // startUp reads Corvane.xml and creates the folders before WindowSet builds the windows,
        // which read the state as they are made.
        state = std::make_unique<AppState>();
        startUp(*state, dir->path());
        windows = std::make_unique<WindowSet>(*state, platform);
    }
    TFCorvanoFirmWare& main() { return windows->main(); }
    // Looks the button up by object name and gives null when the main window has none of that
    // name.
    QPushButton* button(const char* name) { return main().findChild<QPushButton*>(name); }
    // The action of the Report button's menu, checked to show its catalogue text.
    QAction* reportAction(const char* name, int textIndex) {
        // QCOMPARE leaves its function with a bare return on failure, which cannot compile in a
        // function returning a pointer. The immediately invoked void lambda records a failed
        // compare and still returns the action. A missing action skips the compare and returns
        // null.
        auto* action = button("Btn_Report")->menu()->findChild<QAction*>(name);
        if (action) [&] { QCOMPARE(action->text(), text(textIndex)); }();
        return action;
    }
    // Reads the whole file as bytes; a missing file gives an empty string, because the failed
    // stream yields no characters.
    static std::string readFile(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The active language's text at that catalogue index, as Qt text.
    QString text(int index) const { return QString::fromStdString(state->Texts[index]); }
    // Text 9 and text 10 fill both name labels when no configuration is active, and the state has
    // no configuration folder.
    void expectNoConfiguration() {
        QCOMPARE(labelText(&main(), "L_Name_Conf"), text(9));
        QCOMPARE(labelText(&main(), "L_Name_Conf_L2"), text(10));
        QVERIFY(state->ProjectDir.empty());
    }
    // With a configuration active, the first label shows text 11 and the second its name, and
    // ProjectDir is the folder of that name under ProjectsDir.
    void expectConfiguration(const QString& name) {
        QCOMPARE(labelText(&main(), "L_Name_Conf"), text(11));
        QCOMPARE(labelText(&main(), "L_Name_Conf_L2"), name);
        QCOMPARE(QString::fromStdString(state->ProjectName), name);
        QCOMPARE(state->ProjectDir, state->ProjectsDir / name.toStdString());
    }
    // Presses New and types `name` followed by Enter; the dialog is cancelled if it stays open.
    void createThroughDialog(const QString& name) {
        // The callback acts on the dialog the click opens. Enter stands in for OK.
        ModalWatch watch([name](QDialog* dialog) {
            QTest::keyClicks(dialog->findChild<QLineEdit*>("E_New_Proj"), name);
            QTest::keyClick(dialog->findChild<QLineEdit*>("E_New_Proj"), Qt::Key_Return);
            // Reached when a name is refused: rejecting the dialog keeps it from staying open into
            // the case's later steps.
            if (dialog->isVisible()) dialog->reject();
        });
        button("Btn_New")->click();
    }
    // Presses Open, lets `choose` act on the list, then presses OK (or Cancel).
    void openThroughDialog(std::function<void(QListWidget*)> choose, bool ok = true) {
        // Captures `choose` by reference, so it must not outlive this call; the watch ends with
        // the function.
        ModalWatch watch([&](QDialog* dialog) {
            choose(dialog->findChild<QListWidget*>("ListBox1"));
            dialog->findChild<QPushButton*>(ok ? "Btn_OK" : "Btn_Cancel")->click();
        });
        button("Btn_Open")->click();
    }

  private slots:
    // Each case gets a fresh temporary folder and fresh fakes. `platform = {}` clears every
    // pointer, so it must come before the pointers are set again.
    void init() {
        dir = std::make_unique<testing::TempDir>();
        prompts = {};
        urls = {};
        http.answer.reset();
        platform = {};
        platform.prompts = &prompts;
        platform.urls = &urls;
        platform.http = &http;
        // The file dialogs' fake is cleared too, so answers left over from an earlier case are
        // never handed out.
        files = {};
        platform.files = &files;
    }
    // Windows first, as they refer to the state. The folder goes last, once nothing holds its
    // files.
    void cleanup() {
        windows.reset();
        state.reset();
        dir.reset();
    }

    // Each window's object name, in the order WindowSet made them, main window first; a window
    // created twice or in another order fails the compare.
    void windowsAreCreatedOnceInTheirOrder() {
        start();
        QStringList names;
        for (QWidget* window : windows->creationOrder())
            names << window->objectName();
        QCOMPARE(names, (QStringList{"TFCorvanoFirmWare",
                                     "TFNew_Project",
                                     "TFOpenConf",
                                     "TFAbout",
                                     "TFSoftOptions",
                                     "TFParGen",
                                     "TFDALI_Access",
                                     "TFBoot",
                                     "TFProfinetFileName",
                                     "TFModbus_TCP_Master_Set_Access",
                                     "TFDMXDefVal",
                                     "TFBACnetAccess",
                                     "TFImportEDEFile",
                                     "TFSetAccess",
                                     "TFSNMP_Trap_Access",
                                     "TFReceiveCAN",
                                     "TFTransmitCAN",
                                     "TFSet_PDO_Access",
                                     "TFSet_SDO_Client_Access",
                                     "TFSet_SDO_Server_Access",
                                     "TFKNXAccess",
                                     "TFSNMPManagerAccess"}));
    }

    // Nothing prepared: start-up must make the three folders and open with no configuration. The
    // update timer stays off because both update settings default to off.
    void firstStartInAnEmptyFolder() {
        start();
        for (const char* folder : {"MASTER", "PROJECTS", "LANGUAGE"})
            QVERIFY(fs::is_directory(*dir / folder));
        expectNoConfiguration();
        QVERIFY(!main().updateTimer()->isActive());
        QCOMPARE(main().windowTitle(), QString("Telvornet - Configurator QS51207 - DALI / Ethernet "));
        QCOMPARE(main().size(), QSize(694, 396));
        // Closing writes Corvane.xml; reading it back gives the defaults a first start writes.
        main().close();
        AppState saved;
        readSettingsFile(*dir / "Corvane.xml", saved);
        QCOMPARE(saved.ProjectName, std::string());
        QCOMPARE(saved.LastIpAddress, std::string("192.168.2.205"));
        QCOMPARE(saved.LanguageName, std::string("English"));
        QVERIFY(!saved.EnableInternet && !saved.EnableUpdateCheck && !saved.EnableJumpFieldTables &&
                !saved.DoubleClickAutoSize);
    }

    // Each step button's visibility, place and size come from its ButtonPlace, and its caption and
    // hint from the catalogue. kNoText marks an entry without that text, which is then not
    // checked.
    void everyControlShowsItsCatalogueText() {
        start();
        for (const ButtonPlace& place : stepButtons()) {
            QPushButton* b = button(place.name);
            QVERIFY2(b, place.name);
            QCOMPARE(b->isVisibleTo(&main()), place.visible);
            QCOMPARE(b->geometry(), QRect(place.left, place.top, place.width, place.height));
            if (place.captionText != kNoText) QCOMPARE(b->text(), text(place.captionText));
            if (place.hintText != kNoText) QCOMPARE(b->toolTip(), text(place.hintText));
        }
        // The icon buttons have only a hint.
        for (const ButtonPlace& place : kIconButtons)
            QCOMPARE(button(place.name)->toolTip(), text(place.hintText));
        for (const LabelPlace& place : kStepLabels) {
            QCOMPARE(labelText(&main(), place.name), text(place.text));
            QCOMPARE(main().findChild<QLabel*>(place.name)->isVisibleTo(&main()), place.visible);
        }
        // The link to a newer version stays hidden until an update check finds one.
        QVERIFY(!main().findChild<QLabel*>("LL_Update")->isVisibleTo(&main()));
    }

    // The step buttons come from the layout and from the editors' declarations: together the main window's
    // nineteen, of which Tab walks the visible ones as they are read, then the icon buttons.
    void stepButtonsAreTheNineteenInReadingOrder() {
        start();
        // The names of the hidden step buttons, sorted so the compare does not depend on the
        // layout's order.
        QStringList hidden;
        for (const ButtonPlace& place : stepButtons())
            if (!place.visible) hidden << place.name;
        hidden.sort();
        QCOMPARE(hidden, (QStringList{"Btn_CANopen_EDS", "Btn_DMX_Default", "Btn_J1939_Rec_Frame",
                                      "Btn_J1939_Send_Frame", "Btn_KNX_Access", "Btn_ModM_SetAccess",
                                      "Btn_PDO_CANopen", "Btn_PROFINET_XML", "Btn_SDO_Client_CANopen",
                                      "Btn_SDO_Server_CANopen", "Btn_SNMP_MIB", "Btn_SNMP_Manager_Access",
                                      "Btn_SNMP_Trap", "Btn_Set_BACnet_Access"}));
        // Walks the focus chain from New, keeping only visible buttons that take focus by Tab. It
        // stops at 20 names or when the chain comes back to New, so a closed chain cannot loop
        // forever.
        QStringList tabOrder;
        QWidget* first = button("Btn_New");
        for (QWidget* widget = first; tabOrder.size() < 20; widget = widget->nextInFocusChain()) {
            if (qobject_cast<QPushButton*>(widget) && widget->isVisibleTo(&main()) &&
                (widget->focusPolicy() & Qt::TabFocus))
                tabOrder << widget->objectName();
            if (widget->nextInFocusChain() == first) break;
        }
        // Report, beside the configuration's name above them all, comes round after them.
        QCOMPARE(tabOrder, (QStringList{"Btn_New", "Btn_Open", "Btn_Prm_Gen", "Btn_DALI_Access",
                                        "Btn_CreateBin", "Btn_Info", "Btn_Opz", "Btn_Close", "Btn_Report"}));
    }

    // Tab reaches every enabled button of the main window, and the one with the focus is drawn otherwise than
    // when it has not: a flat button shows its focus frame.
    void tabShowsWhichButtonHasTheFocus() {
        // The window must be active for Tab to move the focus, hence the wait.
        start();
        main().show();
        main().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main()));
        main().setFocus(); // no button has it
        // A picture of each enabled, visible button taken while none has the focus, keyed by
        // object name; the map keeps the names sorted.
        std::map<QString, QImage> unfocused;
        for (QPushButton* each : main().findChildren<QPushButton*>())
            if (each->isVisible() && each->isEnabled())
                unfocused[each->objectName()] = each->grab().toImage();
        QVERIFY(unfocused.size() >= 8); // Report waits for a configuration
        QStringList all, reached;
        for (const auto& [name, picture] : unfocused)
            all << name;
        // Twice as many presses as buttons, so that each button is passed at least once, whatever
        // widget the walk starts on.
        for (std::size_t tab = 0; tab < 2 * unfocused.size(); ++tab) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
            // Tab can land on a widget that is not a button; those presses are skipped.
            if (!focused) continue;
            // The focused button must look different from its unfocused picture; the failure names
            // the button.
            QVERIFY2(focused->grab().toImage() != unfocused.at(focused->objectName()),
                     qPrintable(focused->objectName()));
            if (!reached.contains(focused->objectName())) reached << focused->objectName();
        }
        // Sorted to match `all`, which came out of the sorted map.
        reached.sort();
        QCOMPARE(reached.join(" "), all.join(" "));
    }

    // What an editor edits is what the command line checks and rewrites: the files of the editors are the
    // table files of the registry, each in one editor.
    void theEditorsFilesAreTheTableFiles() {
        // Gathers the file declarations of every editor in the window registry.
        std::vector<TableFileDeclaration> edited;
        for (const WindowRow& row : windowRegistry())
            if (row.editor) edited.insert(edited.end(), row.editor->files.begin(), row.editor->files.end());
        std::vector<TableFileDeclaration> registered;
        for (const TableFileRow& row : tableFileRegistry())
            registered.push_back(row.declare);
        // Sorting both sides makes this a compare of multisets: a file declared by two editors, or
        // by none, makes the two differ.
        std::ranges::sort(edited);
        std::ranges::sort(registered);
        QVERIFY(edited == registered);
    }

    // The command line names a table as its editor does: by the page that shows it, or the window's caption
    // where the window shows it alone.
    void aTableIsNamedAsItsEditorShowsIt() {
        // An empty temporary folder is enough here, as the declarations only describe the tables
        // and read no file.
        const testing::TempDir folder;
        const ProjectFileSet configuration = ProjectFileSet::inside(folder.path());
        for (const WindowRow& row : windowRegistry()) {
            if (!row.editor) continue;
            const EditorDeclaration& editor = *row.editor;
            std::vector<TableSpec> tables;
            // The tables of all the editor's files, concatenated in declaration order; page.table
            // indexes into this list, and at() throws if it points past the end.
            for (TableFileDeclaration declare : editor.files)
                for (TableSpec& table : declare({configuration}).tables)
                    tables.push_back(std::move(table));
            for (const EditorPage& page : editor.pages) {
                const TableSpec& table = tables.at(static_cast<std::size_t>(page.table));
                // Only tables that run up to the first blank key and are read the common way are
                // checked; the others are skipped.
                if (table.extent != TableExtent::UpToBlankKey || table.readCustom) continue;
                // An editor with several pages names each table by its page's caption; with one
                // page, the window's caption names it.
                const int caption = editor.pages.size() > 1 ? page.caption.index : editor.caption.index;
                QVERIFY2(table.caption == caption, editor.objectName);
            }
        }
    }

    // Every step button but New and Open, which work without a configuration.
    void editorsRefuseWithoutAConfiguration_data() {
        QTest::addColumn<QString>("name");
        for (const ButtonPlace& place : stepButtons())
            if (QString(place.name) != "Btn_New" && QString(place.name) != "Btn_Open")
                QTest::newRow(place.name) << place.name;
    }
    // Each press must give exactly one error prompt with that text, open no window and create no
    // bin folder.
    void editorsRefuseWithoutAConfiguration() {
        QFETCH(QString, name);
        start();
        ModalWatch watch;
        main().findChild<QPushButton*>(name)->click();
        QCOMPARE(prompts.shown.size(), size_t(1));
        QCOMPARE(prompts.shown[0].kind, std::string("error"));
        QCOMPARE(prompts.shown[0].text, std::string("Error! Project not Valid"));
        QVERIFY(watch.opened.isEmpty());
        QVERIFY(!fs::exists(*dir / "PROJECTS" / "bin"));
    }

    // The four buttons that need no configuration, each with the object name of the window it
    // opens.
    void newOpenInfoAndOptionsWorkWithoutAConfiguration_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("window");
        QTest::newRow("new") << "Btn_New"
                             << "TFNew_Project";
        QTest::newRow("open") << "Btn_Open"
                              << "TFOpenConf";
        QTest::newRow("info") << "Btn_Info"
                              << "TFAbout";
        QTest::newRow("options") << "Btn_Opz"
                                 << "TFSoftOptions";
    }
    // Exactly the expected window opens, with no prompt, and nothing changes once it closes.
    void newOpenInfoAndOptionsWorkWithoutAConfiguration() {
        QFETCH(QString, name);
        QFETCH(QString, window);
        start();
        ModalWatch watch;
        button(name.toLatin1())->click();
        QCOMPARE(watch.opened, QStringList{window});
        QVERIFY(prompts.shown.empty());
        expectNoConfiguration(); // cancelled: nothing changes
    }

    // The editors that a press with an active configuration must open, each with its window's
    // object name.
    void editorsOpenWithAConfiguration_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("window");
        QTest::newRow("communication") << "Btn_Prm_Gen"
                                       << "TFParGen";
        QTest::newRow("DALI") << "Btn_DALI_Access"
                              << "TFDALI_Access";
        QTest::newRow("update") << "Btn_CreateBin"
                                << "TFBoot";
        QTest::newRow("PROFINET") << "Btn_PROFINET_XML"
                                  << "TFProfinetFileName";
        QTest::newRow("Modbus TCP master") << "Btn_ModM_SetAccess"
                                           << "TFModbus_TCP_Master_Set_Access";
        QTest::newRow("DMX") << "Btn_DMX_Default"
                             << "TFDMXDefVal";
        QTest::newRow("KNX") << "Btn_KNX_Access"
                             << "TFKNXAccess";
    }
    void editorsOpenWithAConfiguration() {
        QFETCH(QString, name);
        QFETCH(QString, window);
        // The configuration folder, and a settings file naming it as the last one used, so that
        // start-up activates Plant A.
        fs::create_directories(*dir / "PROJECTS" / "Plant A");
        dir->write("PROJECTS/Plant A/ParGen.xml", "<Par_Gen/>"); // images without a warning
        dir->write("Corvane.xml",
                   "<Conf_Settings><lastproj><projectname>Plant A</projectname></lastproj></Conf_Settings>");
        start();
        ModalWatch watch;
        button(name.toLatin1())->click();
        QCOMPARE(watch.opened, QStringList{window});
        QVERIFY(prompts.shown.empty());
    }

    // Report works only on an active configuration: disabled without one, enabled from the moment one is.
    void reportNeedsAnActiveConfiguration() {
        // Report is visible from the start, at kReportButton's place, with its catalogue caption
        // and hint.
        start();
        QPushButton* report = button("Btn_Report");
        QVERIFY(report->isVisibleTo(&main()));
        QCOMPARE(report->geometry(),
                 QRect(kReportButton.left, kReportButton.top, kReportButton.width, kReportButton.height));
        QCOMPARE(report->text(), text(kReportButton.captionText));
        QCOMPARE(report->toolTip(), text(kReportButton.hintText));
        // Disabled with no configuration; creating one through the dialog enables it at once.
        QVERIFY(!report->isEnabled());
        createThroughDialog("Plant");
        QVERIFY(report->isEnabled());
    }

    // In the browser: report.html written into the configuration's folder and handed to the user's browser.
    void reportOpensInTheBrowser() {
        // Triggering the menu action writes the report into the configuration's folder and hands
        // the browser its file URL; the file must begin as an HTML document, and no prompt
        // appears.
        start();
        createThroughDialog("Plant");
        reportAction("Act_Report_Browser", kTextReportInBrowser)->trigger();
        const fs::path html = state->ProjectDir / kReportHtmlName;
        QCOMPARE(urls.opened,
                 std::vector<std::string>{
                     QUrl::fromLocalFile(QString::fromStdString(html.string())).toString().toStdString()});
        QVERIFY(readFile(html).starts_with("<!DOCTYPE html>"));
        QVERIFY(prompts.shown.empty());
    }

    // As a PDF: where the save dialog says, nothing on Cancel, and a file that cannot be written named.
    void reportSavedAsPdf_data() {
        // An empty string in the chosen column stands for Cancel.
        QTest::addColumn<QString>("chosen"); // empty: Cancel
        QTest::addColumn<bool>("written");
        QTest::addColumn<bool>("error");
        QTest::newRow("chosen") << "Plant handover.pdf" << true << false;
        QTest::newRow("cancelled") << "" << false << false;
        // The folder "no folder" does not exist, so the write fails and the prompt must name
        // r.pdf.
        QTest::newRow("cannot be written") << "no folder/r.pdf" << false << true;
    }
    void reportSavedAsPdf() {
        QFETCH(QString, chosen);
        QFETCH(bool, written);
        QFETCH(bool, error);
        start();
        createThroughDialog("Plant");
        const fs::path target = dir->path() / chosen.toStdString();
        // The fake save dialog answers with the path, or with nothing for Cancel.
        files.answers.push_back(chosen.isEmpty() ? std::nullopt : std::optional<fs::path>(target));
        reportAction("Act_Report_Pdf", kTextReportAsPdf)->trigger();
        QCOMPARE(files.shown.size(), std::size_t{1});
        const FileDialogs::Request& request = files.shown[0].request;
        // The dialog takes its title from text 1688 and its filter from text 1689 plus the PDF
        // pattern. It proposes the configuration's name with .pdf, here Plant.pdf, and starts in
        // the configuration's folder.
        QCOMPARE(request.title, state->Texts[1688]);
        QCOMPARE(request.filter, state->Texts[1689] + " (*.pdf)|*.pdf");
        QCOMPARE(request.defaultExtension, std::string("pdf"));
        QCOMPARE(request.proposedName, std::string("Plant.pdf"));
        QCOMPARE(request.startFolder, state->ProjectDir);
        // A file is expected only when one was chosen and could be written, and it must begin with
        // the PDF signature.
        QCOMPARE(!chosen.isEmpty() && readFile(target).starts_with("%PDF-"), written);
        QCOMPARE(prompts.shown.size(), std::size_t{error ? 1u : 0u});
        if (error) QVERIFY(prompts.lastText().find("r.pdf") != std::string::npos);
    }

    // Each press rebuilds the three images before the update window opens, even when it is then
    // closed without an update.
    void updateDeviceWritesTheImagesThenOpensTheUpdateWindow() {
        // Plant A exists too, so the images must go to the configuration just created, Plant B,
        // and not to another.
        fs::create_directories(*dir / "PROJECTS" / "Plant A");
        start();
        createThroughDialog("Plant B");
        ModalWatch watch;
        button("Btn_CreateBin")->click();
        QCOMPARE(watch.opened, QStringList{"TFBoot"});
        for (const char* image : {"bank.bin", "bank_ESP32_1.bin", "bank_ESP32_2.bin"})
            QVERIFY2(fs::file_size(*dir / "PROJECTS" / "Plant B" / "bin" / image) > 0, image);
        // The update window is opened with Form_Type 1.
        QCOMPARE(main().window<TFBoot>("TFBoot")->Form_Type, 1);
        // With bank.bin removed, a second press must build it again, so the press never relies on
        // images already there.
        fs::remove(*dir / "PROJECTS" / "Plant B" / "bin" / "bank.bin");
        button("Btn_CreateBin")->click();
        QVERIFY(fs::exists(*dir / "PROJECTS" / "Plant B" / "bin" / "bank.bin"));
    }

    // Beside Update Device UDP, a notice while bin's images are missing or older than the files they are made
    // from: looked at again after every button (an editor's OK, a build) and when the window is activated.
    void theImagesNoticeFollowsTheFilesAndTheBuilds() {
        // The notice comes and goes with the images' state, checked at each step.
        start();
        auto* notice = main().findChild<QLabel*>("L_Stale_Images");
        QVERIFY(!notice->isVisibleTo(&main())); // no configuration, nothing to say
        createThroughDialog("Plant");
        QVERIFY(notice->isVisibleTo(&main()));
        // Text 1872 is shown while the images are missing.
        QCOMPARE(notice->text(), text(1872));
        QCOMPARE(notice->geometry(), QRect(258, 244, 300, 36));
        {
            ModalWatch watch;
            // A press of Update Device UDP builds the images, after which the notice hides.
            button("Btn_CreateBin")->click();
        }
        QVERIFY(!notice->isVisibleTo(&main()));
        {
            // OK in the communication editor saves its file, making it newer than the images; the
            // notice returns as text 1873, with text 1874 as its hint.
            ModalWatch watch([](QDialog* dialog) { dialog->findChild<QPushButton*>("Btn_OK")->click(); });
            button("Btn_Prm_Gen")->click();
        }
        QVERIFY(notice->isVisibleTo(&main()));
        QCOMPARE(notice->text(), text(1873));
        QCOMPARE(notice->toolTip(), text(1874));
        // A build elsewhere (the command line) is seen when the window is activated again.
        const fs::path bin = state->ProjectDir / "bin";
        // Moves the images' times five seconds ahead, as a build outside the window would, without
        // any press in the window.
        for (const char* image : {"bank.bin", "bank_ESP32_1.bin", "bank_ESP32_2.bin"})
            fs::last_write_time(bin / image, fs::file_time_type::clock::now() + std::chrono::seconds(5));
        main().show();
        QApplication::setActiveWindow(&main());
        // Activation is handled through events, so the check is retried until the notice hides or
        // the wait ends.
        QTRY_VERIFY(!notice->isVisibleTo(&main()));
    }

    // Two ways for the build to fail: a settings file that is not well-formed, and a file named
    // bin taking the place of the images' folder.
    void aFailedImageBuildIsShownAndTheUpdateWindowStaysClosed_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("named");
        QTest::newRow("malformed settings") << "ParGen.xml"
                                            << "<ParGen><Ethernet>"
                                            << "ParGen.xml";
        QTest::newRow("bin is a file") << "bin"
                                       << "not a folder"
                                       << "bin";
    }
    void aFailedImageBuildIsShownAndTheUpdateWindowStaysClosed() {
        QFETCH(QString, file);
        QFETCH(QString, content);
        QFETCH(QString, named);
        start();
        createThroughDialog("Plant");
        const fs::path project = *dir / "PROJECTS" / "Plant";
        // Removes the folder the dialog created, so a file can be written in bin's place, and so
        // no earlier bank.bin can pass the final check.
        fs::remove_all(project / "bin");
        // A valid settings file first; the malformed row then overwrites it with its own content.
        dir->write("PROJECTS/Plant/ParGen.xml", "<Par_Gen/>"); // images without a warning
        dir->write("PROJECTS/Plant/" + file.toStdString(), content.toStdString());
        ModalWatch watch;
        button("Btn_CreateBin")->click();
        QVERIFY(watch.opened.isEmpty());
        QCOMPARE(prompts.shown.size(), size_t(1));
        QCOMPARE(prompts.shown[0].kind, std::string("error"));
        // The error must name the file at fault.
        QVERIFY2(QString::fromStdString(prompts.shown[0].text).contains(named),
                 prompts.shown[0].text.c_str());
        QVERIFY(!fs::exists(project / "bin" / "bank.bin"));
    }

    // Update Device UDP first runs the checks the editors' OK runs on the three files the images are
    // made from: the first problem is shown, naming the file (and row), and nothing is built or opened.
    // Warnings stop nothing.
    void updateDeviceChecksTheFilesFirst_data() {
        // Pairs of file name and content, written into the configuration in this order.
        QTest::addColumn<QStringList>("written"); // name, content, name, content...
        // The start of the expected error; empty means the checks pass and the update window
        // opens.
        QTest::addColumn<QString>("shown");       // empty: the update window opens
        const QString badPort = "<Par_Gen><DALI_CONSOLE_PORT>10000</DALI_CONSOLE_PORT></Par_Gen>";
        const QString emptyCondition =
            "<DALI2_Access><DALI2_Functions_Rules><row Function=\"Toggle\" Condition=\"\" Value=\"1\" "
            "Channel=\"DALI Broadcast\" Val=\"\" Next_Function=\"0\" Mnemonic=\"\"/></DALI2_Functions_Rules>"
            "<DALI2_SetAccess_Rules/></DALI2_Access>";
        QTest::newRow("settings")
            << QStringList{"ParGen.xml", badPort}
            << "ParGen.xml: Error DALI!! DALI Console Port must be between 0 and 65535 and "
               "different from 10000";
        QTest::newRow("DALI-2 row")
            << QStringList{"DALI2_Access.xml", emptyCondition}
            << "DALI2_Access.xml: Functions - Error Row 1!! Condition cannot be empty";
        // DALI2_Access.xml is written first, yet ParGen.xml's error is the one shown, so the files
        // are checked in a fixed order, not in the order they were changed.
        QTest::newRow("first of two files")
            << QStringList{"DALI2_Access.xml", emptyCondition, "ParGen.xml", badPort}
            << "ParGen.xml: Error DALI!! DALI Console Port must be between 0 and "
               "65535 and different from 10000";
        // Row 2 has no Function, so row 3, below it, is reported as a row the editor would not
        // keep.
        QTest::newRow("rows the window does not keep")
            << QStringList{"DALI2_Access.xml",
                           "<DALI2_Access><DALI2_Functions_Rules><row Function=\"Toggle\" Condition=\"No "
                           "Condition\" Value=\"1\"/><row Function=\"\"/><row Function=\"Toggle\" "
                           "Condition=\"No Condition\" Value=\"1\" Val=\"300\"/></DALI2_Functions_Rules>"
                           "</DALI2_Access>"}
            << "DALI2_Access.xml: Functions row 3 lies below the first row without a Function: the window "
               "does "
               "not keep it";
        QTest::newRow("channels not well-formed")
            << QStringList{"DALI_Access.xml", "<DALI_Access>"} << "DALI_Access.xml: is not valid XML";
        QTest::newRow("no problem") << QStringList{"ParGen.xml", "<Par_Gen/>"} << "";
    }
    void updateDeviceChecksTheFilesFirst() {
        QFETCH(QStringList, written);
        QFETCH(QString, shown);
        start();
        createThroughDialog("Plant");
        // Steps through the pairs; `i + 1 < size` keeps a lone name without content from being
        // read past the end.
        for (int i = 0; i + 1 < written.size(); i += 2)
            dir->write("PROJECTS/Plant/" + written[i].toStdString(), written[i + 1].toStdString());
        ModalWatch watch;
        button("Btn_CreateBin")->click();
        const fs::path image = *dir / "PROJECTS" / "Plant" / "bin" / "bank.bin";
        if (shown.isEmpty()) {
            QCOMPARE(watch.opened, QStringList{"TFBoot"});
            QVERIFY(prompts.shown.empty());
            QVERIFY(fs::exists(image));
            return;
        }
        QVERIFY(watch.opened.isEmpty());
        QCOMPARE(prompts.shown.size(), size_t(1));
        QCOMPARE(prompts.shown[0].kind, std::string("error"));
        // Compared with startsWith, so the message may go on after the expected part.
        QVERIFY2(QString::fromStdString(prompts.shown[0].text).startsWith(shown),
                 prompts.shown[0].text.c_str());
        QVERIFY(!fs::exists(image));
    }

    // Warnings stop nothing, but the images are sent only after the question lists every one of them as
    // `corvane-cli check` prints them; Cancel is the safe answer and builds nothing.
    void warningsAreListedBeforeSending_data() {
        QTest::addColumn<bool>("send");
        QTest::newRow("Cancel") << false;
        QTest::newRow("Send anyway") << true;
    }
    void warningsAreListedBeforeSending() {
        QFETCH(bool, send);
        start();
        createThroughDialog("Plant");
        // Without ParGen.xml, the images carry the default address, which gives the first warning.
        fs::remove(*dir / "PROJECTS" / "Plant" / "ParGen.xml");
        // A row with an empty Val gives the second warning, about brightness.
        dir->write(
            "PROJECTS/Plant/DALI2_Access.xml",
            "<DALI2_Access><DALI2_Functions_Rules><row Function=\"Set Out\" Condition=\"No Condition\" "
            "Value=\"1\" Channel=\"DALI Group 1\" Val=\"\" Next_Function=\"0\" Mnemonic=\"\"/>"
            "</DALI2_Functions_Rules><DALI2_SetAccess_Rules/></DALI2_Access>");
        // The one answer to the question: true is Send anyway, false is Cancel.
        prompts.answers = {send};
        ModalWatch watch;
        button("Btn_CreateBin")->click();
        QCOMPARE(prompts.shown.size(), size_t(1));
        QCOMPARE(prompts.shown[0].kind, std::string("risk"));
        // Both warnings in one question, counted and listed one to a line in the order the files
        // are checked, ParGen.xml first.
        QCOMPARE(
            prompts.shown[0].text,
            "The images to send carry these 2 warnings:\n\n"
            "ParGen.xml: warning: File missing: the images carry the default address 192.168.2.205 until "
            "the communication settings are saved with OK\n"
            "DALI2_Access.xml: warning: Functions - Warning Row 1!! Brightness is empty: the device sends 0, "
            "which switches the target off");
        QCOMPARE(prompts.shown[0].buttons, (std::vector<std::string>{"Send anyway", "Cancel"}));
        QCOMPARE(watch.opened, send ? QStringList{"TFBoot"} : QStringList{});
        // The images are built only when the answer is Send anyway.
        QCOMPARE(fs::exists(*dir / "PROJECTS" / "Plant" / "bin" / "bank.bin"), send);
    }

    // An editor whose file cannot be loaded tells so, naming the file, and does not open.
    void anEditorWhoseFileCannotBeLoadedStaysClosed_data() {
        // Editors to check, each with the file it loads.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file");
        QTest::newRow("communication") << "Btn_Prm_Gen"
                                       << "ParGen.xml";
    }
    void anEditorWhoseFileCannotBeLoadedStaysClosed() {
        QFETCH(QString, name);
        QFETCH(QString, file);
        start();
        createThroughDialog("Plant");
        // Spoils the file after the configuration is created, so only the editor's load meets it.
        dir->write("PROJECTS/Plant/" + file.toStdString(), "<not well-formed>");
        ModalWatch watch;
        button(name.toLatin1())->click();
        QVERIFY(watch.opened.isEmpty());
        QCOMPARE(prompts.shown.size(), size_t(1));
        QCOMPARE(prompts.shown[0].kind, std::string("error"));
        QVERIFY2(QString::fromStdString(prompts.shown[0].text).contains(file), prompts.shown[0].text.c_str());
        // The editor left the broken file as it was, without writing defaults over it.
        QCOMPARE(testing::readFile(*dir / "PROJECTS" / "Plant" / file.toStdString()),
                 std::string("<not well-formed>"));
    }

    // The Close button hides the main window and writes the settings file.
    void closeButtonClosesAndSaves() {
        start();
        main().show();
        button("Btn_Close")->click();
        QVERIFY(!main().isVisible());
        QVERIFY(fs::exists(*dir / "Corvane.xml"));
    }

    void newConfigurationBecomesActive() {
        start();
        createThroughDialog("Plant A");
        expectConfiguration("Plant A");
        // Creation makes the configuration's bin folder and points the state's project files at
        // the new folder.
        QVERIFY(fs::is_directory(*dir / "PROJECTS" / "Plant A" / "bin"));
        QCOMPARE(state->Files.path(ProjectFile::ParGen), *dir / "PROJECTS" / "Plant A" / "ParGen.xml");
        QVERIFY(prompts.shown.empty());
    }

    // The typed name " Plant " becomes the configuration Plant.
    void newConfigurationLosesTheBlanksAroundItsName() {
        start();
        createThroughDialog(" Plant ");
        expectConfiguration("Plant");
    }

    // An empty or blank name gives text 107 and an existing name text 106. " OLD" is trimmed to
    // OLD, which differs from the existing Old only in letter case, giving text 1506. Dots and
    // path separators give text 105.
    void refusedNamesKeepTheDialogOpen_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("message");
        QTest::newRow("empty") << "" << 107;
        QTest::newRow("existing") << "Old" << 106;
        QTest::newRow("blanks only") << "   " << 107;
        QTest::newRow("existing in other letter case") << " OLD" << 1506;
        QTest::newRow("dot") << "." << 105;
        QTest::newRow("dot dot") << ".." << 105;
        QTest::newRow("parent path") << "../Outside" << 105;
        QTest::newRow("slash") << "a/b" << 105;
        QTest::newRow("backslash") << "a\\b" << 105;
    }
    void refusedNamesKeepTheDialogOpen() {
        QFETCH(QString, name);
        QFETCH(int, message);
        // The configuration Old exists for the duplicate-name rows.
        fs::create_directories(*dir / "PROJECTS" / "Old");
        start();
        bool stayedOpen = false;
        ModalWatch watch([&](QDialog* dialog) {
            auto* edit = dialog->findChild<QLineEdit*>("E_New_Proj");
            QTest::keyClicks(edit, name);
            // OK is pressed, not Enter; whether the dialog is still visible right after is the
            // result of the case.
            dialog->findChild<QPushButton*>("Btn_OK")->click();
            stayedOpen = dialog->isVisible();
            dialog->reject();
        });
        button("Btn_New")->click();
        QVERIFY(stayedOpen);
        // The last prompt shown is the catalogue text for that refusal.
        QCOMPARE(QString::fromStdString(prompts.lastText()), text(message));
        expectNoConfiguration();
        // ../Outside must not make a folder beside PROJECTS.
        QVERIFY(!fs::exists(*dir / "Outside"));
    }

    void cancelledNewDialogChangesNothing() {
        fs::create_directories(*dir / "PROJECTS" / "Plant A");
        dir->write("Corvane.xml",
                   "<Conf_Settings><lastproj><projectname>Plant A</projectname></lastproj></Conf_Settings>");
        start();
        // A name is typed before Cancel, to show a typed name is dropped with the dialog.
        ModalWatch watch([](QDialog* dialog) {
            QTest::keyClicks(dialog->findChild<QLineEdit*>("E_New_Proj"), "Other");
            dialog->findChild<QPushButton*>("Btn_Cancel")->click();
        });
        button("Btn_New")->click();
        expectConfiguration("Plant A");
        // No folder was created for the cancelled name.
        QVERIFY(!fs::exists(*dir / "PROJECTS" / "Other"));
    }

    void newDialogStartsEmptyEveryTime() {
        start();
        createThroughDialog("One");
        // Starts as a marker, so a dialog that never opened cannot pass as an empty field.
        QString shownText = "not shown";
        ModalWatch watch([&](QDialog* dialog) {
            shownText = dialog->findChild<QLineEdit*>("E_New_Proj")->text();
            dialog->reject();
        });
        button("Btn_New")->click();
        // The name typed on the first creation is not offered again.
        QCOMPARE(shownText, QString());
    }

    void openPreselectsTheActiveConfiguration_data() {
        QTest::addColumn<QString>("active");
        QTest::addColumn<QString>("preselected");
        QTest::newRow("active B") << "B"
                                  << "B";
        // With none active, the first item is selected. The folders are made as C, A, B and A
        // comes first, so the list is sorted by name.
        QTest::newRow("none active") << ""
                                     << "A";
    }
    void openPreselectsTheActiveConfiguration() {
        QFETCH(QString, active);
        QFETCH(QString, preselected);
        for (const char* name : {"C", "A", "B"})
            fs::create_directories(*dir / "PROJECTS" / name);
        // The settings file names the active configuration, or none when the column is empty.
        dir->write("Corvane.xml", "<Conf_Settings><lastproj><projectname>" + active.toStdString() +
                                      "</projectname></lastproj></Conf_Settings>");
        start();
        QString selected;
        openThroughDialog([&](QListWidget* list) {
            QCOMPARE(list->count(), 3);
            selected = list->currentItem()->text();
        });
        QCOMPARE(selected, preselected);
        // Pressing OK activates the preselected item.
        expectConfiguration(preselected);
    }

    // A click on an item or a move of the selection with the keys chooses that configuration.
    void openActivatesTheChosenConfiguration_data() {
        // 0 means a mouse click on the item at `row`; otherwise that key is pressed in the list
        // and `row` is unused.
        QTest::addColumn<int>("key"); // 0: a mouse click on the item
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("expected");
        QTest::newRow("click B") << 0 << 1 << "B";
        QTest::newRow("click C") << 0 << 2 << "C";
        // With none active the selection starts on A, so Down moves it to B and End to C.
        QTest::newRow("down key") << int(Qt::Key_Down) << 0 << "B";
        QTest::newRow("end key") << int(Qt::Key_End) << 0 << "C";
    }
    void openActivatesTheChosenConfiguration() {
        QFETCH(int, key);
        QFETCH(int, row);
        QFETCH(QString, expected);
        for (const char* name : {"A", "B", "C"})
            fs::create_directories(*dir / "PROJECTS" / name);
        start();
        openThroughDialog([&](QListWidget* list) {
            if (key)
                QTest::keyClick(list, Qt::Key(key));
            else
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                                  list->visualItemRect(list->item(row)).center());
        });
        expectConfiguration(expected);
    }

    // Enter and a double click open the selected configuration, as OK does.
    void enterOrDoubleClickOpens_data() {
        QTest::addColumn<bool>("doubleClick");
        QTest::newRow("Enter") << false;
        QTest::newRow("double click") << true;
    }
    // Whether the chosen configuration is opened by a double click or by Enter.
    void enterOrDoubleClickOpens() {
        QFETCH(bool, doubleClick);
        for (const char* name : {"A", "B", "C"})
            fs::create_directories(*dir / "PROJECTS" / name);
        start();
        bool closed = false;
        ModalWatch watch([&](QDialog* dialog) {
            auto* list = dialog->findChild<QListWidget*>("ListBox1");
            // The centre of the third item, C, in the list's viewport.
            const QPoint third = list->visualItemRect(list->item(2)).center();
            if (doubleClick) {
                // A click selects C first, so Enter and the double click both act on C.
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, third);
                QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, third);
            } else {
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, third);
                QTest::keyClick(list, Qt::Key_Return);
            }
            // Recorded before any reject, so `closed` is true only if Enter or the double click
            // closed the dialog.
            closed = !dialog->isVisible();
            if (!closed) dialog->reject();
        });
        button("Btn_Open")->click();
        QVERIFY(closed);
        expectConfiguration("C");
    }

    void enterClosesTheAboutBox() {
        start();
        bool closed = false;
        ModalWatch watch([&](QDialog* dialog) {
            // Enter goes to the focused widget when there is one, otherwise to the dialog itself.
            QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog, Qt::Key_Return);
            closed = !dialog->isVisible();
            if (!closed) dialog->reject();
        });
        button("Btn_Info")->click();
        QCOMPARE(watch.opened, QStringList{"TFAbout"});
        QVERIFY(closed);
    }

    // Duplicate, Rename and Delete in the open dialog, with the new-configuration name rules (blanks around a
    // typed name removed, another name in other letter case refused); a rename of the
    // active configuration is followed by the main window and Corvane.xml, even when the dialog is cancelled.
    void manageConfigurationsInTheOpenDialog() {
        for (const char* name : {"A", "B"})
            fs::create_directories(*dir / "PROJECTS" / name);
        dir->write("Corvane.xml",
                   "<Conf_Settings><lastproj><projectname>A</projectname></lastproj></Conf_Settings>");
        start();
        expectConfiguration("A");
        // The answers to the name questions, taken in order. " A copy " becomes "A copy". nullopt
        // stands for a cancelled question. "  " is empty once trimmed. "Renamed " becomes
        // "Renamed". "a COPY" differs from "A copy" only in letter case.
        std::deque<std::optional<std::string>> typed = {" A copy ", std::nullopt, "  ", "Renamed ", "a COPY"};
        QStringList listed;
        ModalWatch watch([&](QDialog* dialog) {
            auto* open = qobject_cast<TFOpenConf*>(dialog);
            // Replaces the dialog's own name question; each call takes the next answer off the
            // front of `typed`.
            open->askName = [&](const QString&, const std::string&) {
                const auto name = typed.front();
                typed.pop_front();
                return name;
            };
            auto* list = dialog->findChild<QListWidget*>("ListBox1");
            auto press = [&](const char* button, const QString& item) {
                // Selects the item with exactly that text, or nothing when the list has none.
                list->setCurrentItem(list->findItems(item, Qt::MatchExactly).value(0));
                dialog->findChild<QPushButton*>(button)->click();
            };
            press("Btn_Duplicate", "A");    // "A copy"
            press("Btn_Rename", "A");       // cancelled: nothing
            press("Btn_Rename", "A");       // empty: text 107
            press("Btn_Rename", "A");       // "Renamed", the active configuration
            press("Btn_Rename", "B");       // the name of "A copy" in other letter case: text 1506
            press("Btn_Delete", "Renamed"); // refused: active
            // The two delete confirmations: No, then Yes.
            prompts.answers = {false, true};
            press("Btn_Delete", "B"); // No
            press("Btn_Delete", "B"); // Yes
            for (int i = 0; i < list->count(); ++i)
                listed << list->item(i)->text();
            dialog->findChild<QPushButton*>("Btn_Cancel")->click();
        });
        button("Btn_Open")->click();
        QCOMPARE(listed, (QStringList{"A copy", "Renamed"}));
        std::vector<std::pair<std::string, std::string>> shown;
        for (const auto& prompt : prompts.shown)
            shown.emplace_back(prompt.kind, prompt.text);
        // Five prompts in all. Duplicating and the cancelled rename show none. The blank name, the
        // letter-case clash and the refused deletion each show an error, and the two deletions of
        // B each ask once.
        const std::vector<std::pair<std::string, std::string>> expected = {
            {"error", "Error! Name Project is not valid"},
            {"error",
             "Error! A configuration whose name differs only in letter case already exists: on Windows "
             "both are one folder"},
            {"error", "Error! The active configuration cannot be deleted"},
            {"confirm", "Do you want to delete the configuration B with all its files?"},
            {"confirm", "Do you want to delete the configuration B with all its files?"}};
        QCOMPARE(shown, expected);
        // The duplicate exists on disk, and B is gone after the second confirmation.
        QVERIFY(fs::is_directory(*dir / "PROJECTS" / "A copy"));
        QVERIFY(!fs::exists(*dir / "PROJECTS" / "B"));
        // The renamed configuration stays active after Cancel, and Corvane.xml names it.
        expectConfiguration("Renamed");
        QVERIFY(testing::readFile(*dir / "Corvane.xml").find("<projectname>Renamed</projectname>") !=
                std::string::npos);
    }

    // Export... writes the selected configuration's archive where the engineer chooses; Import... restores
    // it, asking for another name while the archived one is taken; a damaged archive restores nothing and
    // says why.
    void exportAndImportInTheOpenDialog() {
        dir->write("PROJECTS/Plant/ParGen.xml", "<Par_Gen/>");
        // A file in bin, to show the configuration's subfolders go into the archive and come back
        // out.
        dir->write("PROJECTS/Plant/bin/bank.bin", "image");
        dir->write("damaged.corvane", "not a zip");
        start();
        const fs::path archive = *dir / "Plant.corvane";
        // The save dialog answers the export; the two open dialogs answer the two imports.
        files.answers = {archive, archive, *dir / "damaged.corvane"};
        // The first import finds Plant taken. The empty answer is refused with an error and the
        // name is asked again, still proposing Plant; "Plant 2" is then accepted. The damaged
        // archive fails before any name is asked, so `offered` holds Plant twice.
        std::deque<std::optional<std::string>> typed = {"", "Plant 2"};
        std::vector<std::string> offered;
        QStringList listed;
        QString selected;
        ModalWatch watch([&](QDialog* dialog) {
            qobject_cast<TFOpenConf*>(dialog)->askName = [&](const QString&, const std::string& name) {
                offered.push_back(name);
                const auto answer = typed.front();
                typed.pop_front();
                return answer;
            };
            // Export, then two imports, in that order.
            for (const char* button : {"Btn_Export", "Btn_Import", "Btn_Import"})
                dialog->findChild<QPushButton*>(button)->click();
            auto* list = dialog->findChild<QListWidget*>("ListBox1");
            for (int i = 0; i < list->count(); ++i)
                listed << list->item(i)->text();
            // The restored configuration ends up selected; an empty selection gives an empty
            // string.
            selected = list->currentItem() ? list->currentItem()->text() : QString();
            dialog->findChild<QPushButton*>("Btn_Cancel")->click();
        });
        button("Btn_Open")->click();
        QCOMPARE(listed, (QStringList{"Plant", "Plant 2"}));
        QCOMPARE(selected, QString("Plant 2"));
        QCOMPARE(offered, (std::vector<std::string>{"Plant", "Plant"}));
        QCOMPARE(files.shown.size(), size_t(3));
        QCOMPARE(files.shown[0].kind, std::string("save"));
        QCOMPARE(files.shown[0].request.proposedName, std::string("Plant.corvane"));
        QCOMPARE(files.shown[0].request.filter, std::string("Configuration archive (*.corvane)|*.corvane"));
        QCOMPARE(files.shown[1].kind, std::string("open"));
        std::vector<std::pair<std::string, std::string>> shown;
        for (const auto& prompt : prompts.shown)
            shown.emplace_back(prompt.kind, prompt.text);
        const std::vector<std::pair<std::string, std::string>> expected = {
            {"error", "Error! Name Project is not valid"},
            {"error", "Error! Nothing was restored: the file is not a configuration archive"}};
        QCOMPARE(shown, expected);
        // The restored copy carries bin/bank.bin with its content.
        QCOMPARE(testing::readFile(*dir / "PROJECTS" / "Plant 2" / "bin" / "bank.bin"), std::string("image"));
    }

    // Without the zip module beside the program, Export… and Import… say which file is missing and do
    // nothing else.
    void exportAndImportWithoutTheZipModuleNameIt() {
        // A configuration to export, so that the missing module is the only reason for failure.
        dir->write("PROJECTS/Plant/ParGen.xml", "<Par_Gen/>");
        start();
        const fs::path archive = *dir / "Plant.corvane";
        files.answers = {archive, archive};
        ModalWatch watch([&](QDialog* dialog) {
            // Loads the zip module from a folder that holds none, instead of the one beside the
            // program.
            qobject_cast<TFOpenConf*>(dialog)->zipCodec = [&]() -> const ZipCodec& {
                return loadZipModule(*dir / "no module here");
            };
            for (const char* button : {"Btn_Export", "Btn_Import"})
                dialog->findChild<QPushButton*>(button)->click();
            dialog->findChild<QPushButton*>("Btn_Cancel")->click();
        });
        button("Btn_Open")->click();
        // The message names the module's full path and what needs it; both the export and the
        // import errors carry it after their own opening words.
        const std::string missing =
            "File \"" + (*dir / "no module here" / kZipModuleFile).string() +
            "\": is missing: exporting and importing archives need it beside the program";
        std::vector<std::pair<std::string, std::string>> shown;
        for (const auto& prompt : prompts.shown)
            shown.emplace_back(prompt.kind, prompt.text);
        const std::vector<std::pair<std::string, std::string>> expected = {
            {"error", "Error! The archive could not be written: " + missing},
            {"error", "Error! Nothing was restored: " + missing}};
        QCOMPARE(shown, expected);
        // No archive was written, and no configuration was added.
        QVERIFY(!fs::exists(archive));
        QCOMPARE(listConfigurations(*dir / "PROJECTS"), std::vector<std::string>{"Plant"});
    }

    void cancelledOpenChangesNothing() {
        for (const char* name : {"A", "B"})
            fs::create_directories(*dir / "PROJECTS" / name);
        start();
        // An item is clicked, then Cancel is pressed instead of OK.
        openThroughDialog(
            [](QListWidget* list) {
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                                  list->visualItemRect(list->item(1)).center());
            },
            false);
        // Cancel discards the click; no configuration becomes active.
        expectNoConfiguration();
    }

    void openWithAnEmptyListFirstTimeLeavesNoConfiguration() {
        start();
        // With no configurations, OK activates nothing, and an editor then refuses with the
        // project error.
        openThroughDialog([](QListWidget* list) { QCOMPARE(list->count(), 0); });
        expectNoConfiguration();
        ModalWatch watch;
        button("Btn_Prm_Gen")->click();
        QCOMPARE(prompts.lastText(), std::string("Error! Project not Valid"));
        QVERIFY(watch.opened.isEmpty());
    }

    // The dialog returns the earlier choice for an empty list; its folder is gone, so nothing opens.
    void openWithAnEmptyListAfterTheFolderWentLeavesNoConfiguration() {
        // Gone is the only configuration, so OK on the untouched list activates it.
        fs::create_directories(*dir / "PROJECTS" / "Gone");
        start();
        openThroughDialog([](QListWidget*) {});
        expectConfiguration("Gone");
        fs::remove_all(*dir / "PROJECTS" / "Gone");
        // The list is now empty, and the earlier choice must not bring Gone back, neither as
        // active nor as a folder.
        openThroughDialog([](QListWidget* list) { QCOMPARE(list->count(), 0); });
        expectNoConfiguration();
        QVERIFY(!fs::exists(*dir / "PROJECTS" / "Gone"));
    }

    void aFailedSaveIsShownNamingTheFile() {
        start();
        // A folder in the file's place makes the write fail.
        fs::create_directories(*dir / "Corvane.xml"); // a folder in the file's place
        // Save_Setting returns false and shows one prompt naming the file.
        QVERIFY(!main().Save_Setting());
        QCOMPARE(prompts.shown.size(), size_t(1));
        QVERIFY(prompts.shown[0].text.find("Corvane.xml") != std::string::npos);
        main().close(); // the close still closes
        QVERIFY(!main().isVisible());
    }

    void timerRunsOnlyWithInternetAndUpdateCheck_data() {
        QTest::addColumn<bool>("internet");
        QTest::addColumn<bool>("update");
        QTest::newRow("both") << true << true;
        QTest::newRow("internet only") << true << false;
        QTest::newRow("update only") << false << true;
        QTest::newRow("neither") << false << false;
    }
    // The timer runs only when both settings are on, and its interval is 60000 ms whether it runs
    // or not.
    void timerRunsOnlyWithInternetAndUpdateCheck() {
        QFETCH(bool, internet);
        QFETCH(bool, update);
        // Writes only the two flags the row asks for; every other key keeps its default.
        dir->write("Corvane.xml", std::string("<Conf_Settings><lastinternet><enable_internet>") +
                                      (internet ? "1" : "0") + "</enable_internet><enable_update>" +
                                      (update ? "1" : "0") +
                                      "</enable_update></lastinternet></Conf_Settings>");
        start();
        QCOMPARE(main().updateTimer()->isActive(), internet && update);
        QCOMPARE(main().updateTimer()->interval(), 60000);
    }

    void timerSwitchedByTheOptionsRule() {
        start();
        state->EnableInternet = state->EnableUpdateCheck = true;
        main().applyUpdateTimerRule();
        QVERIFY(main().updateTimer()->isActive());
        // The timer's id, to check below that a second apply does not restart it.
        const int timerId = main().updateTimer()->timerId();
        main().applyUpdateTimerRule(); // already running: keeps its count
        QCOMPARE(main().updateTimer()->timerId(), timerId);
        state->EnableUpdateCheck = false;
        // With the update check off, the same rule stops the timer.
        main().applyUpdateTimerRule();
        QVERIFY(!main().updateTimer()->isActive());
    }

    void optionsOkSavesAndSetsTheTimer() {
        start();
        // Ticks both boxes and presses OK in the options window.
        ModalWatch watch([](QDialog* dialog) {
            dialog->findChild<QCheckBox*>("CB_En_Con")->setChecked(true);
            dialog->findChild<QCheckBox*>("CB_Update")->setChecked(true);
            dialog->findChild<QPushButton*>("Btn_OK")->click();
        });
        button("Btn_Opz")->click();
        QVERIFY(main().updateTimer()->isActive());
        AppState saved;
        // The options' OK has written both settings to the file.
        readSettingsFile(*dir / "Corvane.xml", saved);
        QVERIFY(saved.EnableInternet && saved.EnableUpdateCheck);
    }

    void timerTickShowsTheLinkForANewerVersion_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("shown");
        // Only the first answer reads as a newer version; an equal version, one not read as a
        // version, and no answer all leave the link hidden.
        QTest::newRow("newer") << "VER. 1.301" << true;
        QTest::newRow("same") << "VER. 1.300" << false;
        QTest::newRow("unknown") << "ver. 0.000" << false;
        QTest::newRow("no answer") << QString() << false;
    }
    void timerTickShowsTheLinkForANewerVersion() {
        QFETCH(QString, answer);
        QFETCH(bool, shown);
        dir->write("Corvane.xml", "<Conf_Settings><lastinternet><enable_internet>1</enable_internet>"
                                  "<enable_update>1</enable_update></lastinternet></Conf_Settings>");
        // A null QString stands for no answer, so http.answer stays empty.
        if (!answer.isNull()) http.answer = answer.toStdString();
        start();
        auto* link = main().findChild<QLabel*>("LL_Update");
        // Emits the timer's timeout at once, rather than waiting a minute.
        QMetaObject::invokeMethod(main().updateTimer(), "timeout", Qt::DirectConnection);
        // After a check the interval becomes 7200000 ms, two hours, and the timer keeps running.
        // QTRY_COMPARE retries until the change shows through the event loop.
        QTRY_COMPARE(main().updateTimer()->interval(), 7200000);
        QVERIFY(main().updateTimer()->isActive());
        QCOMPARE(link->isVisibleTo(&main()), shown);
        if (!shown) return;
        // The link's text includes text 19.
        QVERIFY(link->text().contains(text(19)));
        state->EnableUpdateCheck = false; // options confirmed without the check: the link stays
        main().applyUpdateTimerRule();
        QVERIFY(!main().updateTimer()->isActive());
        QVERIFY(link->isVisibleTo(&main()));
        // Activating the link hands its URL to the browser unchanged.
        emit link->linkActivated("http://www.telvornet.com/Home/download/download.asp#QD51207");
        QCOMPARE(urls.opened.back(),
                 std::string("http://www.telvornet.com/Home/download/download.asp#QD51207"));
    }

    void theMakersLinksOpenInTheBrowser() {
        start();
        auto* telvor = main().findChild<QLabel*>("L_Telvor");
        // Clicking the label opens one URL.
        QTest::mouseClick(telvor, Qt::LeftButton);
        QCOMPARE(urls.opened,
                 std::vector<std::string>{"http://www.telvornet.com/HOME/default.asp?frompg=QS51207"});
        auto* about = main().findChild<TFAbout*>();
        QTest::mouseClick(about->findChild<QLabel*>("Label4"), Qt::LeftButton);
        // Both of the About box's clickable labels are clicked. The third URL opened equals the
        // first, so the last one opens the same page as the main window's label.
        QTest::mouseClick(about->findChild<QLabel*>("Image2"), Qt::LeftButton);
        QCOMPARE(urls.opened.size(), size_t(3));
        QCOMPARE(urls.opened[2], urls.opened[0]);
    }

    void languageChangeReachesEveryWindowButTheFixedTexts() {
        fs::create_directories(*dir / "PROJECTS" / "Plant A");
        start();
        // Written after start-up, so the language is loaded only by the InitLanguage below. Only a
        // few STR entries are given.
        dir->write("LANGUAGE/Italiano.lng",
                   "STR11 = Configurazione aperta : \nSTR15 = Nuova configurazione\n"
                   "STR22 = Crea\nSTR100 = Crea nuova configurazione\nSTR200 = Apri\n");
        // The assignment inside the argument sets LanguageName before the call reads it.
        state->Texts.InitLanguage(state->LanguageDir, state->LanguageName = "Italiano");
        // Activates the only configuration, so the label shows text 11, which the file gives in
        // Italian.
        openThroughDialog([](QListWidget*) {});
        // New, Open and the New dialog now use the file's texts. The window title, the software
        // code and description, and the About box's fixed labels stay the same.
        main().Change_Language();
        QCOMPARE(button("Btn_New")->text(), QString("Nuova configurazione"));
        QCOMPARE(button("Btn_New")->toolTip(), QString("Crea"));
        QCOMPARE(labelText(&main(), "L_Name_Conf"), QString("Configurazione aperta :"));
        QCOMPARE(main().findChild<TFNew_Project*>()->windowTitle(), QString("Crea nuova configurazione"));
        QCOMPARE(main().findChild<TFOpenConf*>()->windowTitle(), QString("Apri"));
        QCOMPARE(main().windowTitle(), QString("Telvornet - Configurator QS51207 - DALI / Ethernet "));
        QCOMPARE(labelText(&main(), "L_SW_Code"), QString("QS51207"));
        QCOMPARE(labelText(&main(), "L_SW_Desc"), QString("DALI / Ethernet - Converter"));
        auto* about = main().findChild<TFAbout*>();
        about->show();
        // Label10 shows the version number.
        QCOMPARE(labelText(about, "Label10"), QString("1.300")); // the version the check sends
        QCOMPARE(labelText(about, "Label6"), QString("Software Code : "));
        QCOMPARE(about->windowTitle(), QString("About..."));
    }
};

// An exception leaving an event handler is shown and the run goes on.
class ThrowingObject : public QObject {
  public:
    // Throws on a User event, naming a file as a load error would; every other event goes to
    // QObject.
    bool event(QEvent* event) override {
        if (event->type() == QEvent::User) throw std::runtime_error("File \"x.xml\": broken");
        return QObject::event(event);
    }
};

// Checks that CorvaneApplication turns an exception escaping an event handler into a prompt.
class ApplicationTest : public QObject {
    Q_OBJECT
  private slots:
    void unhandledErrorsAreShown() {
        testing::FakePrompts prompts;
        // The application was created as a CorvaneApplication in main, so the cast holds.
        static_cast<CorvaneApplication*>(qApp)->setPrompts(&prompts);
        ThrowingObject object;
        QEvent event(QEvent::User);
        // sendEvent returns false for the event whose handler threw, and the prompt shows the
        // exception's message unchanged.
        QCOMPARE(QCoreApplication::sendEvent(&object, &event), false);
        QCOMPARE(prompts.lastText(), std::string("File \"x.xml\": broken"));
        // The prompts are local to this slot, so the pointer is cleared before they go.
        static_cast<CorvaneApplication*>(qApp)->setPrompts(nullptr);
    }
};

// A CorvaneApplication is created before any widget, so both suites run under it. Each qExec
// returns its number of failures; OR-ing them gives a nonzero exit when either suite fails.
int main(int argc, char* argv[]) {
    CorvaneApplication application(argc, argv);
    ShellWindowsTest windows;
    ApplicationTest app;
    return QTest::qExec(&windows, argc, argv) | QTest::qExec(&app, argc, argv);
}

#include "shell_windows_test.moc"
