#pragma once
// A table file of a configuration folder as its editor would open it and press OK, without the window: the
// problems OK would show (with the file's load problems first), and the same file written as OK writes it.
#include "app/table_file_registry.h"

#include <string>
#include <vector>

namespace corvane {

// A problem of a table file as the window words it, and where it lies: the noun of its table's rows, the
// row's number and the column's title, each empty when the problem is the table's, the row's or the file's.
struct TableFileProblem {
    std::string message;
    std::string table{};
    std::string row{};
    std::string column{};
    bool warning = false; // told, never refused
};

// Every problem of the file: a file that cannot be loaded (its reason, alone), else every row's first problem
// in the window's order (so the first is what OK shows), the file-wide problems, the rows below a table's
// first blank key cell, the rows beyond its tables, the row's further checks, then the warnings. None for a
// missing file.
std::vector<TableFileProblem> checkTableFile(const TableFileRow& row, const ProjectFileSet& files,
                                             const TextSource& texts, const CheckEnvironment& environment);

// Rows below a table's first blank key cell: a problem of the file (as the window's question defaults to
// keeping them), or dropped as the window's Yes drops them.
enum class RowsBelowGaps { Refused, Dropped };

// Loads the file as the window loads it (a missing file gives the reset tables and their defaults), checks it
// as checkTableFile does and, without a problem, writes it as OK writes it (warnings stop nothing, as in the
// window). Returns the problems; the file is untouched when there is one. Throws FileError when the file
// cannot be written.
std::vector<std::string> resaveTableFile(const TableFileRow& row, const ProjectFileSet& files,
                                         const TextSource& texts, const CheckEnvironment& environment,
                                         RowsBelowGaps rowsBelowGaps = RowsBelowGaps::Refused);

} // namespace corvane
