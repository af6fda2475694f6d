/*
 * Keeps the tables of a declared file in their grids: makes and resets them, fills them from an
 * XML file or from XML text in memory, writes them back and checks their rows against rule passes.
 * A load resets every grid first, then reads each table's section row by row, with custom hooks
 * where a table declares them. Writing and row checks both stop at contentRows: rows up to the
 * first blank key cell, or every data row. rowsBelowGap and loadProblems name the rows that a
 * write would drop.
 */
#include "common/table/table_file.h"

#include "common/file_error.h"
#include "common/safe_write.h"
#include "common/table/row_ranges.h"
#include "common/text_util.h"
#include "common/xml_file.h"
#include "common/xml_text.h"

#include <algorithm>

namespace corvane {

namespace {

namespace fs = std::filesystem;

// The line of a byte offset of the file's text, for messages.
int lineAt(std::string_view content, std::ptrdiff_t offset) {
    offset = std::clamp<std::ptrdiff_t>(offset, 0, static_cast<std::ptrdiff_t>(content.size()));
    return 1 + static_cast<int>(std::count(content.begin(), content.begin() + offset, '\n'));
}

// Where the text of a file comes from, to count lines in a message: the text itself, or the file read again
// (a file parsed in place no longer holds its text as written).
struct FileText {
    const fs::path& path;
    std::string_view content{};
    bool inMemory = false;

