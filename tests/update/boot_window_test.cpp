// The update window, offscreen: its layout, the address fields, the '.' key, the remembered choices
// and what the update button does for each answer of the device.
#include "app/startup.h"
#include "common/local_time.h"
#include "common/sha256.h"
#include "tests/support/fake_platform.h"
#include "tests/support/temp_dir.h"
#include "tests/update/fake_update_platform.h"
#include "tests/update/real_configuration.h"
#include "tests/update/scripted_clock.h"
#include "update/boot_window.h"
#include "update/deployment_record.h"
#include "update/icmp_echo_client.h"
#include "update/system_process_runner.h"
#include "update/update_job_layout.h"
#include "update/updater_wait_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRect>
#include <QSize>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>

using namespace corvane;
namespace fs = std::filesystem;

namespace {

// A configurator folder after start-up with an active configuration and the update window.
struct Fixture {
    // Declared first, so it is destroyed last, after every member that was built from its path.
    testing::TempDir dir;
    AppState state;
    testing::FakePrompts prompts;
    testing::FakeEchoClient echo;
    testing::FakeProcessRunner processes;
    // Scripted time: tests read clock.time and clock.eventRounds, and a wait of many seconds
    // passes without real delay.
    testing::ScriptedClock clock;
    // Holds only pointers to the fakes above, set in the constructor; being declared after them,
    // it is destroyed before them.
    Platform platform;
    // Declared last, so the window is destroyed before every other member.
    std::unique_ptr<TFBoot> window;

    Fixture() {
        // startUp lays out the configurator folders inside the temporary folder. The Demo
        // project's bin folder is made before activation, so the images can be written into it.
        startUp(state, dir.path());
        fs::create_directories(state.ProjectsDir / "Demo" / "bin");
        state.activateProject("Demo");
        // Every file a full job names is written with placeholder content. Each test then starts
        // with all of them present and deletes the ones it needs missing.
        for (const fs::path& file : everyJobFile())
            std::ofstream(file) << "x";
        platform.prompts = &prompts;
        platform.echo = &echo;
        platform.processes = &processes;
        window = std::make_unique<TFBoot>(state.updateEnvironment(platform));
        // Building the controls now lets child() find them in tests that never show the window,
        // such as the language test.
        window->ensureControlsBuilt(); // the window makes them on its first showing
        // The window's wait clock becomes the scripted one. Its processEvents is wrapped so that
        // each round is counted in clock.eventRounds and Qt's event loop still runs, which keeps
        // modal notices and the fake updater's callbacks working during a wait.
        WaitClock scripted = clock.hooks();
        scripted.processEvents = [this] {
            ++clock.eventRounds;
            QCoreApplication::processEvents();
        };
        window->waitClock = scripted;
    }
    // Looks a control up by object name. A missing control aborts the whole run through qFatal, so
    // a renamed control fails loudly instead of as a null pointer.
    template <typename T> T* child(const char* name) const {
        T* found = window->findChild<T*>(name);
        if (!found) qFatal("no control %s", name);
        return found;
    }
    // The four address fields are E_IP1 to E_IP4, so i runs from 1, not 0.
    QLineEdit* field(int i) const { return child<QLineEdit>(qPrintable(QString("E_IP%1").arg(i))); }
    QStringList fields() const {
        QStringList texts;
        for (int i = 1; i <= 4; ++i)
            texts << field(i)->text();
        return texts;
    }
    // Sets the text directly, with no key events, so the window's '.' key handling plays no part.
    void type(const QStringList& texts) const {
        for (int i = 1; i <= 4; ++i)
            field(i)->setText(texts[i - 1]);
    }
    // QVERIFY inside a helper returns only from the helper, so a window that never became exposed
    // does not stop the calling test.
    void show() {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    // Tests check the results right after this call, so everything the button starts, updater and
    // message boxes included, has ended by the time click() returns.
    void update() { child<QPushButton>("Btn_Update")->click(); }
    // The job file is expected beside the updater, in AppDir.
    fs::path jobFile() const { return state.AppDir / "Ethernet_Update.xml"; }
    // The files a job of the first option names: firmware in MASTER, images in the bin folder.
    std::vector<fs::path> everyJobFile() const {
        // The order matters: tests refer to these by index. Indices 0 to 2 are the firmware files
        // in MASTER and 3 to 5 the images in bin.
        const fs::path bin = state.ProjectDir / "bin";
        return {state.MasterDir / kMainFirmwareFile, state.MasterDir / kWebFilesImageFile,
                state.MasterDir / kAuxFirmwareFile,  bin / kConfigImageFile,
                bin / kAuxSettingsImageFile,         bin / kAuxTablesImageFile};
    }
};

} // namespace

// QTest runs each private slot as one test; a slot ending in _data supplies the rows for the slot
// of the same name without it.
class BootWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void layoutNamesAndTexts();
    void languageChangeReappliesTheTexts();
    void fieldsFromLastAddress();
    void pointKeyJumpsToTheNextByte();
    void answeringDeviceWritesJobAndRunsUpdater();
    void noAnswerShowsTheMessageAndWritesNothing_data();
    void noAnswerShowsTheMessageAndWritesNothing();
    void choicesAreRememberedForTheRun();
    void unwritableJobIsReportedAndUpdaterNotStarted();
    void updaterRunningShowsTheWaitAndBlocksClosing();
    void waitNoticeShowsItsWholeTextInEveryLanguage_data();
    void waitNoticeShowsItsWholeTextInEveryLanguage();
    void missingUpdaterReturnsAtOnce();
    void aFailedUpdaterIsAnErrorWithItsReport_data();
    void aFailedUpdaterIsAnErrorWithItsReport();
    void aFailedStandInUpdaterIsReportedAsFailed();
    void missingFilesAreNamedAndNothingStarts_data();
    void missingFilesAreNamedAndNothingStarts();
    void imagesOfTwoBuildsAreNeverSent();
    void aBuildStoppedBetweenItsRenamesIsFinishedFirst();
    void anUpdaterStillRunningAtTheLimitIsTold();
    void cancelWritesNoJob();
    void jobNamesTheAddressThatAnswered();
    void everyStartedUpdaterAddsOneRecordEntry();
    void damagedRecordIsKeptAsideWithAMessage();
    void endToEndAgainstLoopback();
};

