#pragma once
// "Export to spreadsheet…" (Ctrl+Shift+E) and "Import from spreadsheet…" (Ctrl+Shift+I) in the right-click
// menu of every table of an editor window. Export: the choices, a save dialog in the configuration folder
// proposing `<file stem>-<table>.csv`, the question before replacing a file. Import: an open dialog, the
// preview, and its Apply as one step of the window's history.
#include "common/table/table_editor_window.h"

namespace corvane {

void addSpreadsheetCommands(TableEditorWindow& window);

// The two commands' actions, for a table of the window.
void exportTableToSpreadsheet(TableEditorWindow& window, int table);
void importTableFromSpreadsheet(TableEditorWindow& window, int table);

// The name an export proposes: the file's stem, then the table's English caption (its grid's name without
// one), characters a file name should not hold as '_'.
std::string proposedSpreadsheetName(const TableDocument& document, int table, const TextSource& english);

} // namespace corvane
