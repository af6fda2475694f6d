#pragma once
// One undoable step of the user's, as the rows it changed before and after, and the recorder that finds those
// rows: it keeps every row of the document as last seen, so that a change told by the rows it touched is
// found by comparing them, whatever made it (typing, a paste, a row command, a window's own hook).
#include "common/table/table_document.h"

#include <optional>
#include <vector>

namespace corvane {

// A row as a step keeps it: its cells and their read-only marks.
struct RowState {
    TableRow cells;
    std::vector<bool> readOnly;
    bool operator==(const RowState&) const = default;
};

RowState rowState(const TableGrid& grid, int row);
void setRowState(TableGrid& grid, int row, const RowState& state);

// The rows of one table a step changed, in ascending order, before and after it.
struct TableStep {
    int table = 0;
    std::vector<int> rows{};
    std::vector<RowState> before{}, after{};

    // A later step of the same table folded in: a row keeps its first before and takes the later after.
    void merge(const TableStep& later);
};

class StepRecorder {
  public:
    // Every row of the document seen as it is now (after a load).
    void reset(const TableDocument& document);
    // The rows first … last of a table that differ from what was last seen, now seen; none when none does.
    std::optional<TableStep> changed(const TableDocument& document, int table, int first, int last);
    // A step undone (its rows set back) or done again, its rows seen as they then are.
    void apply(TableDocument& document, const TableStep& step, bool undo);

  private:
    std::vector<std::vector<RowState>> seen_; // per table, per row (0 unused)
};

} // namespace corvane
