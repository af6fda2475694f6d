#pragma once
// Cells to and from a spreadsheet: the selected cells as tab-separated text, such text pasted at a cell, and
// the selected cells emptied. Only cells the user may edit change; a list takes the entry a value stands for
// (in any letter case, a bare number for its "n - …" entry) and without free text only its entries, a check
// box only "Y" or "N".
#include "common/table/table_grid.h"
#include "common/table/table_navigation.h"

#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// Catalogue texts of a paste that does not fit ("%d": the table's last row) and of values left out ("%d").
inline constexpr int kPastePastEndText = 912;
inline constexpr int kPasteLeftOutText = 913;

// The smallest block of visible cells holding every given cell, one line per row, cells separated by tabs;
// the row number is no part of it, so a copied row pastes into another.
std::string copyCells(const TableGrid& grid, const std::vector<CellPosition>& cells);

struct PasteOutcome {
    bool pastEnd = false; // the text does not fit from that cell on: nothing was pasted
    int leftOut = 0;      // values not taken (no entry of their list, or a cell that cannot be edited)
    int lastRow = 0;      // the rows first … lastRow may have changed
    int pasted = 0;       // values taken
    std::vector<CellPosition> cut; // values taken cut to the most characters their cells hold
};

// Pastes tab-separated lines from `at` on, over the visible columns: line k into row at.row + k.
PasteOutcome pasteCells(TableGrid& grid, CellPosition at, std::string_view text);

// Empties the editable cells among `cells` (a check box is unticked). Returns whether any changed.
bool emptyCells(TableGrid& grid, const std::vector<CellPosition>& cells);

// Whether the user may change the cell: not the row number, not read-only.
bool isEditable(const TableGrid& grid, int row, int col);

} // namespace corvane
