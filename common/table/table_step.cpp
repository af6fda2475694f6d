/*
 * Records undoable steps by keeping, per table and row, a copy of each row's cells and read-only
 * marks as last seen. After an edit, changed compares the touched rows with that copy and returns
 * the differences as a TableStep. merge folds later steps of the same table into one. apply writes
 * a step's before or after states back and updates the copy. reset must run after a load, before
 * changed or apply, because both index the copy per table.
 */
#include "common/table/table_step.h"

#include <algorithm>

namespace corvane {

namespace {

std::size_t at(int index) {
    return static_cast<std::size_t>(index);
}

} // namespace

RowState rowState(const TableGrid& grid, int row) {
    // Column 0 is not recorded, so its read-only mark stays false.
    RowState state{grid.rowCells(row), std::vector<bool>(at(grid.ColCount()), false)};
    for (int col = 1; col < grid.ColCount(); ++col)
        state.readOnly[at(col)] = grid.readOnly(row, col);
    return state;
}

void setRowState(TableGrid& grid, int row, const RowState& state) {
    grid.setRowCells(row, state.cells);
    // Stops at the shorter of the grid's columns and the stored marks.
    for (int col = 1; col < grid.ColCount() && at(col) < state.readOnly.size(); ++col)
        grid.setReadOnly(row, col, state.readOnly[at(col)]);
}

void TableStep::merge(const TableStep& later) {
    // Needs both row lists ascending; lower_bound keeps them so. Rows {2,5} merged with {3,5} give
    // {2,3,5}, where 5 keeps its first before and takes the later after.
    for (std::size_t k = 0; k < later.rows.size(); ++k) {
        auto place = std::lower_bound(rows.begin(), rows.end(), later.rows[k]);
        const auto index = place - rows.begin();
        if (place != rows.end() && *place == later.rows[k]) {
            after[at(static_cast<int>(index))] = later.after[k];
            continue;
        }
        rows.insert(place, later.rows[k]);
        before.insert(before.begin() + index, later.before[k]);
        after.insert(after.begin() + index, later.after[k]);
    }
}

void StepRecorder::reset(const TableDocument& document) {
    seen_.assign(at(document.tableCount()), {});
    for (int table = 0; table < document.tableCount(); ++table) {
        const TableGrid& grid = document.grid(table);
        auto& rows = seen_[at(table)];
        // Slot 0 stays unused so that a table row is its own index.
        rows.resize(at(grid.dataRows() + 1));
        for (int row = 1; row <= grid.dataRows(); ++row)
            rows[at(row)] = rowState(grid, row);
    }
}

std::optional<TableStep> StepRecorder::changed(const TableDocument& document, int table, int first,
                                               int last) {
    if (at(table) >= seen_.size()) return std::nullopt;
    auto& seen = seen_[at(table)];
    const TableGrid& grid = document.grid(table);
    TableStep step{.table = table};
    // Rows past those seen at the last reset are not compared.
    last = std::min(last, static_cast<int>(seen.size()) - 1);
    for (int row = std::max(first, 1); row <= last; ++row) {
        RowState now = rowState(grid, row);
        if (now == seen[at(row)]) continue;
        step.rows.push_back(row);
        // The old copy becomes before and is replaced by the new state before that state is moved
        // into after.
        step.before.push_back(std::move(seen[at(row)]));
        seen[at(row)] = now;
        step.after.push_back(std::move(now));
    }
    if (step.rows.empty()) return std::nullopt;
    return step;
}

void StepRecorder::apply(TableDocument& document, const TableStep& step, bool undo) {
    TableGrid& grid = document.grid(step.table);
    const std::vector<RowState>& states = undo ? step.before : step.after;
    for (std::size_t k = 0; k < step.rows.size(); ++k) {
        setRowState(grid, step.rows[k], states[k]);
        // Updating the copy keeps the next changed from reporting the undo or redo as a new step.
        seen_[at(step.table)][at(step.rows[k])] = states[k];
    }
}

} // namespace corvane
