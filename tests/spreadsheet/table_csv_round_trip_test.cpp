// Every table of every table file, filled in every row, is exported and imported back cell for cell.
#include "app/table_file_registry.h"
#include "common/table/table_document.h"
#include "common/table/table_file.h"
#include "spreadsheet/table_csv.h"
#include "text/text_catalogue.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace corvane {
namespace {

// A text of at most `limit` characters (0: none) that needs every kind of quoting.
std::string sampleText(int row, int col, int limit) {
    // For row 1 and column 2, the text is the 14 characters r1c2, space, "q", ;, ,, CR, LF, x,
    // space. The leading row and column make every cell distinct.
    std::string text = "r" + std::to_string(row) + "c" + std::to_string(col) + " \"q\";,\r\nx ";
    // A limit of 8 keeps only r1c2 and the quoted q, which drops the separators and line break. A
    // limit of 0 or less keeps the text whole.
    if (limit > 0 && static_cast<int>(text.size()) > limit) text.resize(static_cast<std::size_t>(limit));
    return text;
}

// Every row of the spreadsheet's columns given a value its column allows, lists taking turns.
void fill(const TableSpec& spec, TableGrid& grid) {
    // Rows run from 1 through dataRows. Only the columns that spreadsheetColumns yields are
    // filled, so any others stay untouched in both documents.
    for (int row = 1; row <= grid.dataRows(); ++row)
        for (int col : spreadsheetColumns(spec)) {
            const ColumnSpec& column = grid.column(col);
            if (isCheck(column)) {
                // The parity of row plus column alternates the check box, so both states are
                // written and read back.
                grid.setChecked(row, col, (row + col) % 2 == 0);
            } else if (isList(column) && !grid.listFor(row, col).empty()) {
                const std::vector<std::string> values = grid.listFor(row, col);
                // The entry is row modulo the list size; a three-entry list gives entries 1, 2 and
                // 0 for rows 1 to 3. An empty list falls through to plain text.
                grid.setText(row, col, values[static_cast<std::size_t>(row) % values.size()]);
            } else {
                // maxLength is passed as the limit, and sampleText treats 0 as no limit.
                grid.setText(row, col, sampleText(row, col, column.maxLength));
            }
        }
}

TEST(TableCsvRoundTrip, EveryDeclaredTableComesBackCellForCell) {
    TextCatalogue english;
    english.FillDefaultTexts();
    const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "csv_round_trip";
    std::filesystem::create_directories(dir);
    const ProjectFileSet files = ProjectFileSet::inside(dir);
    int tables = 0;
    for (const TableFileRow& registered : tableFileRegistry()) {
        const TableFileSpec spec = registered.declare(TableFileContext{files});
        TableDocument exported;
        TableDocument imported;
        // Both documents declare the same spec, so table indexes line up. The imported document is
        // never filled, so it holds only what import places.
        exported.declare({spec});
        imported.declare({spec});
        for (int table = 0; table < exported.tableCount(); ++table, ++tables) {
            SCOPED_TRACE(exported.tableSpec(table).gridName);
            fill(exported.tableSpec(table), exported.grid(table));
            const std::string csv =
                exportTableCsv(exported.tableSpec(table), exported.grid(table), english, {';', true});
            const TableImport result = importTableCsv(imported.tableSpec(table), imported.grid(table),
                                                      parseCsv(csv), english, english);
            // gtest evaluates the streamed message only on failure, and the check fails only when
            // unplaced has an entry, so front() then has one.
            EXPECT_TRUE(result.unplaced.empty()) << result.unplaced.front().problem.value;
            // The rows are only returned by import, so they must be written into the document
            // before the comparison.
            imported.setRows(table, result.rows);
            EXPECT_EQ(imported.rows(table), exported.rows(table));
        }
    }
    // `tables` counts every table of every registered file.
    EXPECT_GE(tables, 15);
}

} // namespace
} // namespace corvane
