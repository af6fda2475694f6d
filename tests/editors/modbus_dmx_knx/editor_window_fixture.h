#pragma once
// The configurator started on a configuration "Plant A", with scripted prompts: the editors are reached as a
// user reaches them, through the main window's buttons, and their files lie in the configuration's folder.
#include "app/main_window.h"
#include "app/startup.h"
#include "app/window_set.h"
#include "common/table/table_model.h"
#include "common/table/table_view.h"
#include "tests/support/fake_platform.h"
#include "tests/support/modal_watch.h"
#include "tests/support/temp_dir.h"

#include <QPushButton>
#include <QTabWidget>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

namespace corvane::testing {

struct EditorWindowFixture {
    EditorWindowFixture() {
        platform.prompts = &prompts;
        dir.write("Corvane.xml",
                  "<Conf_Settings><lastproj><projectname>Plant A</projectname></lastproj></Conf_Settings>");
        std::filesystem::create_directories(dir / "PROJECTS" / "Plant A");
        startUp(state, dir.path());
        windows = std::make_unique<WindowSet>(state, platform);
    }

    std::filesystem::path file(ProjectFile name) const { return state.Files.path(name); }
    void write(ProjectFile name, const std::string& content) const {
        std::ofstream(file(name), std::ios::binary) << content;
    }

    // Presses a main-window button; `act` runs on the window it opens, which is then closed if still open (a
    // failed comparison leaves `act` early). Returns the windows opened.
    QStringList press(const char* button, std::function<void(QDialog*)> act) {
        ModalWatch watch([&act](QDialog* dialog) {
            if (act) act(dialog);
            if (dialog->isVisible()) dialog->reject();
        });
        windows->main().findChild<QPushButton*>(button)->click();
        return watch.opened;
    }

    TempDir dir;
    FakePrompts prompts;
    Platform platform;
    AppState state;
    std::unique_ptr<WindowSet> windows;
};

inline TableView* tableOf(QWidget* window, const char* name) {
    return window->findChild<TableView*>(name);
}
inline TableGrid& gridOf(QWidget* window, const char* name) {
    return tableOf(window, name)->tableModel()->grid();
}
inline void click(QWidget* window, const char* button) {
    window->findChild<QPushButton*>(button)->click();
}

} // namespace corvane::testing