// Geometry is checked after showing. The four panels are stacked from y 0, each starting where the
// one above ends: 0+69=69, 69+49=118, 118+72=190, and 190+40=230, the window's height.
void BootWindowTest::layoutNamesAndTexts() {
    Fixture f;
    f.show();
    QCOMPARE(f.window->size(), QSize(449, 230));
    QCOMPARE(f.window->windowTitle(), QString("Update Device by Ethernet (UDP)"));
    const struct {
        const char* name;
        QRect geometry;
    } panels[] = {{"P_Title", {0, 0, 449, 69}},
                  {"P_IP_Address", {0, 69, 449, 49}},
                  {"P_Options", {0, 118, 449, 72}},
                  {"P_Button", {0, 190, 449, 40}}};
    for (const auto& p : panels)
        QCOMPARE(f.child<QWidget>(p.name)->geometry(), p.geometry);
    for (int i = 1; i <= 4; ++i) {
        QCOMPARE(f.field(i)->width(), 41);
        // Field i takes catalogue text 820+i as its tooltip, so fields 1 to 4 show texts 821 to
        // 824.
        QCOMPARE(f.field(i)->toolTip(), QString::fromStdString(f.state.Texts[820 + i]));
    }
    QCOMPARE(f.child<QComboBox>("CB_Update_Options")->width(), 382);
    QCOMPARE(f.child<QPushButton>("Btn_Cancel")->size(), QSize(110, 28));
    QCOMPARE(f.child<QPushButton>("Btn_Update")->size(), QSize(228, 28));
    QCOMPARE(f.child<QLabel>("L_SW_Code")->text(), QString("QS51207"));
    QCOMPARE(f.child<QLabel>("L_SW_Desc")->text(), QString("Update Device Using the Ethernet Port"));
    QCOMPARE(f.child<QLabel>("L_IP_Address")->text(), QString("Insert the IP Address of Device"));
    QCOMPARE(f.child<QLabel>("L_Update_Option")->text(), QString("Select Update Options"));
    auto* options = f.child<QComboBox>("CB_Update_Options");
    QCOMPARE(options->count(), 3);
    QCOMPARE(options->itemText(0), QString("Firmware + Configuration"));
    QCOMPARE(options->itemText(1), QString("Firmware"));
    QCOMPARE(options->itemText(2), QString("Configuration"));
    QCOMPARE(options->isEditable(), false);
    QCOMPARE(f.child<QCheckBox>("CB_Update_Option_Read_Back")->text(), QString("Read Back"));
    QCOMPARE(f.child<QPushButton>("Btn_Cancel")->text(), QString("Cancel"));
    QCOMPARE(f.child<QPushButton>("Btn_Update")->text(), QString("Execute Update Firmware"));
    QCOMPARE(f.child<QPushButton>("Btn_Update")->toolTip(), QString("Start the update of Device"));
    QVERIFY(f.field(1)->hasFocus());
}

// Another language refills the catalogue and the window takes its texts again; the list restarts at item 0.
void BootWindowTest::languageChangeReappliesTheTexts() {
    // The list is first set to item 2, so finding it back at item 0 afterwards shows that Set_Lang
    // refilled it. The catalogue is changed in place before Set_Lang is called.
    Fixture f;
    f.child<QComboBox>("CB_Update_Options")->setCurrentIndex(2);
    f.state.Texts.set(802, "Aggiorna dispositivo");
    f.state.Texts.set(815, "Firmware + Configurazione");
    f.state.Texts.set(837, "Errore!!! Controllare l'indirizzo IP");
    f.window->Set_Lang();
    QCOMPARE(f.window->windowTitle(), QString("Aggiorna dispositivo"));
    QCOMPARE(f.child<QComboBox>("CB_Update_Options")->itemText(0), QString("Firmware + Configurazione"));
    QCOMPARE(f.child<QComboBox>("CB_Update_Options")->count(), 3);
    QCOMPARE(f.child<QComboBox>("CB_Update_Options")->currentIndex(), 0);
    // A bad address makes the window show text 837. This shows that messages, not only control
    // labels, are read from the catalogue when they are used.
    f.echo.answer = {EchoClient::Outcome::BadAddress, "", ""};
    f.show();
    f.update();
    QCOMPARE(QString::fromStdString(f.prompts.lastText()), QString("Errore!!! Controllare l'indirizzo IP"));
}

