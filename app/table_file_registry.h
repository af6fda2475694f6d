#pragma once
// Every table file of a configuration, one row each in the order of the project file set: the declaration
// its editor, the checks and the command line read, and any check the command line adds to the window's.
#include "common/table/table_spec.h"

#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace corvane {

// How a comparison of two configurations names the rows of one table: "channel 12", "rule 7".
struct RowNames {
    const char* noun;
    int first = 1; // the number of row 1 (DALI channels count from 0, as the device numbers them)
};

struct TableFileRow {
    ProjectFile file;
    TableFileDeclaration declare;
    std::vector<RowNames> rows; // per table, in file order
    // Problems of a hand-written file that the window would not show (it reads the file its own way), printed
    // after the window's; none when null.
    std::vector<std::string> (*moreChecks)(const std::filesystem::path& path,
                                           const TextSource& texts) = nullptr;
};

std::span<const TableFileRow> tableFileRegistry();
// The row of a file; null for a file that is no table file.
const TableFileRow* tableFileRow(ProjectFile file);

} // namespace corvane
