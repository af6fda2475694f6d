/*
 * Describes the DALI-2 access file as two tables, functions then rules, in one table file;
 * dali2AccessFile builds the spec, and every entry point rebuilds it. Reading runs loadTableFile
 * or parseTableFile into grids and takes as many rows of each as were read; writing fills fresh
 * grids from the row lists and hands them to serializeTableFile or writeTableFile.
 */
#include "dali/dali2_access_file.h"

#include "common/table/table_file.h"
#include "common/xml_file.h"
#include "dali/dali2_rules.h"
#include "dali/dali2_warnings.h"
#include "dali/dali_tables.h"
#include "dali/function_references.h"

namespace corvane {

namespace {

// Grid columns are the schema index plus one, as the key columns below also count them.
constexpr int kRuleEnableColumn = 1 + RuEnable;
// The window's pages that show the tables.
constexpr int kRulesCaption = 2556, kFunctionsCaption = 2557;

TableSpec functionTable() {
    TableSpec table{.gridName = "ACG",
                    .columns = functionTableSchema(),
                    .dataRows = kFunctionCapacity,
                    .keyColumn = 1 + FnFunction,
                    .section = kDali2FunctionsSection};
    table.messages = {MessageStyle::Pattern};
    table.checks = dali2FunctionChecks();
    return table;
}

TableSpec ruleTable(ListSource functionSelector) {
    TableSpec table{.gridName = "ASG",
                    .columns = ruleTableSchema(std::move(functionSelector)),
                    .dataRows = kRuleCapacity,
                    .keyColumn = 1 + RuDevSen,
                    .section = kDali2RulesSection,
                    .family = RowFamily::CheckBox,
                    .tickFirst = true,
                    .firstCellReset = "Y"};
    // Only "N" unticks a rule; any other text, or none, ticks it.
    table.afterRowRead = [](TableGrid& grid, int row, const std::vector<bool>&) {
        // The test is case-sensitive: "n" or a blank becomes "Y", and "N" alone stays as read.
        if (grid.text(row, kRuleEnableColumn) != "N") grid.setText(row, kRuleEnableColumn, "Y");
    };
    table.messages = {MessageStyle::Pattern};
    table.checks = dali2RuleChecks();
    return table;
}

// The tables vector is indexed by FunctionsTable and RulesTable, so the order in which
// dali2AccessFile pushes the tables must agree with them.
Dali2Access rowsOf(const std::vector<TableGrid>& tables, int functions, int rules) {
    return {tables[FunctionsTable].rows(functions), tables[RulesTable].rows(rules)};
}

} // namespace

TableFileSpec dali2AccessFile(ListSource functionSelector) {
    TableFileSpec spec{
        .file = ProjectFile::Dali2Access, .root = kDali2Root, .comment = kSoftwareVersionComment.data()};
    spec.tables.push_back(functionTable());
    spec.tables.push_back(ruleTable(std::move(functionSelector)));
    spec.fileWideWarnings = {dali2Warnings, functionReferenceWarnings};
    // Captions are given in table order, the functions page first.
    return withCaptions(std::move(spec), {kFunctionsCaption, kRulesCaption});
}

// The context is not used; the spec is built with dali2AccessFile's default selector.
TableFileSpec dali2AccessDeclaration(const TableFileContext&) {
    return dali2AccessFile();
}

std::optional<Dali2Access> readDali2AccessFile(const std::filesystem::path& path) {
    const TableFileSpec spec = dali2AccessFile();
    std::vector<TableGrid> tables;
    LoadOutcome outcome = loadTableFile(spec, path, tables);
    // An absent file gives nullopt, not empty tables, so callers can tell the two apart.
    if (!outcome.fileFound) return std::nullopt;
    return rowsOf(tables, outcome.rowsRead[FunctionsTable], outcome.rowsRead[RulesTable]);
}

Dali2Access parseDali2Access(std::string_view content, const std::filesystem::path& nameForErrors) {
    const TableFileSpec spec = dali2AccessFile();
    std::vector<TableGrid> tables;
    LoadOutcome outcome = parseTableFile(spec, content, nameForErrors, tables);
    return rowsOf(tables, outcome.rowsRead[FunctionsTable], outcome.rowsRead[RulesTable]);
}

std::vector<TableGrid> dali2Tables(const Dali2Access& rows) {
    std::vector<TableGrid> tables = makeTables(dali2AccessFile());
    auto fill = [](TableGrid& grid, const std::vector<TableRow>& from) {
        // Grid rows count from 1; list entries past the grid's dataRows() are dropped.
        for (std::size_t k = 0; k < from.size() && static_cast<int>(k) < grid.dataRows(); ++k)
            grid.setRowCells(static_cast<int>(k) + 1, from[k]);
    };
    fill(tables[FunctionsTable], rows.functions);
    fill(tables[RulesTable], rows.rules);
    return tables;
}

Dali2Access dali2Rows(const std::vector<TableGrid>& tables) {
    // Every one of the grids' dataRows() rows is taken, not just those read from a file.
    return rowsOf(tables, tables[FunctionsTable].dataRows(), tables[RulesTable].dataRows());
}

std::string serializeDali2Access(const Dali2Access& tables) {
    return serializeTableFile(dali2AccessFile(), dali2Tables(tables));
}

void writeDali2AccessFile(const Dali2Access& tables, const std::filesystem::path& path) {
    writeTableFile(dali2AccessFile(), dali2Tables(tables), path);
}

} // namespace corvane
