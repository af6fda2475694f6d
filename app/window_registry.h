#pragma once
// Every window of the configurator after the main window, one row each, in the fixed creation order: the
// window (a table editor's declaration, which names it and its main-window button, or the name and button of
// another window), how it is made, what its button runs, and its place in the order in which a language
// change re-applies the texts.
#include "app/app_state.h"
#include "common/button_place.h"
#include "common/platform.h"
#include "common/table/editor_declaration.h"

#include <span>
#include <vector>

class QWidget;

namespace corvane {

class CorvaneDialog;
class TFCorvanoFirmWare;

struct WindowRow {
    // A table editor: its declaration.
    const EditorDeclaration* editor = nullptr;
    // Another window: its object name and the main-window button that opens it (none for a window opened by
    // another window).
    const char* objectName = nullptr;
    const char* button = nullptr;
    CorvaneDialog* (*make)(const WindowRow& row, AppState& state, Platform& platform,
                           QWidget* parent) = nullptr;
    // What the button runs; none: the window opens modally, which needs an active configuration.
    void (TFCorvanoFirmWare::*action)() = nullptr;
    // The button works without an active configuration.
    bool withoutProject = false;
    // Place in the order of a language change (lower first); windows without texts of their own take none.
    int languageOrder = -1;

    const char* name() const { return editor ? editor->objectName : objectName; }
    const char* buttonName() const { return editor ? editor->mainButton.name : button; }
};

std::span<const WindowRow> windowRegistry();

// Buttons of the main window that open no window of their own: name and what they run.
struct ButtonAction {
    const char* button;
    void (TFCorvanoFirmWare::*action)();
    bool withoutProject = false;
};
std::span<const ButtonAction> windowlessButtons();

// The main window's step buttons, those of its layout and those the editors declare, in reading order (top to
// bottom, then left to right): the order they are made in, which Tab follows.
std::vector<ButtonPlace> stepButtons();

} // namespace corvane