    std::string lineOf(pugi::xml_node node) const {
        // pugixml gives a negative offset when the node's position is unknown; the message then
        // carries no line.
        std::ptrdiff_t offset = node.offset_debug();
        if (offset < 0) return {};
        if (inMemory) return " (line " + std::to_string(lineAt(content, offset)) + ")";
        // A file that cannot be read again loses only the line note; the error being built is
        // still thrown.
        try {
            return " (line " + std::to_string(lineAt(readWholeFile(path), offset)) + ")";
        } catch (const FileError&) {
            return {};
        }
    }
};

// Whether an attribute's name is `wanted`: inline, as a load asks it of every attribute it reads.
bool isNamed(const char* name, std::string_view wanted) {
    // Compares without building a string. Name "keyX" against "key" matches three characters, then
    // meets 'X' where '\0' should be, so it is false.
    for (char c : wanted)
        if (*name++ != c) return false;
    return *name == '\0';
}

// Only element nodes count as rows; comments and text nodes are skipped.
bool isRowElement(pugi::xml_node node) {
    return node.type() == pugi::node_element;
}

// Fills one table from its section; counts the rows read and those that did not fit.
void readRows(const TableSpec& spec, pugi::xml_node section, TableGrid& grid, const FileText& text, int& read,
              int& rowsBeyond) {
    // row is the last row filled; row 0 is the header, so the first element fills row 1.
    int row = 0;
    int beyond = 0;
    // Reused for every row and indexed by column; slot 0 stays false.
    std::vector<bool> present(static_cast<std::size_t>(grid.ColCount()), false);
    for (pugi::xml_node element = section.first_child(); element; element = element.next_sibling()) {
        if (!isRowElement(element)) continue; // comments and text between rows are no rows
        // With RowCount 11 (10 data rows), every element after row 10 is counted and not stored,
        // and the loop still runs to the end to count them all.
        if (row + 1 >= grid.RowCount()) {
            ++beyond;
            continue;
        }
        ++row;
        // Attributes are mostly in column order: the next one is tried before searching the element's.
        pugi::xml_attribute next = element.first_attribute();
        for (int col = 1; col < grid.ColCount(); ++col) {
            const ColumnSpec& column = grid.column(col);
            // Cleared per column so that a flag from the previous row never carries over.
            present[static_cast<std::size_t>(col)] = false;
            if (column.xmlAttribute.empty()) continue;
            // Fast path: if the next attribute has this column's name, take it and advance.
            // Otherwise look it up by name and leave next where it is. With attributes a, b, c and
            // columns a, c, a advances next to b, and c is found by lookup.
            const bool inOrder = next && isNamed(next.name(), column.xmlAttribute);
            pugi::xml_attribute attribute = inOrder ? next : element.attribute(column.xmlAttribute.c_str());
            if (inOrder) next = next.next_attribute();
            // True only when the file holds the attribute; an `absent` default does not count as
            // present.
            present[static_cast<std::size_t>(col)] = static_cast<bool>(attribute);
            if (attribute)
                grid.setText(row, col, attribute.value());
            else if (column.required)
                throw FileError(text.path, "row " + std::to_string(row) + " of \"" + section.name() +
                                               "\" has no \"" + column.xmlAttribute + "\" attribute" +
                                               text.lineOf(element));
            else if (column.absent)
                grid.setText(row, col, *column.absent);
        }
        // The hook runs once all columns of the row are set, with the flags of what the file held.
        if (spec.afterRowRead) spec.afterRowRead(grid, row, present);
    }
    // Rows beyond the table are dropped silently unless the table reports them.
    read = row;
    rowsBeyond = spec.excess == ExcessRows::Reported ? beyond : 0;
}

LoadOutcome fillTables(const TableFileSpec& spec, const pugi::xml_document& document, const FileText& text,
                       std::vector<TableGrid>& tables) {
    pugi::xml_node root = document.first_child();
    // An empty document gives a null node, whose type is no element; this yields "holds no
    // element".
    if (root.type() != pugi::node_element)
        throw FileError(text.path,
                        root ? "does not start with an element" + text.lineOf(root) : "holds no element");
    // Every count starts at 0, so a table read by a custom reader or lacking an optional section
    // reports no rows.
    LoadOutcome outcome{true, std::vector<int>(spec.tables.size(), 0),
                        std::vector<int>(spec.tables.size(), 0)};
    for (std::size_t t = 0; t < spec.tables.size(); ++t) {
        const TableSpec& table = spec.tables[t];
        // A custom reader gets the whole root and takes the place of section and row handling.
        if (table.readCustom) {
            table.readCustom(root, tables[t]);
            continue;
        }
        // A table without a section name takes its rows straight from the root.
        pugi::xml_node section = table.section ? root.child(table.section) : root;
        if (!section) {
            if (table.sectionRequired)
                throw FileError(text.path, std::string("has no \"") + table.section + "\" element");
            continue;
        }
        readRows(table, section, tables[t], text, outcome.rowsRead[t], outcome.rowsBeyond[t]);
    }
    return outcome;
}

bool hasShape(const TableFileSpec& spec, const std::vector<TableGrid>& tables) {
    // Shape means the same number of tables, and per table the same data rows and column count as
    // the spec.
    bool same = tables.size() == spec.tables.size();
    for (std::size_t t = 0; same && t < tables.size(); ++t)
        same = tables[t].dataRows() == spec.tables[t].dataRows &&
               tables[t].ColCount() == static_cast<int>(spec.tables[t].columns.size());
    return same;
}

// A cell as the file stores it: a check box of the check-box family by its tick, "Y" or "N".
std::string storedText(const TableSpec& spec, const TableGrid& grid, int row, int col) {
    const ColumnSpec& column = grid.column(col);
    if (column.written) return *column.written;
    // A `written` text replaces the cell. A check box of the plain family is written as its text.
    if (spec.family == RowFamily::CheckBox && isCheck(column)) return grid.checked(row, col) ? "Y" : "N";
    return grid.text(row, col);
}

void appendRows(const TableSpec& spec, pugi::xml_node section, const TableGrid& grid) {
    // Rows after the content are not written, even when they hold text.
    const int count = contentRows(spec, grid);
    for (int row = 1; row <= count; ++row) {
        pugi::xml_node element = section.append_child(spec.rowElement);
        for (int col = 1; col < grid.ColCount(); ++col) {
            const ColumnSpec& column = grid.column(col);
            if (column.xmlAttribute.empty()) continue;
            const std::string value = storedText(spec, grid, row, col);
            // A cell XML cannot hold throws, naming its row and column, and the serialization
            // stops.
            requireXmlText(value, "row " + std::to_string(row) + " of \"" + section.name() + "\", column \"" +
                                      column.xmlAttribute + "\"");
            element.append_attribute(column.xmlAttribute.c_str()).set_value(value.c_str());
        }
    }
}

// Catalogue texts of the rows below the first blank key cell: several rows, one row.
constexpr int kRowsBelowGapText = 1162, kRowBelowGapText = 1163;

// What a reset puts into the cells of a grid already cleared.
void fillResetCells(const TableSpec& spec, TableGrid& grid) {
    // Columns start at 2 because column 1 gets its reset text in any case.
    std::vector<int> checkColumns; // a check box of the plain family is a text like the others
    // The grid fills check boxes with "N"; a plain family resets them to an empty text instead.
    if (spec.family == RowFamily::Plain)
        for (int col = 2; col < grid.ColCount(); ++col)
            if (isCheck(grid.column(col))) checkColumns.push_back(col);
    for (int row = 1; row < grid.RowCount(); ++row) {
        // A grid of only the row-number column has no cell 1 to set.
        if (grid.ColCount() > 1) grid.setText(row, 1, spec.firstCellReset);
        for (int col : checkColumns)
            grid.setText(row, col, "");
    }
}

} // namespace

void resetTable(const TableSpec& spec, TableGrid& grid) {
    // A custom reset takes the place of both the clear and the reset cells.
    if (spec.resetCustom) {
        spec.resetCustom(grid);
        return;
    }
    grid.clear();
    fillResetCells(spec, grid);
}

std::vector<TableGrid> makeTables(const TableFileSpec& spec) {
    std::vector<TableGrid> tables;
    tables.reserve(spec.tables.size());
    for (const TableSpec& table : spec.tables) {
        // Each grid takes its table's columns as schema and its declared number of data rows.
        tables.emplace_back(table.columns, table.dataRows);
        // A new grid is clear already: clearing it again would double the cost of making it.
        if (table.resetCustom)
            table.resetCustom(tables.back());
        else
            fillResetCells(table, tables.back());
    }
    return tables;
}

void resetTables(const TableFileSpec& spec, std::vector<TableGrid>& tables) {
    // Grids of another shape, such as an empty vector on a first load, are made anew. Otherwise
    // they are reset in place.
    if (!hasShape(spec, tables)) {
        tables = makeTables(spec); // already reset as they are made
        return;
    }
    for (std::size_t t = 0; t < spec.tables.size(); ++t)
        resetTable(spec.tables[t], tables[t]);
}

LoadOutcome loadTableFile(const TableFileSpec& spec, const fs::path& path, std::vector<TableGrid>& tables) {
    // Resetting first gives every cell the file does not hold its reset value.
    resetTables(spec, tables);
    std::error_code error;
    // An error while checking also reads as no file.
    if (!fs::exists(path, error)) {
        if (spec.defaultsWithoutFile) spec.defaultsWithoutFile(tables);
        return {false, std::vector<int>(spec.tables.size(), 0), std::vector<int>(spec.tables.size(), 0)};
    }
    pugi::xml_document document;
    loadXmlFile(path, document);
    // Not in memory: a line number for a message comes from reading the file again.
    return fillTables(spec, document, FileText{path}, tables);
}

LoadOutcome parseTableFile(const TableFileSpec& spec, std::string_view content, const fs::path& nameForErrors,
                           std::vector<TableGrid>& tables) {
    resetTables(spec, tables);
    pugi::xml_document document;
    parseXml(content, nameForErrors, document);
    // In memory: line numbers are counted in `content` itself.
    return fillTables(spec, document, FileText{nameForErrors, content, true}, tables);
}

int contentRows(const TableSpec& spec, const TableGrid& grid) {
    // With the key filled in rows 1 to 3, blank in row 4 and filled in row 5, the extent is 3.
    return spec.extent == TableExtent::AllRows ? grid.dataRows() : grid.extent(spec.keyColumn);
}

std::string serializeTableFile(const TableFileSpec& spec, const std::vector<TableGrid>& tables) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child(spec.root);
    // Appended after the root, so the comment follows the root element as a sibling.
    if (spec.comment) document.append_child(pugi::node_comment).set_value(spec.comment);
    for (std::size_t t = 0; t < spec.tables.size(); ++t) {
        const TableSpec& table = spec.tables[t];
        if (table.writeCustom) {
            table.writeCustom(root, tables[t]);
            continue;
        }
        // A table without a section writes its rows straight into the root.
        appendRows(table, table.section ? root.append_child(table.section) : root, tables[t]);
    }
    return serializeXml(document);
}

