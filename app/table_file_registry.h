#pragma once
// Every table file of a configuration, one row each in the order of the project file set: the declaration
// its editor, the checks and the command line read, and any check the command line adds to the window's.
#include "common/table/table_spec.h"

#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace corvane {

struct TableFileRow {
    ProjectFile file;
    TableFileDeclaration declare;
    // Problems of a hand-written file that the window would not show (it reads the file its own way), printed
    // after the window's; none when null.
    std::vector<std::string> (*moreChecks)(const std::filesystem::path& path,
                                           const TextSource& texts) = nullptr;
};

std::span<const TableFileRow> tableFileRegistry();
// The row of a file; null for a file that is no table file.
const TableFileRow* tableFileRow(ProjectFile file);

} // namespace corvane
