#pragma once
// A table editor window declared as data: its object name, the main-window button that opens it, caption and
// description texts, client size, the files it edits, its pages with their tables and the page it opens on,
// its buttons and their texts. The generic editor window builds itself from this; a window's own behaviour
// beyond it lives in a few hooks of a class of its own.
#include "common/button_place.h"
#include "common/table/table_spec.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace corvane {

// A text shown by the window: catalogue text `index`, or a fixed text where the window is not translated.
struct EditorText {
    int index = -1;
    const char* fixed = "";
};
inline EditorText catalogueText(int index) {
    return {index, ""};
}
inline EditorText fixedText(const char* text) {
    return {-1, text};
}

// A button of the bottom bar: object name, place (slot 0 is the left one), caption and hint.
struct EditorButton {
    const char* name = "";
    int slot = 0;
    EditorText caption{};
    EditorText hint{};
};

// The six buttons every table editor has, in this order in `EditorDeclaration::buttons`.
enum EditorButtonRole {
    OkButton,
    CancelButton,
    DeleteRowButton,
    InsertRowButton,
    CopyRowButton,
    PasteRowButton
};
inline constexpr std::size_t kRowButtonCount = 6;

// One page: the table it shows and what it offers. An editor of one page shows its table without tabs.
struct EditorPage {
    const char* pageName = nullptr; // object name of the page; unused without tabs
    EditorText caption{};
    int table = 0;                // the editor's tables counted across its files, in file order
    bool rowCommands = true;      // Delete, Insert, Copy and Paste Row act on this page's table
    bool sharedBehaviours = true; // row-number click selects the row; Enter and header double click options
    std::vector<std::string> buttons{}; // extra buttons shown only on this page
};

struct EditorDeclaration {
    const char* objectName = ""; // the window's name (TFKNXAccess), by which it is found
    // The main-window button that opens the editor; none when no button of the main window does.
    ButtonPlace mainButton{};
    EditorText caption{};     // the window's title
    EditorText description{}; // the subtitle under the product code
    int clientWidth = 0;
    int clientHeight = 0;
    bool resizable = false;                       // otherwise of fixed size
    const char* pageControlName = "PageControl1"; // with more than one page
    std::vector<TableFileDeclaration> files{};    // the files it edits, their tables counted in this order
    std::vector<EditorPage> pages{};
    // The page every opening shows first; none: the page shown last stays.
    std::optional<int> firstPage{};
    std::array<EditorButton, kRowButtonCount> buttons{};
    std::vector<EditorButton> extraButtons{};
    // Asked before Delete Row, followed by the row number (or with "%d" standing for it).
    EditorText deleteQuestion{};
    // A copy in one table forgets a copy made in another table of the window.
    bool copyClearsOtherTables = true;
    // Tables whose copy flag outlives the showing (a later showing may still paste it).
    std::vector<int> copyKeptAcrossShowings{};
};

// The six buttons as most editors lay them out: OK, Cancel, Delete, Insert, Copy and Paste Row in slots 0
// to 5.
std::array<EditorButton, kRowButtonCount> standardButtons(EditorText ok, EditorText cancel,
                                                          EditorText deleteRow, EditorText insertRow,
                                                          EditorText copyRow, EditorText pasteRow);
// The same with the six captions consecutive in the catalogue from `firstCaption`, and their hints from
// `firstHint` (none when -1).
std::array<EditorButton, kRowButtonCount> consecutiveButtons(int firstCaption, int firstHint = -1);

} // namespace corvane