void writeTableFile(const TableFileSpec& spec, const std::vector<TableGrid>& tables, const fs::path& path) {
    // Serialization runs inside writeXmlText through the lambda, which holds spec and tables by
    // reference.
    writeXmlText(path, [&] { return serializeTableFile(spec, tables); });
}

namespace {

// The first failing rule of one pass on a row, or none (also for a row the pass does not see).
std::optional<RuleFailure> passFailure(const RulePass& pass, const TableGrid& grid, int row,
                                       const std::vector<TableGrid>& tables,
                                       const CheckEnvironment& environment) {
    // A pass with an enable column sees only rows whose cell is "Y". With trimming and case
    // ignored, " y " qualifies; without trimming it does not.
    if (pass.rows.enableColumn > 0) {
        std::string_view enable = grid.text(row, pass.rows.enableColumn);
        if (pass.rows.trimmed) enable = trim(enable);
        if (pass.rows.ignoreCase ? !equalsIgnoringCase(enable, "Y") : enable != "Y") return std::nullopt;
    }
    // firstFailure gives the pass's first failing rule for this row.
    return firstFailure(pass.rules, RowView{grid, row, tables, environment});
}

RowProblem rowProblem(const TableSpec& table, int index, int row, const RuleFailure& failure,
                      const TextSource& texts) {
    // `index` is the table's position in the spec.
    return {index, row, composeMessage(table.messages, row, failure, texts), failure.message, failure.column};
}

} // namespace