void BootWindowTest::fieldsFromLastAddress() {
    Fixture f;
    const struct {
        std::string last;
        QStringList fields;
    } cases[] = {
        {"", {"0", "0", "0", "0"}},                    // first show: the design texts
        {" 192.168.0.10 ", {"192", "168", "0", "10"}}, // a valid address fills them
        {"192.168.2", {"192", "168", "0", "10"}},      // otherwise they keep their texts
        {"10.0.0.256", {"192", "168", "0", "10"}},
        {"10.1.2.3", {"10", "1", "2", "3"}},
    };
    for (const auto& c : cases) {
        f.state.LastIpAddress = c.last;
        f.show();
        QCOMPARE(f.fields(), c.fields);
        f.window->hide();
    }
}

void BootWindowTest::pointKeyJumpsToTheNextByte() {
    Fixture f;
    f.show();
    // In fields 1 to 3, '.' moves the focus to the next field and is not typed. In field 4, which
    // has no next field, it is swallowed and the focus stays.
    for (int i = 1; i <= 3; ++i) {
        f.field(i)->setFocus();
        QTest::keyClick(f.field(i), '.');
        QVERIFY(f.field(i + 1)->hasFocus());
        QVERIFY(!f.field(i)->text().contains('.'));
    }
    f.field(4)->setText("10");
    f.field(4)->setFocus();
    QTest::keyClick(f.field(4), '.');
    QVERIFY(f.field(4)->hasFocus());
    QCOMPARE(f.field(4)->text(), QString("10"));
    QTest::keyClick(f.field(4), '5');
    QCOMPARE(f.field(4)->text(), QString("105")); // other keys are typed as usual
}

void BootWindowTest::answeringDeviceWritesJobAndRunsUpdater() {
    Fixture f;
    f.show();
    f.type({"192", "168", "0", "010"});
    f.update();
    // Each update sends two echo requests, the first to the typed address.
    QCOMPARE(f.echo.targets.size(), size_t(2));
    QCOMPARE(QString::fromStdString(f.echo.targets[0]), QString("192.168.0.010"));
    QCOMPARE(f.window->ping_res, 1);
    QCOMPARE(QString::fromStdString(f.state.LastIpAddress), QString("192.168.0.010"));
    QCOMPARE(f.prompts.shown.size(), size_t(1));
    // The fake updater ends at once, so the time reported is 0 s.
    QCOMPARE(f.prompts.shown[0].text, std::string("The update program has ended after 0 s\nExit code: 0"));
    const std::string job = testing::readFile(f.jobFile());
    QVERIFY(job.find("<IP_Address_Dev>192.168.0.010</IP_Address_Dev>") != std::string::npos);
    QVERIFY(job.find((f.state.ProjectDir / "bin" / "bank.bin").string()) != std::string::npos);
    QCOMPARE(f.processes.started.size(), size_t(1));
    QCOMPARE(f.processes.started[0].program, (f.state.AppDir / "Ethernet_Update").string());
    // The updater is started from AppDir, with AppDir as its working folder.
    QCOMPARE(f.processes.started[0].workingDir, f.state.AppDir.string());
    QVERIFY(f.window->isVisible()); // the window stays open for another update
}

void BootWindowTest::noAnswerShowsTheMessageAndWritesNothing_data() {
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("pingRes");
    // pingRes is the value the window leaves in ping_res. It is 2 when the device gives no reply,
    // or a reply without data, and 0 for a bad address or a refused permission. kind is the type
    // of the one message shown.
    QTest::newRow("silent") << int(EchoClient::Outcome::NoReply) << ""
                            << "warning"
                            << "Device Not Found!" << 2;
    QTest::newRow("reply without data") << int(EchoClient::Outcome::Reply) << ""
                                        << "warning"
                                        << "Device Not Found!" << 2;
    QTest::newRow("unusable address") << int(EchoClient::Outcome::BadAddress) << ""
                                      << "error"
                                      << "Error!!! Check the Ip Address" << 0;
    QTest::newRow("not permitted") << int(EchoClient::Outcome::NotPermitted) << ""
                                   << "error"
                                   << "may not send echo requests; setcap cap_net_raw+ep" << 0;
}

