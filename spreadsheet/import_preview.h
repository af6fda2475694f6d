#pragma once
// What an import of a spreadsheet would make of a table of an open document, before anything changes: each
// row of the result added, changed (which cells, and what they held) or unchanged, the rows it removes, the
// lines it cannot place and the problems the document's checks would report on the result.
#include "common/table/table_document.h"
#include "spreadsheet/table_csv.h"

#include <vector>

namespace corvane {

enum class RowChange { Added, Changed, Unchanged };

struct PreviewRow {
    RowChange change = RowChange::Unchanged;
    int line = 0;                      // the file's line it came from; 0: none
    std::vector<int> changedColumns{}; // of a changed row
    TableRow before{};                 // of a changed or unchanged row
};

struct ImportPreview {
    TableImport result;
    std::vector<PreviewRow> rows;          // per row of result.rows
    int removed = 0;                       // rows of the content the result no longer holds
    std::vector<DocumentProblem> problems; // of the table (and of its file as a whole) after the import
};

// The preview of `result` replacing the content of `table`; `document` itself is left as it is.
ImportPreview previewImport(const TableDocument& document, int table, TableImport result,
                            const TextSource& texts, const CheckEnvironment& environment);

} // namespace corvane