std::vector<RowProblem> checkTables(const TableFileSpec& spec, const std::vector<TableGrid>& tables,
                                    const TextSource& texts, const CheckEnvironment& environment) {
    std::vector<RowProblem> problems;
    for (std::size_t t = 0; t < spec.tables.size(); ++t) {
        const TableSpec& table = spec.tables[t];
        const TableGrid& grid = tables[t];
        const int rows = contentRows(table, grid);
        // Indexed by row, slot 0 unused. A row that fails a pass is skipped by later passes, so
        // each row gets at most one problem, from its first failing pass.
        std::vector<bool> failed(static_cast<std::size_t>(rows) + 1, false);
        for (const RulePass& pass : table.checks)
            for (int row = 1; row <= rows; ++row) {
                if (failed[static_cast<std::size_t>(row)]) continue;
                if (auto failure = passFailure(pass, grid, row, tables, environment)) {
                    failed[static_cast<std::size_t>(row)] = true;
                    problems.push_back(rowProblem(table, static_cast<int>(t), row, *failure, texts));
                }
            }
    }
    // File-wide problems come after all row problems.
    for (RowProblem& problem : checkFileWide(spec, tables, texts))
        problems.push_back(std::move(problem));
    return problems;
}

std::vector<RowProblem> checkRows(const TableFileSpec& spec, const std::vector<TableGrid>& tables, int table,
                                  int first, int last, const TextSource& texts,
                                  const CheckEnvironment& environment) {
    // at() throws for a table index outside the spec.
    const TableSpec& tableSpec = spec.tables.at(static_cast<std::size_t>(table));
    const TableGrid& grid = tables.at(static_cast<std::size_t>(table));
    std::vector<RowProblem> problems;
    // Rows after the content are never checked; first is raised to 1.
    last = std::min(last, contentRows(tableSpec, grid));
    for (int row = std::max(first, 1); row <= last; ++row)
        for (const RulePass& pass : tableSpec.checks)
            if (auto failure = passFailure(pass, grid, row, tables, environment)) {
                problems.push_back(rowProblem(tableSpec, table, row, *failure, texts));
                // Stopping at the first failing pass gives each row the same problem checkTables
                // reports for it.
                break;
            }
    return problems;
}

