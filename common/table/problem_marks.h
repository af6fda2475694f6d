#pragma once
// The problems of an open document kept current while its cells change, cell by cell: a change checks again
// only the rows it touched, the rows that entered or left a table's content, and the file-wide rules, so a
// window can mark every failing cell after every keystroke of a 1024-row table.
//
// A problem marks the cell of its column, or the row-number cell when it concerns the row as a whole; a rule
// over two rows (a duplicate pair) marks both. A problem of a whole table or file marks no cell but counts.
#include "common/table/table_document.h"

#include <compare>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace corvane {

struct CellPlace {
    int table = 0;
    int row = 0;
    int col = 0;
    auto operator<=>(const CellPlace&) const = default;
};

class ProblemMarks {
  public:
    // Every table checked anew (after a load).
    void checkAll(const TableDocument& document, const TextSource& texts,
                  const CheckEnvironment& environment);
    // Rows first … last of a table changed.
    void checkChanged(const TableDocument& document, int table, int first, int last, const TextSource& texts,
                      const CheckEnvironment& environment);

    int count() const;
    // Whether a problem marks a cell of the row.
    bool rowMarked(int table, int row) const;
    // The message of the problem marking a cell; null when none does.
    const std::string* messageAt(int table, int row, int col) const;
    // The next marked cell after `from` in table, row, column order (the previous one when `backward`),
    // going round; none when no cell is marked.
    std::optional<CellPlace> next(CellPlace from, bool backward) const;

  private:
    void checkRows(const TableDocument& document, int table, int first, int last, const TextSource& texts,
                   const CheckEnvironment& environment);
    void checkFileWide(const TableDocument& document, int file, const TextSource& texts);
    std::vector<CellPlace> placesOf(const DocumentProblem& problem) const;

    std::vector<std::vector<std::optional<DocumentProblem>>> rows_; // per table, per row (0 unused)
    std::vector<int> contentRows_;                                  // per table, as last checked
    std::vector<std::vector<DocumentProblem>> fileWide_;            // per file
    std::map<CellPlace, const std::string*> fileWideCells_;         // into fileWide_
    int rowProblems_ = 0;
};

} // namespace corvane