void BootWindowTest::noAnswerShowsTheMessageAndWritesNothing() {
    QFETCH(int, outcome);
    QFETCH(QString, data);
    QFETCH(QString, kind);
    QFETCH(QString, message);
    QFETCH(int, pingRes);
    Fixture f;
    // The third member is the client's own error text; only the not-permitted row expects it
    // shown, and the other rows show catalogue texts.
    f.echo.answer = {EchoClient::Outcome(outcome), data.toStdString(),
                     "may not send echo requests; setcap cap_net_raw+ep"};
    f.show();
    f.type({"192", "168", "0", "10"});
    f.update();
    QCOMPARE(f.prompts.shown.size(), size_t(1));
    QCOMPARE(QString::fromStdString(f.prompts.shown[0].kind), kind);
    QCOMPARE(QString::fromStdString(f.prompts.shown[0].text), message);
    QCOMPARE(f.window->ping_res, pingRes);
    QVERIFY(!fs::exists(f.jobFile()));
    QVERIFY(f.processes.started.empty());
    // LastIpAddress still holds the value the fixture's start-up left in it, because an update
    // that got no answer must not store the typed address.
    QCOMPARE(QString::fromStdString(f.state.LastIpAddress), QString("192.168.2.205")); // unchanged
    QVERIFY(f.window->isVisible());
}

// The option, the read-back box and the address all survive hiding and showing the same window.
// With option 2 and read-back off, the job carries no '<Ope_Read_Back>1</Ope_Read_Back>' and does
// not name Sim51207.sim.
void BootWindowTest::choicesAreRememberedForTheRun() {
    Fixture f;
    f.show();
    QCOMPARE(f.child<QComboBox>("CB_Update_Options")->currentIndex(), 0);
    QVERIFY(f.child<QCheckBox>("CB_Update_Option_Read_Back")->isChecked());
    f.child<QComboBox>("CB_Update_Options")->setCurrentIndex(2);
    f.child<QCheckBox>("CB_Update_Option_Read_Back")->setChecked(false);
    f.type({"10", "0", "0", "7"});
    f.update();
    f.window->hide();

    f.show();
    QCOMPARE(f.child<QComboBox>("CB_Update_Options")->currentIndex(), 2);
    QVERIFY(!f.child<QCheckBox>("CB_Update_Option_Read_Back")->isChecked());
    QCOMPARE(f.fields(), (QStringList{"10", "0", "0", "7"}));
    const std::string job = testing::readFile(f.jobFile());
    QVERIFY(job.find("<Ope_Read_Back>1</Ope_Read_Back>") == std::string::npos);
    QVERIFY(job.find("Sim51207.sim") == std::string::npos);
}

void BootWindowTest::unwritableJobIsReportedAndUpdaterNotStarted() {
    Fixture f;
    // AppDir is changed after the window was built and the window sees the change. Writing
    // Ethernet_Update.xml into a folder that does not exist fails; the error names the file and no
    // updater is started.
    f.state.AppDir = f.dir / "missing-folder";
    f.show();
    f.update();
    QCOMPARE(f.prompts.shown.size(), size_t(1));
    QCOMPARE(QString::fromStdString(f.prompts.shown[0].kind), QString("error"));
    QVERIFY(f.prompts.shown[0].text.find("Ethernet_Update.xml") != std::string::npos);
    QVERIFY(f.processes.started.empty());
}

void BootWindowTest::updaterRunningShowsTheWaitAndBlocksClosing() {
    Fixture f;
    // The scripted clock turns 300 polls into 3 s. whilePolled runs while the updater is polled
    // and the UpdaterWait notice is the modal widget: it records the notice's two texts and tries
    // reject() on the window.
    f.processes.polls = 300; // three seconds of scripted time
    QString shownText;
    bool stayedOpen = true;
    f.processes.whilePolled = [&] {
        if (auto* notice = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            notice && notice->objectName() == "UpdaterWait") {
            shownText = notice->findChild<QLabel*>("L_SW_Desc")->text() + " | " +
                        notice->findChild<QLabel*>("L_Updater_Running")->text();
            f.window->reject(); // a close attempt meanwhile is refused
            stayedOpen = stayedOpen && f.window->isVisible();
        }
    };
    f.show();
    f.update();
    QCOMPARE(f.processes.started.size(), size_t(1));
    // The time waited, in seconds, against the limit.
    QCOMPARE(shownText, QString("The updater Ethernet_Update is running | 3 s of 150 s"));
    QVERIFY(stayedOpen);
    QCOMPARE(f.prompts.shown.size(), size_t(1)); // once it has ended, the window says so
    QCOMPARE(f.prompts.shown[0].kind, std::string("information"));
    QCOMPARE(f.prompts.shown[0].text, std::string("The update program has ended after 3 s\nExit code: 0"));
    // Once the update has returned, no notice is left modal, only the window itself at most.
    QVERIFY(QApplication::activeModalWidget() == nullptr ||
            QApplication::activeModalWidget() == f.window.get());
    // reject() now closes the window: the refusal lasts only while the updater runs.
    f.window->reject();
    QVERIFY(!f.window->isVisible()); // closes again once the updater has ended
}

