/*
 * Creates the main window, then one window for each registry row in registry order, each with the
 * main window as its parent. Each window is attached by its name and added to the creation order.
 * Finally the options window is linked to the main window's language change.
 */
#include "app/window_set.h"

#include "app/soft_options_window.h"
#include "app/window_registry.h"

namespace corvane {

WindowSet::WindowSet(AppState& state, Platform& platform)
    : main_(std::make_unique<TFCorvanoFirmWare>(state, platform)) {
    order_.push_back(main_.get());
    for (const WindowRow& row : windowRegistry()) {
        CorvaneDialog* window = row.make(row, state, platform, main_.get());
        main_->attachWindow(row.name(), window);
        order_.push_back(window);
    }
    // If no options window is attached under this name, no link is made, and a language pick
    // re-applies only that window's own texts.
    if (auto* options = main_->window<TFSoftOptions>("TFSoftOptions"))
        options->setChangeLanguage([main = main_.get()] { main->Change_Language(); });
}

WindowSet::~WindowSet() = default;

} // namespace corvane