std::vector<RowProblem> checkFileWide(const TableFileSpec& spec, const std::vector<TableGrid>& tables,
                                      const TextSource& texts) {
    std::vector<RowProblem> problems;
    // Every check runs in declaration order, and its problems are kept in the order it returns
    // them.
    for (const FileWideCheck& check : spec.fileWideChecks)
        for (RowProblem& problem : check(tables, texts))
            problems.push_back(std::move(problem));
    return problems;
}

std::vector<RowProblem> checkWarnings(const TableFileSpec& spec, const std::vector<TableGrid>& tables,
                                      const TextSource& texts) {
    std::vector<RowProblem> warnings;
    for (const FileWideCheck& check : spec.fileWideWarnings)
        for (RowProblem& warning : check(tables, texts))
            warnings.push_back(std::move(warning));
    return warnings;
}

std::vector<std::string> loadProblems(const TableFileSpec& spec, const LoadOutcome& outcome,
                                      const TextSource& texts) {
    std::vector<std::string> messages;
    // Bounded by both sizes, so an outcome of another spec cannot index past either.
    for (std::size_t t = 0; t < outcome.rowsBeyond.size() && t < spec.tables.size(); ++t) {
        if (outcome.rowsBeyond[t] == 0) continue;
        // A table read from the root is named by the root element.
        const std::string section = spec.tables[t].section ? spec.tables[t].section : spec.root;
        messages.push_back(
            fillPlaceholders(texts[kRowsBeyondTableText], {section, std::to_string(outcome.rowsBeyond[t]),
                                                           std::to_string(spec.tables[t].dataRows)}));
    }
    return messages;
}

bool rowHoldsData(const TableGrid& grid, int row) {
    for (int col = 1; col < grid.ColCount(); ++col)
        if (!isCheck(grid.column(col)) && !trim(grid.text(row, col)).empty()) return true;
    return false;
}

std::vector<int> rowsBelowGap(const TableSpec& spec, const TableGrid& grid) {
    std::vector<int> rows;
    // With a content of 3 rows and text in rows 5 and 6, the result is {5, 6}.
    for (int row = contentRows(spec, grid) + 1; row < grid.RowCount(); ++row)
        if (rowHoldsData(grid, row)) rows.push_back(row);
    return rows;
}

std::string rowsBelowGapProblem(const TableSpec& spec, const TableGrid& grid, const std::vector<int>& rows,
                                const TextSource& texts) {
    // rowRuns tells the rows in runs.
    const std::string runs = rowRuns(rows, texts);
    const ColumnSpec& key = grid.column(spec.keyColumn);
    // A caption index below 0 falls back to the section name, or to an empty text.
    const std::string caption =
        spec.caption >= 0 ? texts[spec.caption] : std::string(spec.section ? spec.section : "");
    // One row and several rows take different catalogue texts.
    return fillPlaceholders(texts[rows.size() == 1 ? kRowBelowGapText : kRowsBelowGapText],
                            {caption, runs, key.headerIndex >= 0 ? texts[key.headerIndex] : key.headerText});
}

} // namespace corvane