void BootWindowTest::waitNoticeShowsItsWholeTextInEveryLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("waited");
    QTest::newRow("English") << "English"
                             << "12 s of 150 s";
    QTest::newRow("Italiano") << "Italiano"
                              << "12 s di 150 s";
}

// The notice has the title panel of every window, and each of its texts shows whole.
void BootWindowTest::waitNoticeShowsItsWholeTextInEveryLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, waited);
    Fixture f;
    std::string languageName = language.toStdString();
    // Loads the real language file from CORVANE_LANGUAGE_DIR. The expected texts differ only in
    // the word between the seconds waited and the limit: 'of' or 'di'.
    f.state.Texts.InitLanguage(CORVANE_LANGUAGE_DIR, languageName);
    UpdaterWaitDialog notice(f.state.dialogEnvironment(f.platform), f.window.get());
    notice.showWaited(std::chrono::seconds(12));
    QCOMPARE(notice.findChild<QLabel*>("L_SW_Code")->text(), QString::fromStdString(f.state.SoftwareCode));
    QCOMPARE(notice.findChild<QLabel*>("L_Updater_Running")->text(), waited);
    QVERIFY(notice.findChild<QLabel*>("L_Updater_Limit")->text().contains("150 s"));
    // Each label must be at least as wide as its size hint and lie wholly inside the notice, so no
    // text is cut off in either language.
    for (const char* name : {"L_SW_Code", "L_SW_Desc", "L_Updater_Running", "L_Updater_Limit"}) {
        const QLabel* label = notice.findChild<QLabel*>(name);
        QVERIFY2(label->width() >= label->sizeHint().width() && notice.rect().contains(label->geometry()),
                 name);
    }
}

void BootWindowTest::missingUpdaterReturnsAtOnce() {
    Fixture f;
    // canStart false: the job is still written, but the start fails. The scripted clock moves only
    // 20 ms, the two 10 ms echo rounds, which shows no wait for the updater took place, and no
    // deployments.xml record is made.
    f.processes.canStart = false;
    f.show();
    const auto before = f.clock.time;
    f.update();
    QVERIFY(fs::exists(f.jobFile()));
    QCOMPARE(f.prompts.shown.size(), size_t(1));
    QCOMPARE(f.prompts.shown[0].kind, std::string("error"));
    QCOMPARE(f.prompts.shown[0].text, "Error!!! The update program cannot be started: " +
                                          (f.state.AppDir / "Ethernet_Update").string());
    QCOMPARE(f.clock.time - before, std::chrono::milliseconds(20)); // only the 10-ms rounds of the two echoes
    QVERIFY(f.window->isVisible());
    QVERIFY(!fs::exists(f.state.ProjectDir / "deployments.xml")); // no updater ran: nothing to record
}

// Every file the job would name must be there before the device is asked: the missing ones are
// named, no echo is sent, no job written, no updater started.
void BootWindowTest::missingFilesAreNamedAndNothingStarts_data() {
    QTest::addColumn<int>("option");
    // removed lists the files deleted before the update; named lists those the error must list, in
    // everyJobFile() order. An empty named means the option does not use the deleted files, so the
    // updater starts. Example: option 2, configuration only, runs without firmware files 0 to 2.
    // Option 1, firmware, missing file 1, names it once.
    QTest::addColumn<QStringList>("removed"); // indices into everyJobFile()
    QTest::addColumn<QStringList>("named");
    QTest::newRow("no firmware, everything") << 0 << QStringList{"0", "1", "2"} << QStringList{"0", "1", "2"};
    QTest::newRow("no firmware, configuration") << 2 << QStringList{"0", "1", "2"} << QStringList{};
    QTest::newRow("no web files, firmware") << 1 << QStringList{"1"} << QStringList{"1"}; // named once
    QTest::newRow("no tables image, configuration") << 2 << QStringList{"5"} << QStringList{"5"};
    QTest::newRow("no images, firmware") << 1 << QStringList{"3", "4", "5"} << QStringList{};
}

void BootWindowTest::missingFilesAreNamedAndNothingStarts() {
    QFETCH(int, option);
    QFETCH(QStringList, removed);
    QFETCH(QStringList, named);
    Fixture f;
    const std::vector<fs::path> files = f.everyJobFile();
    for (const QString& i : removed)
        fs::remove(files[size_t(i.toInt())]);
    f.show();
    f.child<QComboBox>("CB_Update_Options")->setCurrentIndex(option);
    f.update();
    if (named.isEmpty()) {
        QCOMPARE(f.processes.started.size(), size_t(1));
        return;
    }
    QCOMPARE(f.prompts.shown.size(), size_t(1));
    QCOMPARE(f.prompts.shown[0].kind, std::string("error"));
    // The message is this header followed by each missing file's full path on its own line.
    std::string expected = "Error!!! Update not started, these files are missing:";
    for (const QString& i : named)
        expected += "\n" + files[size_t(i.toInt())].string();
    QCOMPARE(f.prompts.shown[0].text, expected);
    QVERIFY(f.echo.targets.empty());
    QVERIFY(!fs::exists(f.jobFile()));
    QVERIFY(f.processes.started.empty());
    QVERIFY(f.window->isVisible());
}

