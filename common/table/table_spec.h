#pragma once
// A table file declared as data, used alike by the window that edits it, the file layer that reads and writes
// it, the checks OK runs and the command line. Per table: its columns (with their attributes and the values
// of absent attributes), rows, key column, section and row element, row-command family and checks; per file:
// its place in the project file set, its root element, its top-level comment and its tables in order.
#include "common/project_file_set.h"
#include "common/table/column_schema.h"
#include "common/table/row_rules.h"
#include "common/table/table_grid.h"
#include "common/text_source.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include <pugixml.hpp>

namespace corvane {

// The row commands of a table: every cell a text, copying the visible columns; or real check boxes whose
// tick state and read-only marks travel with the rows.
enum class RowFamily { Plain, CheckBox };

// How much of a table is written and checked: the rows before the first blank key cell, or every row.
enum class TableExtent { UpToBlankKey, AllRows };

// Rows a file holds beyond the table: reported (the window warns, the command line tells), or dropped
// silently where the table's size follows a setting.
enum class ExcessRows { Reported, Dropped };

// What names a row of a table across two copies of it (a spreadsheet merged into it, another configuration's
// table), so that rows are matched by what they are rather than where they stand. A table without one is
// matched by place only.
struct RowKey {
    int column = -1; // the column whose text names the row; 0: the row's place; -1: the table has no key
    int first = 1;   // with column 0, the name of row 1 (DALI channels count from 0, as the device does)
};

struct TableSpec {
    std::string gridName{}; // object name of the table control
    TableSchema columns{};  // column 0 is the row number
    int dataRows = 0;
    int keyColumn = 1; // its first blank cell (after trimming) ends the content
    TableExtent extent = TableExtent::UpToBlankKey;
    const char* section = nullptr; // element under the root holding the rows; none: the root holds them
    const char* rowElement = "row";
    bool sectionRequired = false; // a file without the section cannot be loaded
    ExcessRows excess = ExcessRows::Reported;
    RowFamily family = RowFamily::Plain;
    bool tickFirst = false;       // Insert Row ticks column 1
    std::string firstCellReset{}; // column 1 of a reset row; every other cell is emptied (check boxes of the
                                  // check-box family unticked)

    // A row just read: fix what depends on other cells (`present[c]`: column c had its attribute).
    std::function<void(TableGrid&, int row, const std::vector<bool>& present)> afterRowRead{};
    // A table whose file layout is not one element per row reads, writes and resets itself.
    std::function<void(pugi::xml_node root, TableGrid&)> readCustom{};
    std::function<void(pugi::xml_node root, const TableGrid&)> writeCustom{};
    std::function<void(TableGrid&)> resetCustom{};

    MessageStyle messages{};
    std::vector<RulePass> checks{};
    // The catalogue text that names the table to the user: its page's caption, or the window's caption where
    // the window shows the table alone.
    int caption = -1;
    RowKey key{};
};

// The checks of a whole file, after the rows of every table: unique names, duplicate pairs, budgets.
using FileWideCheck =
    std::function<std::vector<RowProblem>(const std::vector<TableGrid>& tables, const TextSource& texts)>;

struct TableFileSpec {
    ProjectFile file = ProjectFile::ParGen;
    const char* root = "";
    const char* comment = nullptr; // a top-level comment after the root, or none
    std::vector<TableSpec> tables{};
    std::vector<FileWideCheck> fileWideChecks{};
    // What is only told, never refused: the window marks it and `check` prints it as a warning, but OK saves
    // and a build goes on (a rule's label that no longer matches its function).
    std::vector<FileWideCheck> fileWideWarnings{};
    // The tables of a configuration without the file, after their reset (default rows).
    std::function<void(std::vector<TableGrid>&)> defaultsWithoutFile{};
};

// What a table file's declaration may read from its configuration when the file is opened: the other files
// (a list filled from another file, a size set in the settings) and the user's regional settings.
struct TableFileContext {
    const ProjectFileSet& files;
    CheckEnvironment environment{};
    // Messages to show when the window opens (a setting the declaration needs is missing), in the words of
    // `texts` (the English defaults when none).
    std::vector<std::string>* notices = nullptr;
    const TextSource* texts = nullptr;
};

using TableFileDeclaration = TableFileSpec (*)(const TableFileContext& context);

// The file with its tables named, in order, by the catalogue texts `captions`.
inline TableFileSpec withCaptions(TableFileSpec spec, std::initializer_list<int> captions) {
    std::size_t table = 0;
    for (int caption : captions)
        spec.tables.at(table++).caption = caption;
    return spec;
}

} // namespace corvane
