// The whole road of one update as a user takes it, offscreen: a new configuration, its settings and
// DALI tables saved through their windows, Update Device UDP, the update window against this
// machine, the job written and the stand-in updater started and awaited; and the same road with an
// empty MASTER folder, where a firmware update stops before the device is asked.
#include "app/startup.h"
#include "app/window_set.h"
#include "tests/support/fake_platform.h"
#include "tests/support/temp_dir.h"
#include "update/icmp_echo_client.h"
#include "update/system_process_runner.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>

using namespace corvane;
namespace fs = std::filesystem;

namespace {

// Presses a main-window button and lets `act` work the modal window it opens; any other modal
// window (such as the updater's waiting notice) is left alone.
// True when the window opened.
bool pressAndWork(QWidget& main, const char* button, const QString& window,
                  const std::function<void(QDialog*)>& act) {
    QTimer timer;
    bool done = false;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (done || !dialog || dialog->objectName() != window) return;
        done = true;
        act(dialog);
        if (dialog->isVisible()) dialog->reject();
    });
    timer.start(5);
    main.findChild<QPushButton*>(button)->click();
    return done;
}

void click(QDialog* dialog, const char* name) {
    dialog->findChild<QPushButton*>(name)->click();
}

// A configurator beside the stand-in updater, with an empty MASTER folder, and a new configuration
// whose settings and DALI tables were saved through their windows.
struct Configurator {
    testing::TempDir app;
    testing::FakePrompts prompts;
    testing::FakeRegionalSettings regional;
    IcmpEchoClient echo;
    SystemProcessRunner processes;
    Platform platform;
    AppState state;
    std::unique_ptr<WindowSet> windows;

    Configurator() {
        fs::copy_file(ETHERNET_UPDATE, app / "Ethernet_Update");
        platform.prompts = &prompts;
        platform.echo = &echo;
        platform.processes = &processes;
        platform.regional = &regional;
        startUp(state, app.path());
        windows = std::make_unique<WindowSet>(state, platform);
    }
    QWidget& main() { return windows->main(); }

    void newSavedConfiguration() {
        QVERIFY(pressAndWork(main(), "Btn_New", "TFNew_Project", [](QDialog* dialog) {
            QTest::keyClicks(dialog->findChild<QLineEdit*>("E_New_Proj"), "Hall");
            QTest::keyClick(dialog->findChild<QLineEdit*>("E_New_Proj"), Qt::Key_Return);
        }));
        QCOMPARE(QString::fromStdString(state.ProjectName), QString("Hall"));
        QVERIFY(pressAndWork(main(), "Btn_Prm_Gen", "TFParGen",
                             [](QDialog* dialog) { click(dialog, "Btn_OK"); }));
        QVERIFY(pressAndWork(main(), "Btn_DALI_Access", "TFDALI_Access",
                             [](QDialog* dialog) { click(dialog, "Btn_OK"); }));
        QVERIFY(fs::exists(state.Files.path(ProjectFile::ParGen)));
        QVERIFY(fs::exists(state.Files.path(ProjectFile::DaliAccess)));
    }

    // Update Device UDP, then the update window against this machine with the option given.
    bool updateLoopback(int option) {
        return pressAndWork(main(), "Btn_CreateBin", "TFBoot", [option](QDialog* boot) {
            const char* bytes[] = {"127", "0", "0", "1"};
            for (int i = 0; i < 4; ++i)
                boot->findChild<QLineEdit*>(QString("E_IP%1").arg(i + 1))->setText(bytes[i]);
            boot->findChild<QComboBox*>("CB_Update_Options")->setCurrentIndex(option);
            click(boot, "Btn_Update");
            QVERIFY(boot->isVisible()); // stays open for another update
            click(boot, "Btn_Cancel");
        });
    }
};

bool echoPermitted() {
    IcmpEchoClient echo;
    return echo.echo("127.0.0.1", "127.0.0.1", std::chrono::milliseconds(400)).outcome !=
           EchoClient::Outcome::NotPermitted;
}

} // namespace

class UpdateEndToEndTest : public QObject {
    Q_OBJECT
  private slots:
    void configurationToStandInUpdater();
    void anEmptyMasterStopsAFirmwareUpdate();
};

void UpdateEndToEndTest::configurationToStandInUpdater() {
    if (!echoPermitted()) QSKIP("this machine does not let the test send echo requests");
    Configurator c;
    c.newSavedConfiguration();
    if (QTest::currentTestFailed()) return;

    QVERIFY(c.updateLoopback(2)); // Configuration: the images only
    QCOMPARE(c.prompts.shown.size(), size_t(1));
    QCOMPARE(c.prompts.shown[0].kind, std::string("information"));
    QVERIFY2(c.prompts.lastText().starts_with("The update program has ended after "),
             c.prompts.lastText().c_str());
    QCOMPARE(QString::fromStdString(c.state.LastIpAddress), QString("127.0.0.1"));

    const std::string job = testing::readFile(c.app / "Ethernet_Update.xml");
    QVERIFY(job.find("<IP_Address_Dev>127.0.0.1</IP_Address_Dev>") != std::string::npos);
    const std::string log = testing::readFile(c.app / "Ethernet_Update.log");
    QCOMPARE(std::count(log.begin(), log.end(), '\n'), 2 + 3);
    const fs::path bin = c.state.ProjectDir / "bin";
    for (const auto& [file, address] :
         {std::pair{"bank.bin", "0x66000"}, std::pair{"bank_ESP32_1.bin", "0x9000"},
          std::pair{"bank_ESP32_2.bin", "0x310000"}}) {
        const std::string line = "(" + (bin / file).string() + ") at " + address + ": ready\n";
        QVERIFY2(log.find(line) != std::string::npos, log.c_str());
    }
}

// The firmware files lie in MASTER; without them a firmware update is refused before the device is
// asked, naming every missing file, and the updater never starts.
void UpdateEndToEndTest::anEmptyMasterStopsAFirmwareUpdate() {
    Configurator c;
    c.newSavedConfiguration();
    if (QTest::currentTestFailed()) return;
    QVERIFY(fs::is_empty(c.state.MasterDir));

    QVERIFY(c.updateLoopback(0)); // Firmware + Configuration
    QCOMPARE(c.prompts.shown.size(), size_t(1));
    QCOMPARE(c.prompts.shown[0].kind, std::string("error"));
    const std::string& message = c.prompts.shown[0].text;
    QVERIFY2(message.starts_with("Error!!! Update not started, these files are missing:"), message.c_str());
    for (const char* file : {"Sim51207.sim", "web_files_dali.bin", "Sim51207_ESP32.sim"})
        QVERIFY2(message.find((c.state.MasterDir / file).string()) != std::string::npos, message.c_str());
    QVERIFY2(message.find("bank.bin") == std::string::npos, message.c_str()); // the images were built
    QVERIFY(!fs::exists(c.app / "Ethernet_Update.xml"));
    QVERIFY(!fs::exists(c.app / "Ethernet_Update.log"));
    QCOMPARE(c.state.LastIpAddress, std::string("192.168.2.205")); // nothing remembered
}

QTEST_MAIN(UpdateEndToEndTest)
#include "update_end_to_end_test.moc"