// bank.bin of one build beside bank_ESP32_1.bin of another (another device address): both processors would
// be flashed with different settings.
void BootWindowTest::imagesOfTwoBuildsAreNeverSent() {
    Fixture f;
    const fs::path bin = f.state.ProjectDir / "bin";
    // The configuration image is all zeros and the aux settings image has one byte set. Per the
    // comment above, this makes them images of two different builds, and the update is refused
    // before any echo or job.
    std::ofstream(bin / kConfigImageFile, std::ios::binary) << std::string(10496, '\0');
    std::string aux(2048, '\0');
    aux[0x28] = 10;
    std::ofstream(bin / kAuxSettingsImageFile, std::ios::binary) << aux;
    f.show();
    f.update();
    QCOMPARE(f.prompts.shown.size(), size_t(1));
    QCOMPARE(f.prompts.shown[0].kind, std::string("error"));
    const std::string& text = f.prompts.shown[0].text;
    QVERIFY2(text.starts_with("The configuration's images cannot be sent to the device:\nFile \"" +
                              bin.string() + "\": holds images of different builds"),
             text.c_str());
    QVERIFY(f.echo.targets.empty());
    QVERIFY(!fs::exists(f.jobFile()));
    QVERIFY(f.processes.started.empty());

    // Firmware alone sends no image, so the same mismatched images no longer block the update.
    f.child<QComboBox>("CB_Update_Options")->setCurrentIndex(kUpdateFirmware); // no image is sent
    f.update();
    QCOMPARE(f.processes.started.size(), size_t(1));
}

void BootWindowTest::aBuildStoppedBetweenItsRenamesIsFinishedFirst() {
    Fixture f;
    const fs::path journal = f.state.ProjectDir / "bin" / "images.journal";
    // A journal left in bin is finished and removed by the update before it goes on, and the
    // updater then starts as usual.
    std::ofstream(journal) << "corvane file set 1\n"; // every image renamed, the journal not yet removed
    f.show();
    f.update();
    QVERIFY(!fs::exists(journal));
    QCOMPARE(f.processes.started.size(), size_t(1));
}

void BootWindowTest::anUpdaterStillRunningAtTheLimitIsTold() {
    Fixture f;
    // 300 polls made 3 s, so one poll is 10 ms, and 20000 polls would be 200 s. The window stops
    // waiting at the 150 s limit, warns, and stays open.
    f.processes.polls = 20000; // longer than the 150 s of scripted time
    f.show();
    f.update();
    QCOMPARE(f.prompts.shown.size(), size_t(1));
    QCOMPARE(f.prompts.shown[0].kind, std::string("warning"));
    QCOMPARE(f.prompts.shown[0].text, std::string("The update program is still running after 150 s: the "
                                                  "configurator does not wait for it any longer"));
    QVERIFY(f.window->isVisible());
}

// Cancel rejects the dialog without any echo request or job.
void BootWindowTest::cancelWritesNoJob() {
    Fixture f;
    f.show();
    f.child<QPushButton>("Btn_Cancel")->click();
    QVERIFY(!f.window->isVisible());
    QCOMPARE(f.window->result(), int(QDialog::Rejected));
    QVERIFY(!fs::exists(f.jobFile()));
    QVERIFY(f.echo.targets.empty());
}

// Typing into the fields while the echo test runs does not change what the job and the settings get.
void BootWindowTest::jobNamesTheAddressThatAnswered() {
    Fixture f;
    f.show();
    f.type({"192", "168", "0", "10"});
    // This replaces the wrapped processEvents: every wait round types '99' into field 4. The job
    // and LastIpAddress must still carry the address that was read before the echo.
    f.window->waitClock.processEvents = [&] { f.field(4)->setText("99"); };
    f.update();
    QCOMPARE(QString::fromStdString(f.state.LastIpAddress), QString("192.168.0.10"));
    QVERIFY(testing::readFile(f.jobFile()).find("<IP_Address_Dev>192.168.0.10<") != std::string::npos);
}

