#pragma once
// The six buttons of the CAN and CANopen editors, whose captions and hints are consecutive catalogue texts
// in the order OK, Cancel, Delete Row, Insert Row, Copy Row, Paste Row.
#include "common/table/editor_declaration.h"

namespace corvane {

inline std::array<EditorButton, kRowButtonCount> numberedButtons(int firstCaption, int firstHint) {
    auto caption = [firstCaption](int k) { return catalogueText(firstCaption + k); };
    std::array<EditorButton, kRowButtonCount> buttons =
        standardButtons(caption(0), caption(1), caption(2), caption(3), caption(4), caption(5));
    for (std::size_t b = 0; b < kRowButtonCount; ++b) buttons[b].hint = catalogueText(firstHint + static_cast<int>(b));
    return buttons;
}

} // namespace corvane
