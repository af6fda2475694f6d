#pragma once
// Reading, writing and checking every declared table file, written once for all of them.
//
// Reading: the document's first top-level node is the root and must be an element (a file that starts with
// anything else would read as empty tables that the next OK writes over the file); the k-th child element of
// a table's section fills row k + 1; an absent attribute gives its column's `absent` text or leaves the reset
// value; rows beyond the table are counted, never stored. A file that is not well-formed, lacks a section its
// format needs or has a row without a required attribute cannot be loaded: FileError names the file, the
// reason and the line.
// Writing: no declaration, no indentation; the root, the comment, then per table its section with rows 1 up
// to the first blank key cell (or every row), one attribute per stored column in column order.
#include "common/table/table_spec.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// The tables of a file, as reset: column 0 the row number, column 1 its reset text, the rest empty.
std::vector<TableGrid> makeTables(const TableFileSpec& spec);
void resetTables(const TableFileSpec& spec, std::vector<TableGrid>& tables);
void resetTable(const TableSpec& spec, TableGrid& grid);

struct LoadOutcome {
    bool fileFound = false;
    std::vector<int> rowsBeyond; // per table: rows the file holds that the table cannot show
    std::vector<int> rowsRead;   // per table: rows filled from the file
};

// Resets the tables, then fills them from `path`; a missing file gives the reset tables and the defaults for
// a configuration without the file. Throws FileError when the file cannot be loaded.
LoadOutcome loadTableFile(const TableFileSpec& spec, const std::filesystem::path& path,
                          std::vector<TableGrid>& tables);
// The same from a text held in memory (`nameForErrors` names it in messages).
LoadOutcome parseTableFile(const TableFileSpec& spec, std::string_view content,
                           const std::filesystem::path& nameForErrors, std::vector<TableGrid>& tables);

// Rows 1 … this are the table's content: written, and seen by the checks.
int contentRows(const TableSpec& spec, const TableGrid& grid);

// Throws XmlTextError naming the row and column of a cell an XML file cannot hold (a control character).
std::string serializeTableFile(const TableFileSpec& spec, const std::vector<TableGrid>& tables);
// Replaces the file atomically; throws FileError naming it (and the place of a cell it cannot hold).
void writeTableFile(const TableFileSpec& spec, const std::vector<TableGrid>& tables,
                    const std::filesystem::path& path);

// Every row's first problem, table by table in file order, pass by pass, then the file-wide problems.
std::vector<RowProblem> checkTables(const TableFileSpec& spec, const std::vector<TableGrid>& tables,
                                    const TextSource& texts, const CheckEnvironment& environment);
// The first problem of each of the rows first … last of a table, as checkTables reports them; rows after the
// content have none.
std::vector<RowProblem> checkRows(const TableFileSpec& spec, const std::vector<TableGrid>& tables, int table,
                                  int first, int last, const TextSource& texts,
                                  const CheckEnvironment& environment);
// The file-wide problems as checkTables reports them after the rows.
std::vector<RowProblem> checkFileWide(const TableFileSpec& spec, const std::vector<TableGrid>& tables,
                                      const TextSource& texts);

// The warnings of the file (fileWideWarnings), in declaration order.
std::vector<RowProblem> checkWarnings(const TableFileSpec& spec, const std::vector<TableGrid>& tables,
                                      const TextSource& texts);

// The problems of a load: the rows a file holds beyond its tables, which an OK would drop.
std::vector<std::string> loadProblems(const TableFileSpec& spec, const LoadOutcome& outcome,
                                      const TextSource& texts);

// Rows after the content that still hold a text (OK would not save them), and whether a row holds a text in a
// cell that is no check box.
std::vector<int> rowsBelowGap(const TableSpec& spec, const TableGrid& grid);
bool rowHoldsData(const TableGrid& grid, int row);
// Those rows (of rowsBelowGap) told as a problem of the file, in runs: "Functions rows 4 to 6 lie below the
// first row without a Function: the window does not keep them".
std::string rowsBelowGapProblem(const TableSpec& spec, const TableGrid& grid, const std::vector<int>& rows,
                                const TextSource& texts);

// Catalogue text of the rows-beyond-the-table warning.
inline constexpr int kRowsBeyondTableText = 903;

} // namespace corvane