// Each file as the updater was given it, by digest: a different content per file shows a mix-up.
void BootWindowTest::everyStartedUpdaterAddsOneRecordEntry() {
    Fixture f;
    // Each file gets content naming itself, so every digest differs and a file recorded under
    // another's name would not match.
    for (const fs::path& file : f.everyJobFile())
        std::ofstream(file, std::ios::trunc) << "content of " << file.filename().string();
    const auto moment = std::chrono::system_clock::from_time_t(1797180303);
    // A fixed wall clock makes each entry's date predictable.
    f.window->wallClock = [&] { return moment; };
    // 150 polls at 10 ms each make 1.5 s.
    f.processes.polls = 150; // 1.5 s of scripted time
    f.show();
    f.type({"10", "0", "0", "7"});
    f.update(); // firmware and configuration
    // Three updates run: a full one with read-back, one whose updater cannot start, and a
    // configuration-only one without read-back that outlives the limit. Only the two that started
    // add entries.
    f.processes.canStart = false;
    f.update(); // the updater does not start: no entry
    f.processes.canStart = true;
    f.processes.polls = 20000;
    f.child<QComboBox>("CB_Update_Options")->setCurrentIndex(2);
    f.child<QCheckBox>("CB_Update_Option_Read_Back")->setChecked(false);
    f.update(); // configuration, still running at the limit

    const std::vector<Deployment> record = readDeployments(f.state.ProjectDir);
    QCOMPARE(record.size(), size_t(2));
    const std::vector<fs::path> files = f.everyJobFile();
    const struct {
        int option;
        bool readBack;
        UpdaterEnd end;
        // The entries list their files in this order: firmware first, then the images, and for
        // option 2 only the images.
        std::vector<std::size_t> files; // indices into everyJobFile(), in record order
    } expected[] = {{0, true, UpdaterEnd::Ended, {0, 1, 2, 3, 4, 5}},
                    {2, false, UpdaterEnd::StillRunning, {3, 4, 5}}};
    for (std::size_t i = 0; i < record.size(); ++i) {
        const Deployment& entry = record[i];
        QCOMPARE(entry.date, localTimestamp(moment));
        QCOMPARE(entry.address, std::string("10.0.0.7"));
        QCOMPARE(entry.configuration, std::string("Demo"));
        QCOMPARE(entry.programVersion, std::string("1.300"));
        QCOMPARE(entry.option, expected[i].option);
        QCOMPARE(entry.readBack, expected[i].readBack);
        QCOMPARE(int(entry.end), int(expected[i].end));
        QCOMPARE(entry.files.size(), expected[i].files.size());
        for (std::size_t k = 0; k < entry.files.size(); ++k) {
            const fs::path& file = files[expected[i].files[k]];
            QCOMPARE(entry.files[k].name, file.filename().string());
            QVERIFY(entry.files[k].digest.has_value());
            QCOMPARE(entry.files[k].digest->sha256, sha256Hex(testing::readFile(file)));
            QCOMPARE(entry.files[k].digest->size, std::uint64_t(fs::file_size(file)));
        }
    }
    // ran is the scripted time waited: 150 polls make 1500 ms, and the long run stops at the
    // 150000 ms limit.
    QCOMPARE(record[0].ran, std::chrono::milliseconds(1500));
    QCOMPARE(record[1].ran, std::chrono::milliseconds(150000));
}

void BootWindowTest::damagedRecordIsKeptAsideWithAMessage() {
    Fixture f;
    const fs::path record = f.state.ProjectDir / "deployments.xml";
    // A cut-off deployments.xml: after the update it is kept as deployments.xml.bad byte for byte,
    // and a new record holding this update's one entry is started. Its warning comes second, after
    // the updater's result.
    std::ofstream(record) << "<Deployments><Deployment";
    f.show();
    f.update();
    QCOMPARE(f.prompts.shown.size(), size_t(2)); // how the updater ended, then the record
    QCOMPARE(f.prompts.shown[1].kind, std::string("warning"));
    QCOMPARE(f.prompts.shown[1].text, "The deployment record could not be read and is kept as " +
                                          record.string() + ".bad; a new record has been started");
    QCOMPARE(testing::readFile(record.string() + ".bad"), std::string("<Deployments><Deployment"));
    QCOMPARE(readDeployments(f.state.ProjectDir).size(), size_t(1));
}

// The updater's end as it was: its exit code, and the last lines of the report it wrote in this run (an older
// report tells nothing about this run); any exit code but 0, or none, is a failure.
void BootWindowTest::aFailedUpdaterIsAnErrorWithItsReport_data() {
    QTest::addColumn<int>("exitCode"); // -1: none (ended by a signal)
    QTest::addColumn<bool>("writesReport");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    const QString report = "\n\nLast lines of its report %1:\n"
                           "line 3\nline 4\nline 5\nline 6\nline 7\nline 8\nline 9\nline 10";
    QTest::newRow("failed, with its report")
        << 1 << true << "error"
        << "Error!!! The update program has failed after 0 s\nExit code: 1" + report;
    QTest::newRow("failed, an old report")
        << 3 << false << "error"
        << "Error!!! The update program has failed after 0 s\nExit code: 3";
    QTest::newRow("ended from outside") << -1 << false << "error"
                                        << "Error!!! The update program has failed after 0 s\nIt gave no "
                                           "exit code (it was ended from outside)";
    QTest::newRow("succeeded, with its report")
        << 0 << true << "information"
        << "The update program has ended after 0 s\nExit code: 0" + report;
}

