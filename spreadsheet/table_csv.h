#pragma once
// A table of a table file as a spreadsheet and back: the header row holds the columns' English titles, then
// one record per row of the table's content, every column the file stores (hidden ones too), check boxes as
// Y/N and masked columns empty unless secrets are asked for. Reading accepts the English titles, the user's
// language titles and the file's attribute names, in any order.
#include "common/table/table_navigation.h"
#include "common/table/table_spec.h"
#include "spreadsheet/csv_text.h"
#include "spreadsheet/import_reason.h"

#include <string>
#include <vector>

namespace corvane {

struct CsvExportOptions {
    char separator = ',';
    bool withSecrets = false;
};

// The columns of a spreadsheet that hold cells: the table's stored columns. A table whose key is the row's
// place has that place first, under the row number's title.
std::vector<int> spreadsheetColumns(const TableSpec& spec);

std::string exportTableCsv(const TableSpec& spec, const TableGrid& grid, const TextSource& english,
                           const CsvExportOptions& options);

// A record of the file that cannot become a row, and why.
struct UnplacedRecord {
    int line = 0;
    ImportProblem problem;
};

// Replace: the records become the table's content, in file order (by key where the key is the row's place,
// the rows they do not name reset). Merge: a record replaces the row its key names and adds one for a key
// the table lacks; the other rows stay.
enum class ImportMode { Replace, Merge };

struct TableImport {
    std::vector<TableRow> rows;           // the table's content as it will be, row 1 first
    std::vector<int> lines;               // per row, the file's line it came from; 0: none
    std::vector<UnplacedRecord> unplaced; // also the header's titles that name no column (line 1)
    std::vector<CellPosition> cut;        // cells of `rows` whose field was cut to what the cell holds
};

// The rows the records give. Every cell of a column the file lacks, and of a masked column left empty, keeps
// the table's cell of the row the record fills (a reset row's in a replace of a table whose key is the
// row's place). A field longer than its cell holds (the column's declared maximum, or 255 characters) is
// cut. Throws ImportError for a file that matches no column title, names a column twice or has a record
// with more fields than the header, and in a merge (of a table declaring a key) for a file without the key's
// column or with a key on two lines.
TableImport importTableCsv(const TableSpec& spec, const TableGrid& grid, const CsvText& csv,
                           const TextSource& english, const TextSource& user,
                           ImportMode mode = ImportMode::Replace);

} // namespace corvane
