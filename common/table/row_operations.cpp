/*
 * Carries out the row commands on a TableGrid, leaving row 0 and column 0 alone. Pastes first pass
 * mayPaste, which may show a message or ask before overwriting, and then write the clipboard
 * entries by position. Delete and insert shift each row between the given row and the last one by
 * one place and then empty the row left free; the check-box family also moves the read-only marks.
 */
#include "common/table/row_operations.h"

#include "common/text_util.h"

namespace corvane {

namespace {

// Row 0 and rows from RowCount on are refused, so each command does nothing for them and a paste
// returns false.
bool isDataRow(const TableGrid& grid, int row) {
    return row >= 1 && row < grid.RowCount();
}

// Checks shared by both pastes: something was copied here, the column counts match, and the user
// agrees to overwrite a row in use. Shows the message of the first failing check.
bool mayPaste(bool copied, std::size_t columns, bool rowUsed, const PasteContext& context) {
    // The checks run in this order, so a never-filled clipboard reports nothing copied rather than
    // a mismatch, and only a fitting paste asks to overwrite.
    if (!copied) {
        context.prompts.error(context.texts[kNothingCopiedText]);
        return false;
    }
    if (columns != context.clipboard.RowClipboard.size()) {
        context.prompts.error(context.texts[kCopyMismatchText]);
        return false;
    }
    // Declining the question returns false and leaves the row unchanged.
    return !rowUsed || context.prompts.confirm(context.texts[kRowAlreadyUsedText]);
}

void copyCell(TableGrid& grid, int toRow, int fromRow, int col, bool withMark) {
    grid.setText(toRow, col, grid.text(fromRow, col));
    if (withMark) grid.setReadOnly(toRow, col, grid.readOnly(fromRow, col));
}

// Empties a row the way the check-box family does: boxes unticked except column 1 when tickFirst.
void emptyCheckRow(TableGrid& grid, int row, bool tickFirst, bool readOnly) {
    // The read-only flag goes to every cell: delete locks the freed last row, and insert leaves
    // the new row editable.
    for (int col = 1; col < grid.ColCount(); ++col) {
        if (isCheck(grid.column(col)))
            grid.setChecked(row, col, col == 1 && tickFirst);
        else
            grid.setText(row, col, "");
        grid.setReadOnly(row, col, readOnly);
    }
}

void moveRowsUp(TableGrid& grid, int row, bool withMarks) {
    // Each row from `row` to the second last takes the one below it; with RowCount 5, deleting row
    // 2 copies 3 into 2 and 4 into 3, leaving row 4 for the caller to empty.
    for (int r = row; r < grid.RowCount() - 1; ++r)
        for (int col = 1; col < grid.ColCount(); ++col)
            copyCell(grid, r, r + 1, col, withMarks);
}

void moveRowsDown(TableGrid& grid, int row, bool withMarks) {
    // Runs bottom up so each row is copied before it is overwritten, and the last row's old
    // content is dropped; inserting at 2 with RowCount 5 copies 3 into 4, then 2 into 3.
    for (int r = grid.RowCount() - 2; r >= row; --r)
        for (int col = 1; col < grid.ColCount(); ++col)
            copyCell(grid, r + 1, r, col, withMarks);
}

} // namespace

void Grid_CopyRow(const TableGrid& grid, int row, SharedRowClipboard& clipboard) {
    if (!isDataRow(grid, row)) return;
    // The clipboard is cleared only after the row passes the check; entries follow the visible
    // columns' order.
    clipboard.RowClipboard.clear();
    for (int col : grid.visibleDataColumns())
        clipboard.RowClipboard.push_back(grid.text(row, col));
}

bool Grid_PasteRow(TableGrid& grid, int row, bool copied, const PasteContext& context) {
    if (!isDataRow(grid, row)) return false;
    std::vector<int> columns = grid.visibleDataColumns();
    bool used = false;
    for (int col : columns)
        used = used || (!isCheck(grid.column(col)) && !trim(grid.text(row, col)).empty());
    if (!mayPaste(copied, columns.size(), used, context)) return false;
    for (std::size_t k = 0; k < columns.size(); ++k)
        grid.setText(row, columns[k], context.clipboard.RowClipboard[k]);
    return true;
}

void Grid_DelRow(TableGrid& grid, int row) {
    if (!isDataRow(grid, row)) return;
    moveRowsUp(grid, row, false);
    for (int col = 1; col < grid.ColCount(); ++col)
        grid.setText(grid.RowCount() - 1, col, "");
}

void Grid_InsRow(TableGrid& grid, int row, bool tickFirst) {
    if (!isDataRow(grid, row)) return;
    moveRowsDown(grid, row, false);
    for (int col = 1; col < grid.ColCount(); ++col)
        grid.setText(row, col, col == 1 && tickFirst ? "Y" : "");
}

void CheckGrid_CopyRow(const TableGrid& grid, int row, SharedRowClipboard& clipboard) {
    if (!isDataRow(grid, row)) return;
    clipboard.RowClipboard.clear();
    clipboard.RowClipboardChecks.clear();
    // Hidden columns are copied too; a check cell is stored as "Y" or "N" with its flag set.
    for (int col = 1; col < grid.ColCount(); ++col) {
        bool check = isCheck(grid.column(col));
        clipboard.RowClipboardChecks.push_back(check);
        clipboard.RowClipboard.push_back(check ? (grid.checked(row, col) ? "Y" : "N") : grid.text(row, col));
    }
}

bool CheckGrid_PasteRow(TableGrid& grid, int row, bool copied, const PasteContext& context) {
    if (!isDataRow(grid, row)) return false;
    bool used = false;
    for (int col = 1; col < grid.ColCount(); ++col)
        used = used || (!isCheck(grid.column(col)) && !grid.text(row, col).empty());
    if (!mayPaste(copied, static_cast<std::size_t>(grid.ColCount() - 1), used, context)) return false;
    const SharedRowClipboard& clipboard = context.clipboard;
    for (int col = 1; col < grid.ColCount(); ++col) {
        auto k = static_cast<std::size_t>(col - 1);
        // A clipboard filled by a plain copy has no check flags: its entries are pasted as texts.
        bool checkEntry = k < clipboard.RowClipboardChecks.size() && clipboard.RowClipboardChecks[k];
        if (checkEntry)
            grid.setChecked(row, col, clipboard.RowClipboard[k] == "Y");
        else
            grid.setText(row, col, clipboard.RowClipboard[k]);
    }
    return true;
}

void CheckGrid_DelRow(TableGrid& grid, int row, bool tickFirst) {
    if (!isDataRow(grid, row)) return;
    moveRowsUp(grid, row, true);
    emptyCheckRow(grid, grid.RowCount() - 1, tickFirst, true);
}

void CheckGrid_InsRow(TableGrid& grid, int row, bool tickFirst) {
    if (!isDataRow(grid, row)) return;
    moveRowsDown(grid, row, true);
    emptyCheckRow(grid, row, tickFirst, false);
}

} // namespace corvane