void BootWindowTest::aFailedUpdaterIsAnErrorWithItsReport() {
    QFETCH(int, exitCode);
    QFETCH(bool, writesReport);
    QFETCH(QString, kind);
    QFETCH(QString, text);
    Fixture f;
    const fs::path report = f.state.AppDir / "Ethernet_Update.log";
    std::ofstream(report) << "an earlier run\n";
    // Dated an hour back, the earlier report counts as older than this run, so it is quoted only
    // when it is rewritten while the updater runs.
    fs::last_write_time(report, fs::file_time_type::clock::now() - std::chrono::hours(1));
    // A row's -1 becomes no exit code at all.
    f.processes.exitCode = exitCode < 0 ? std::nullopt : std::optional<int>(exitCode);
    f.processes.whilePolled = [&] {
        if (!writesReport) return;
        std::string lines;
        for (int line = 1; line <= 10; ++line)
            lines += "line " + std::to_string(line) + "\n";
        std::ofstream(report) << lines;
    };
    f.show();
    f.type({"192", "168", "0", "10"});
    f.update();
    QCOMPARE(f.prompts.shown.size(), size_t(1));
    QCOMPARE(QString::fromStdString(f.prompts.shown[0].kind), kind);
    if (writesReport) text = text.arg(QString::fromStdString(report.string()));
    QCOMPARE(QString::fromStdString(f.prompts.shown[0].text), text);
}

// The stand-in updater that cannot write its report beside itself exits with 1: the window says it failed.
void BootWindowTest::aFailedStandInUpdaterIsReportedAsFailed() {
    // The real process runner with the ETHERNET_UPDATE program. The window is rebuilt so its
    // environment takes the new runner. A folder named Ethernet_Update.log leaves no place for the
    // report, so the program exits with 1, and both the message and the first record entry carry
    // exit code 1.
    Fixture f;
    SystemProcessRunner processes;
    f.platform.processes = &processes;
    f.window = std::make_unique<TFBoot>(f.state.updateEnvironment(f.platform));
    testing::saveAndBuildConfiguration(f.state.ProjectDir);
    fs::copy_file(ETHERNET_UPDATE, f.state.AppDir / "Ethernet_Update");
    fs::create_directory(f.state.AppDir / "Ethernet_Update.log"); // no report can be written there
    f.show();
    f.type({"192", "168", "0", "10"});
    f.child<QComboBox>("CB_Update_Options")->setCurrentIndex(2);
    f.update();
    QCOMPARE(f.prompts.shown.size(), size_t(1));
    QCOMPARE(f.prompts.shown[0].kind, std::string("error"));
    QVERIFY2(f.prompts.lastText().ends_with("\nExit code: 1"), f.prompts.lastText().c_str());
    QCOMPARE(readDeployments(f.state.ProjectDir).at(0).exitCode, std::optional<int>(1));
}

// As a user would: a saved configuration with its images, the update window against this machine
// with the real echo client, the job written, the stand-in updater started and awaited.
void BootWindowTest::endToEndAgainstLoopback() {
    Fixture f;
    IcmpEchoClient echo;
    SystemProcessRunner processes;
    f.platform.echo = &echo;
    f.platform.processes = &processes;
    // Built without the fixture's scripted wait clock, so real time passes. The test is skipped
    // when the machine refuses this process's echo requests.
    f.window = std::make_unique<TFBoot>(f.state.updateEnvironment(f.platform)); // with the real clock
    testing::saveAndBuildConfiguration(f.state.ProjectDir);
    fs::copy_file(ETHERNET_UPDATE, f.state.AppDir / "Ethernet_Update");
    if (echo.echo("127.0.0.1", "127.0.0.1", std::chrono::milliseconds(400)).outcome ==
        EchoClient::Outcome::NotPermitted)
        QSKIP("this machine does not let the test send echo requests");

    f.show();
    f.type({"127", "0", "0", "1"});
    f.child<QComboBox>("CB_Update_Options")->setCurrentIndex(2);
    f.update();
    QCOMPARE(f.prompts.shown.size(), size_t(1));
    QVERIFY2(f.prompts.lastText().starts_with("The update program has ended after "),
             f.prompts.lastText().c_str());
    QCOMPARE(QString::fromStdString(f.state.LastIpAddress), QString("127.0.0.1"));
    const std::string log = testing::readFile(f.state.AppDir / "Ethernet_Update.log");
    QVERIFY2(log.find("device 127.0.0.1\n") != std::string::npos, log.c_str());
    // Two lines come before the three image lines of a configuration-only job, so the report holds
    // five line ends.
    QCOMPARE(std::count(log.begin(), log.end(), '\n'), 2 + 3);
    for (const char* line : {"bank.bin) at 0x66000: ready", "bank_ESP32_1.bin) at 0x9000: ready",
                             "bank_ESP32_2.bin) at 0x310000: ready"})
        QVERIFY2(log.find(line) != std::string::npos, log.c_str());
    QVERIFY(f.window->isVisible());
    const std::vector<Deployment> record = readDeployments(f.state.ProjectDir);
    QCOMPARE(record.size(), size_t(1));
    QCOMPARE(record[0].exitCode, std::optional<int>(0)); // the stand-in's exit code when every file is ready
}

// QTEST_MAIN writes a main function that creates the application and runs every test slot; the
// included moc file holds the Q_OBJECT code for the class declared in this file.
QTEST_MAIN(BootWindowTest)
#include "boot_window_test.moc"
