#pragma once
// A configurator started in a fresh folder with the configuration "Plant" active, its windows created, and
// scripted prompts and file dialogs: for tests that reach a window through the main window's buttons.
#include "app/main_window.h"
#include "app/startup.h"
#include "app/window_set.h"
#include "tests/support/fake_platform.h"
#include "tests/support/modal_watch.h"
#include "tests/support/temp_dir.h"

#include <QPushButton>

#include <memory>

namespace corvane::testing {

class ConfigurationWindows {
  public:
    ConfigurationWindows() {
        platform.prompts = &prompts;
        platform.files = &files;
        dir.write("Corvane.xml",
                  "<Conf_Settings><lastproj><projectname>Plant</projectname></lastproj></Conf_Settings>");
        std::filesystem::create_directories(project());
        state = std::make_unique<AppState>();
        startUp(*state, dir.path());
        windows = std::make_unique<WindowSet>(*state, platform);
    }

    std::filesystem::path project() const { return dir / "PROJECTS" / "Plant"; }
    std::filesystem::path file(ProjectFile file) const { return state->Files.path(file); }
    TFCorvanoFirmWare& main() { return windows->main(); }

    // Clicks a button of the main window; `act` drives each modal window it opens (default: Cancel).
    // Returns the class names of the windows that opened.
    QStringList press(const char* button, std::function<void(QDialog*)> act = {}) {
        ModalWatch watch(std::move(act));
        main().findChild<QPushButton*>(button)->click();
        return watch.opened;
    }

    TempDir dir;
    FakePrompts prompts;
    FakeFileDialogs files;
    Platform platform;
    std::unique_ptr<AppState> state;
    std::unique_ptr<WindowSet> windows;
};

} // namespace corvane::testing
