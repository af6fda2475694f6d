#include "common/table/cell_length.h"

#include "common/utf8.h"

#include <string_view>

namespace corvane {

int cellLengthLimit(const ColumnSpec& column) {
    if (column.kind != ColumnKind::Text && column.kind != ColumnKind::EditableList) return 0;
    return column.maxLength > 0 ? column.maxLength : kDefaultCellLength;
}

bool cutToCellLength(std::string& text, const ColumnSpec& column) {
    const int limit = cellLengthLimit(column);
    if (limit == 0 || text.size() <= static_cast<std::size_t>(limit))
        return false; // fewer bytes than allowed
    std::size_t at = 0;
    for (int characters = 0; at < text.size() && characters < limit; ++characters)
        at += utf8StepAt(text, at).length;
    if (at >= text.size()) return false;
    text.resize(at);
    return true;
}

namespace {

std::string headerOf(const ColumnSpec& column, const TextSource& texts) {
    return column.headerIndex >= 0 ? texts[column.headerIndex] : column.headerText;
}

// The line's pattern with its row, column and limit in place of "%d", "%s" and the second "%d".
std::string cutLine(std::string_view pattern, int row, const std::string& header, int limit) {
    const std::string values[] = {std::to_string(row), header, std::to_string(limit)};
    std::string line;
    std::size_t next = 0;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        if (pattern[at] == '%' && at + 1 < pattern.size() &&
            (pattern[at + 1] == 'd' || pattern[at + 1] == 's') && next < 3) {
            line += values[next++];
            ++at;
        } else {
            line += pattern[at];
        }
    }
    return line;
}

} // namespace

std::string cutCellLine(const ColumnSpec& column, int row, const TextSource& texts) {
    return cutLine(texts[kCellCutText], row, headerOf(column, texts), cellLengthLimit(column));
}

std::string cutCellsMessage(const TableGrid& grid, const std::vector<CellPosition>& cells,
                            const TextSource& texts) {
    std::string message = texts[kCellsCutText];
    for (const CellPosition& cell : cells)
        message += "\n" + cutCellLine(grid.column(cell.col), cell.row, texts);
    return message;
}

} // namespace corvane
