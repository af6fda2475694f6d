#pragma once
// What every table shares with the rest of the program: the user's two table options and the one copy of a
// table row, which a row copied in one window can be pasted from in another.
#include <string>
#include <vector>

namespace corvane {

struct TableOptions {
    bool EnableJumpFieldTables = false; // Enter moves to the next cell
    bool DoubleClickAutoSize = false;   // a double click on a header cell fits the column
};

struct SharedRowClipboard {
    std::vector<std::string> RowClipboard; // the cells of the last copied row, column 1 first
    std::vector<bool> RowClipboardChecks;  // per cell: it was a check box (set only by the check-box family)
};

} // namespace corvane
