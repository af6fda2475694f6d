/*
 * Compares each imported row with the current content row at the same index. It then checks a copy
 * of the document holding the result, and keeps the problems of the table or of its file as a
 * whole. compared classifies one row, and previewImport gathers every row, the removed count and
 * the problems.
 */
#include "spreadsheet/import_preview.h"

#include <algorithm>

namespace corvane {

namespace {

PreviewRow compared(const TableSpec& spec, const std::vector<TableRow>& before, const TableImport& result,
                    std::size_t r) {
    // result.lines must hold an entry for each result row; at() throws otherwise.
    PreviewRow row{.line = result.lines.at(r)};
    // Rows are matched by index, so every row past the current content's end counts as added.
    if (r >= before.size()) {
        row.change = RowChange::Added;
        return row;
    }
    row.before = before[r];
    for (int col : spreadsheetColumns(spec)) {
        // Spreadsheet columns are numbered from 1: column 3 is at index 2 of a row.
        const auto at = static_cast<std::size_t>(col - 1);
        if (before[r].at(at) != result.rows[r].at(at)) row.changedColumns.push_back(col);
    }
    row.change = row.changedColumns.empty() ? RowChange::Unchanged : RowChange::Changed;
    return row;
}

} // namespace

ImportPreview previewImport(const TableDocument& document, int table, TableImport result,
                            const TextSource& texts, const CheckEnvironment& environment) {
    ImportPreview preview;
    const TableSpec& spec = document.tableSpec(table);
    const std::vector<TableRow> before = document.grid(table).rows(document.contentRows(table));
    for (std::size_t r = 0; r < result.rows.size(); ++r)
        preview.rows.push_back(compared(spec, before, result, r));
    // Example: 10 rows before and 7 in the result give 3 removed; a longer result gives 0, never a
    // negative count.
    preview.removed = std::max(0, static_cast<int>(before.size()) - static_cast<int>(result.rows.size()));

    // The checks run on a copy, so `document` stays as it is.
    TableDocument after = document;
    after.setRows(table, result.rows);
    const int file = document.place(table).first;
    for (DocumentProblem& problem : after.check(texts, environment))
        if (problem.table == table || (problem.file == file && problem.row == 0))
            preview.problems.push_back(std::move(problem));
    preview.result = std::move(result);
    return preview;
}

} // namespace corvane
