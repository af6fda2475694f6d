// Saves pictures of the update window into the folder given as argument: update_boot.png (as it opens with
// the last device address), and in English and Italiano update_wait_<language>.png (the notice while the
// updater runs), update_warnings_<language>.png (the question before images that carry warnings are sent)
// and update_failed_<language>.png (the box after an updater that failed).
#include "app/app_state.h"
#include "app/startup.h"
#include "common/qt_platform.h"
#include "common/table/row_rules.h"
#include "image/image_layout.h"
#include "tests/support/fake_platform.h"
#include "tests/support/temp_dir.h"
#include "tests/update/fake_update_platform.h"
#include "update/boot_window.h"
#include "update/update_job_layout.h"
#include "update/updater_wait_dialog.h"

#include "tests/support/picture_folder.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>

namespace {

using corvane::testing::PictureFolder;

// Saves the next message box as `name`, then closes it with its default button.
void saveNextBox(const PictureFolder& output, const QString& name, bool& saved) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, &output, name, &saved] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        poll->stop();
        poll->deleteLater();
        saved = output.save(*box, name) && saved;
        box->defaultButton() ? box->defaultButton()->click() : box->accept();
    });
    poll->start(20);
}

// The question Update Device UDP asks before images that carry two warnings are sent.
void warningBox(const PictureFolder& output, const corvane::TextCatalogue& texts, const QString& language,
                bool& saved) {
    const std::string text = corvane::formatRowMessage(texts[1564], 2) + "\n\n" +
                             "ParGen.xml: warning: " + texts[484] +
                             "\nDALI2_Access.xml: warning: " + corvane::formatRowMessage(texts[1560], 3);
    corvane::QtPrompts prompts;
    saveNextBox(output, "update_warnings_" + language, saved);
    prompts.confirmRisk(text, texts[1561], texts[1562]);
}

// The update window after a stand-in updater that failed with exit code 1 and wrote its report.
void failedUpdate(const PictureFolder& output, corvane::AppState& state, const QString& language,
                  bool& saved) {
    corvane::testing::FakeEchoClient echo;
    corvane::testing::FakeProcessRunner processes;
    corvane::QtPrompts prompts;
    corvane::Platform platform;
    platform.prompts = &prompts;
    platform.echo = &echo;
    platform.processes = &processes;
    processes.exitCode = 1;
    processes.whilePolled = [&] {
        std::ofstream(state.AppDir / "Ethernet_Update.log")
            << "Ethernet_Update: " << (state.AppDir / "Ethernet_Update.xml").string()
            << "\ndevice 192.168.0.10\n"
            << "Main operation 1 (" << (state.ProjectDir / "bin" / "bank.bin").string()
            << ") at 0x66000: no answer from the device\n";
    };
    corvane::TFBoot window(state.updateEnvironment(platform));
    window.show();
    window.findChild<QComboBox*>("CB_Update_Options")->setCurrentIndex(2);
    saveNextBox(output, "update_failed_" + language, saved);
    window.Btn_UpdateClick();
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const auto output = PictureFolder::fromArguments(argc, argv);
    if (!output) return 2;

    corvane::testing::FakePrompts prompts;
    corvane::Platform platform;
    platform.prompts = &prompts;
    corvane::AppState state;
    state.Texts.FillDefaultTexts();
    state.SoftwareCode = corvane::kSoftwareCode;
    state.LastIpAddress = "192.168.0.10";
    state.UpdateReadBack = true;

    corvane::TFBoot window(state.updateEnvironment(platform));
    window.show();
    bool saved = output->save(window, "update_boot");

    window.hide();

    corvane::testing::TempDir dir;
    corvane::AppState plant;
    corvane::startUp(plant, dir.path());
    std::filesystem::create_directories(plant.ProjectsDir / "Plant" / "bin");
    plant.activateProject("Plant");
    plant.LastIpAddress = "192.168.0.10";
    for (std::string_view image :
         {corvane::kConfigImageFile, corvane::kAuxSettingsImageFile, corvane::kAuxTablesImageFile})
        std::ofstream(plant.ProjectDir / "bin" / image) << "x";
    for (std::string language : {"English", "Italiano"}) {
        plant.Texts.InitLanguage(CORVANE_LANGUAGE_DIR, language);
        corvane::UpdaterWaitDialog notice(plant.dialogEnvironment(platform), nullptr);
        notice.showWaited(std::chrono::seconds(12));
        saved = output->save(notice, QString::fromStdString("update_wait_" + language)) && saved;
        warningBox(*output, plant.Texts, QString::fromStdString(language), saved);
        failedUpdate(*output, plant, QString::fromStdString(language), saved);
    }
    return saved ? 0 : 1;
}
