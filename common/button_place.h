#pragma once
// A button of the main window: object name, place and size in its client area, catalogue texts, shown or
// hidden. The main window lays out its own buttons and those the editors declare with it.
namespace corvane {

inline constexpr int kNoText = -1;

struct ButtonPlace {
    const char* name = nullptr; // none: no button
    int left = 0, top = 0, width = 0, height = 0;
    int captionText = kNoText; // catalogue index
    int hintText = kNoText;
    bool visible = false;
};

// The buttons of the sibling models' windows, hidden in this product, all lie beside Set Communication.
constexpr ButtonPlace hiddenMainButton(const char* name, int captionText = kNoText, int hintText = kNoText) {
    return {name, 258, 156, 170, 36, captionText, hintText, false};
}

} // namespace corvane
