/*
 * Works out where a column's length limit cuts a cell's text, counting UTF-8 characters rather
 * than bytes, and builds the messages that name cut or overlong cells. cutPoint is the shared
 * core: cutToCellLength trims a text at it, and overlongCells reports the cells whose cut point
 * falls before the end of their text. The message builders fill catalogue patterns through
 * filledLine with the row, the header, and the character count or limit.
 */
#include "common/table/cell_length.h"

#include "common/utf8.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace corvane {

int cellLengthLimit(const ColumnSpec& column) {
    // Only Text and EditableList columns are limited; every other kind, read-only and row-number
    // columns included, gets 0, which cutPoint takes as no cut.
    if (column.kind != ColumnKind::Text && column.kind != ColumnKind::EditableList) return 0;
    // A maxLength of 0 or less falls back to the default, so a limited kind always yields a
    // positive limit: maxLength 0 gives 255.
    return column.maxLength > 0 ? column.maxLength : kDefaultCellLength;
}

namespace {

// Where the column's limit cuts `text`: its size when it holds no more characters than that.
std::size_t cutPoint(std::string_view text, const ColumnSpec& column) {
    const int limit = cellLengthLimit(column);
    // A UTF-8 character takes at least one byte, so a text with no more bytes than the limit
    // cannot hold more characters, and the walk below is skipped.
    if (limit == 0 || text.size() <= static_cast<std::size_t>(limit)) return text.size(); // fewer bytes
    std::size_t at = 0;
    // Steps one character at a time, leaving `at` just past the last kept character: limit 2 on
    // "äbc", where ä takes two bytes, steps 2 then 1, so at is 3 and "äb" is kept.
    for (int characters = 0; at < text.size() && characters < limit; ++characters)
        at += utf8StepAt(text, at).length;
    // Keeps the cut inside the text even if a step's length reaches beyond its end.
    return std::min(at, text.size());
}

int characterCount(std::string_view text) {
    int characters = 0;
    // Steps the same way as cutPoint, so the counts in the messages agree with where texts are
    // cut.
    for (std::size_t at = 0; at < text.size(); at += utf8StepAt(text, at).length)
        ++characters;
    return characters;
}

std::string headerOf(const ColumnSpec& column, const TextSource& texts) {
    return column.headerIndex >= 0 ? texts[column.headerIndex] : column.headerText;
}

// The line's pattern with `values` in place of its "%d" and "%s", in order.
std::string filledLine(std::string_view pattern, std::initializer_list<std::string> values) {
    std::string line;
    auto next = values.begin();
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        // Each "%d" or "%s" takes the next value, whichever letter it has. Once the values run
        // out, the remaining placeholders and a trailing '%' are copied as they are: "Row %d, %s"
        // with {"3", "Name"} gives "Row 3, Name".
        if (pattern[at] == '%' && at + 1 < pattern.size() &&
            (pattern[at + 1] == 'd' || pattern[at + 1] == 's') && next != values.end()) {
            line += *next++;
            ++at;
        } else {
            line += pattern[at];
        }
    }
    return line;
}

} // namespace

bool cutToCellLength(std::string& text, const ColumnSpec& column) {
    const std::size_t at = cutPoint(text, column);
    // A cut point at the end means nothing lies past the limit; the text is left untouched.
    if (at >= text.size()) return false;
    text.resize(at);
    return true;
}

std::vector<CellPosition> overlongCells(const TableGrid& grid) {
    std::vector<CellPosition> cells;
    // Row 0 and the row-number column 0 are left out. Each cell is only measured, never changed.
    for (int row = 1; row < grid.RowCount(); ++row)
        for (int col = 1; col < grid.ColCount(); ++col)
            if (const std::string& text = grid.text(row, col); cutPoint(text, grid.column(col)) < text.size())
                cells.push_back({row, col});
    return cells;
}

std::string overlongCellsMessage(const TableGrid& grid, const std::vector<CellPosition>& cells,
                                 const TextSource& texts) {
    std::string message = texts[kCellsKeptText];
    for (const CellPosition& cell : cells) {
        const ColumnSpec& column = grid.column(cell.col);
        // The pattern's placeholders take four values in order: the row, the header, the current
        // character count and the limit.
        message += "\n" + filledLine(texts[kCellKeptText],
                                     {std::to_string(cell.row), headerOf(column, texts),
                                      std::to_string(characterCount(grid.text(cell.row, cell.col))),
                                      std::to_string(cellLengthLimit(column))});
    }
    return message;
}

std::string cutCellLine(const ColumnSpec& column, int row, const TextSource& texts) {
    return filledLine(texts[kCellCutText], {std::to_string(row), headerOf(column, texts),
                                            std::to_string(cellLengthLimit(column))});
}

std::string cutCellsMessage(const TableGrid& grid, const std::vector<CellPosition>& cells,
                            const TextSource& texts) {
    std::string message = texts[kCellsCutText];
    for (const CellPosition& cell : cells)
        message += "\n" + cutCellLine(grid.column(cell.col), cell.row, texts);
    return message;
}

} // namespace corvane
