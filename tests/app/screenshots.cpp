// Saves pictures of the configurator's own windows, as a user sees them, into the folder given as
// argument: the main window without and with a configuration (and the keyboard's focus on a button), and
// with the notice that the images are older than the files in English and in Italian, the new and open
// dialogs, the About box. Runs on any Qt platform, offscreen included.
#include "app/about_window.h"
#include "app/new_configuration.h"
#include "app/new_project_window.h"
#include "app/open_conf_window.h"
#include "app/startup.h"
#include "app/window_set.h"
#include "image/image_builder.h"
#include "tests/support/fake_platform.h"
#include "tests/support/temp_dir.h"

#include "tests/support/picture_folder.h"

#include <QApplication>
#include <QDir>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <filesystem>

namespace {

// Shows the window (running its show handler, as the modal showing does) and saves its picture.
bool save(QWidget* window, const corvane::testing::PictureFolder& output, const QString& name) {
    window->show();
    const bool saved = output.save(*window, "app_" + name);
    window->hide();
    return saved;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const auto output = corvane::testing::PictureFolder::fromArguments(argc, argv);
    if (!output) return 2;

    corvane::testing::TempDir appDir;
    std::filesystem::copy(CORVANE_LANGUAGE_DIR, appDir / "LANGUAGE");
    corvane::testing::FakePrompts prompts;
    corvane::testing::FakeUrlOpener urls;
    corvane::Platform platform;
    platform.prompts = &prompts;
    platform.urls = &urls;
    corvane::AppState state;
    corvane::startUp(state, appDir.path());

    corvane::WindowSet windows(state, platform);
    corvane::TFCorvanoFirmWare& main = windows.main();
    bool ok = save(&main, *output, "main_window_no_configuration");
    for (const char* name : {"Hall North", "Plant A", "Warehouse"})
        corvane::createConfiguration(state, name);
    state.activateProject("Plant A");
    corvane::WriteImageFiles(corvane::BuildImages(state.Files, '.'), state.ProjectDir);
    main.Set_Lang();
    ok &= save(&main, *output, "main_window");
    // The keyboard's focus on Set Communication: its dotted frame.
    main.show();
    main.activateWindow();
    for (int round = 0; round < 100 && !main.isActiveWindow(); ++round)
        QApplication::processEvents();
    main.findChild<QWidget*>("Btn_Prm_Gen")->setFocus(Qt::TabFocusReason);
    ok &= save(&main, *output, "main_window_focus");
    // The communication settings saved after the last build.
    appDir.write("PROJECTS/Plant A/ParGen.xml", "<Par_Gen/>");
    std::filesystem::last_write_time(state.Files.path(corvane::ProjectFile::ParGen),
                                     std::filesystem::file_time_type::clock::now() + std::chrono::minutes(1));
    for (const char* language : {"English", "Italiano"}) {
        state.LanguageName = language;
        state.Texts.InitLanguage(state.LanguageDir, state.LanguageName);
        main.Set_Lang();
        ok &= save(&main, *output, QString("main_window_stale_images_") + language);
    }
    state.LanguageName = "English";
    state.Texts.InitLanguage(state.LanguageDir, state.LanguageName);
    main.Set_Lang();
    ok &= save(main.findChild<corvane::TFNew_Project*>(), *output, "new_configuration");
    ok &= save(main.findChild<corvane::TFOpenConf*>(), *output, "open_configuration");
    ok &= save(main.findChild<corvane::TFAbout*>(), *output, "about");
    // Duplicate, Rename and Delete under the list, in Italian too.
    state.LanguageName = "Italiano";
    state.Texts.InitLanguage(state.LanguageDir, state.LanguageName);
    main.findChild<corvane::TFOpenConf*>()->Set_Lang();
    ok &= save(main.findChild<corvane::TFOpenConf*>(), *output, "open_configuration_Italiano");
    return ok ? 0 : 1;
}
