#pragma once
// Every window of the configurator after the main window, one row each, in the fixed creation order: its
// object name, how it is made, the main-window button that opens it and what that button runs, and its
// place in the order in which a language change re-applies the texts.
#include "app/app_state.h"
#include "common/platform.h"

#include <span>

class QWidget;

namespace corvane {

class CorvaneDialog;
class TFCorvanoFirmWare;

struct WindowRow {
    const char* objectName;
    CorvaneDialog* (*make)(AppState& state, Platform& platform, QWidget* parent);
    // The main-window button that opens the window; none for a window opened by another window.
    const char* button = nullptr;
    // What the button runs; none: the window opens modally, which needs an active configuration.
    void (TFCorvanoFirmWare::*action)() = nullptr;
    // The button works without an active configuration.
    bool withoutProject = false;
    // Place in the order of a language change (lower first); windows without texts of their own take none.
    int languageOrder = -1;
};

std::span<const WindowRow> windowRegistry();

// Buttons of the main window that open no window of their own: name and what they run.
struct ButtonAction {
    const char* button;
    void (TFCorvanoFirmWare::*action)();
    bool withoutProject = false;
};
std::span<const ButtonAction> windowlessButtons();

} // namespace corvane
