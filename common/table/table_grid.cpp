/*
 * Holds one table's cells in a single vector, row by row, with RowCount times ColCount entries.
 * Every access goes through cell(), which throws out_of_range outside the grid. Check-box cells
 * start as "N", and clear() restores that. Column 0 is set only by the constructor. extent gives
 * the rows up to the first blank key cell.
 */
#include "common/table/table_grid.h"

#include "common/text_util.h"

#include <stdexcept>

namespace corvane {

// Three columns and 10 data rows give 11 rows and 33 cells.
TableGrid::TableGrid(TableSchema schema, int dataRows)
    : schema_(std::move(schema)), rowCount_(dataRows + 1),
      cells_(static_cast<std::size_t>(rowCount_) * schema_.size()) {
    // The cells are made empty, editable and of their column's colour: only the check boxes need their "N".
    std::vector<int> checks;
    for (int col = 1; col < ColCount(); ++col)
        if (isCheck(column(col))) checks.push_back(col);
    for (int row = 1; row < rowCount_; ++row) {
        // Column 0 holds the row number as text; clear() never touches it, so it survives every
        // reset.
        cell(row, 0).text = std::to_string(row);
        for (int col : checks)
            cell(row, col).text.assign(1, 'N');
    }
}

TableGrid::Cell& TableGrid::cell(int row, int col) {
    // The non-const access shares the const one's bounds check.
    return const_cast<Cell&>(static_cast<const TableGrid&>(*this).cell(row, col));
}

const TableGrid::Cell& TableGrid::cell(int row, int col) const {
    if (row < 0 || row >= rowCount_ || col < 0 || col >= ColCount())
        throw std::out_of_range("table cell " + std::to_string(row) + "," + std::to_string(col));
    // With 4 columns, row 2 column 3 is cell 2 × 4 + 3 = 11.
    return cells_[static_cast<std::size_t>(row) * schema_.size() + static_cast<std::size_t>(col)];
}

std::vector<int> TableGrid::visibleDataColumns() const {
    std::vector<int> columns;
    for (int col = 1; col < ColCount(); ++col)
        if (!column(col).hidden) columns.push_back(col);
    return columns;
}

std::uint32_t TableGrid::colour(int row, int col) const {
    const Cell& c = cell(row, col);
    return c.colour ? *c.colour : column(col).colour;
}

std::vector<std::string> TableGrid::listFor(int row, int col) const {
    const ColumnSpec& spec = column(col);
    if (!isList(spec)) return {};
    // A per-row function, when set, takes the place of the column's fixed values.
    return spec.valuesFor ? spec.valuesFor(*this, row) : spec.values;
}

void TableGrid::clear() {
    // Walks the cells in storage order: a reset of a 1024-row table happens on every load.
    const std::size_t columns = schema_.size();
    // Starting at the first row's offset skips header row 0; column 0 is skipped below.
    for (std::size_t rowStart = columns; rowStart < cells_.size(); rowStart += columns) {
        Cell* row = &cells_[rowStart];
        for (std::size_t col = 1; col < columns; ++col) {
            Cell& c = row[col];
            c.readOnly = false;
            c.colour.reset();
            if (isCheck(schema_[col]))
                c.text.assign(1, 'N');
            else
                c.text.clear();
        }
    }
}

TableRow TableGrid::rowCells(int row) const {
    TableRow cells;
    cells.reserve(schema_.size() - 1);
    for (int col = 1; col < ColCount(); ++col)
        cells.push_back(text(row, col));
    return cells;
}

void TableGrid::setRowCells(int row, const TableRow& cells) {
    for (int col = 1; col < ColCount(); ++col) {
        auto index = static_cast<std::size_t>(col - 1);
        // Missing trailing cells become empty; extra cells are ignored.
        setText(row, col, index < cells.size() ? cells[index] : std::string());
    }
}

std::vector<TableRow> TableGrid::rows(int count) const {
    std::vector<TableRow> result;
    // Rows past the grid are left out, so count may exceed it.
    for (int row = 1; row <= count && row < rowCount_; ++row)
        result.push_back(rowCells(row));
    return result;
}

int TableGrid::extent(int keyColumn) const {
    int count = 0;
    // Keys "a", "b", "  " in rows 1 to 3 give an extent of 2.
    while (count + 1 < rowCount_ && !trim(text(count + 1, keyColumn)).empty())
        ++count;
    return count;
}

} // namespace corvane
