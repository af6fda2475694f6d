#pragma once
// How long a cell's text may be: what the user types, pastes or imports into a text cell is cut at its
// column's declared maximum, or at 255 characters where the column declares none, so that no file grows
// beyond what its readers take through one cell.
#include "common/table/column_schema.h"
#include "common/table/table_grid.h"
#include "common/table/table_navigation.h"
#include "common/text_source.h"

#include <string>
#include <vector>

namespace corvane {

inline constexpr int kDefaultCellLength = 255;
// Catalogue texts of cells whose text was cut: the heading, then a line per cell ("%d": its row, "%s": its
// column, the second "%d": the characters it holds).
inline constexpr int kCellsCutText = 1167;
inline constexpr int kCellCutText = 1168;
// Catalogue texts of cells a file gave more characters than they take, kept as they are: the heading, then a
// line per cell ("%d": its row, "%s": its column, then the characters it holds and those it takes).
inline constexpr int kCellsKeptText = 1354;
inline constexpr int kCellKeptText = 1355;

// The most characters a text cell of `column` holds; 0 for a check box or a closed list (their entries are
// fixed).
int cellLengthLimit(const ColumnSpec& column);

// Cuts `text` after the column's limit, at a whole character; true when it did.
bool cutToCellLength(std::string& text, const ColumnSpec& column);

// Cells of rows 1 … of `grid` holding more characters than their column takes (read from a file written
// elsewhere), row by row.
std::vector<CellPosition> overlongCells(const TableGrid& grid);

// The heading, then one line per such cell naming its row, its column, its length and its limit.
std::string overlongCellsMessage(const TableGrid& grid, const std::vector<CellPosition>& cells,
                                 const TextSource& texts);

// One line of the cut cells' message: the row (as the window numbers it), the column and how many characters
// it holds.
std::string cutCellLine(const ColumnSpec& column, int row, const TextSource& texts);

// The heading, then one line per cut cell naming its row, its column and how many characters it holds.
std::string cutCellsMessage(const TableGrid& grid, const std::vector<CellPosition>& cells,
                            const TextSource& texts);

} // namespace corvane
