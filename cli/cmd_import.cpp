// corvane-cli import CONFIG_DIR FILE_NAME CSV_FILE: a spreadsheet into a table of a table file, as the
// editor's "Import from spreadsheet" preview and OK do it.
#include "cli/opened_table.h"
#include "common/table/cell_length.h"
#include "common/table/row_key.h"
#include "common/table/table_file.h"
#include "spreadsheet/table_csv.h"

#include <algorithm>
#include <ostream>

namespace corvane::cli {

extern const Command importCommand;

namespace {

constexpr Argument kArguments[] = {positional("CONFIG_DIR"),  positional("FILE_NAME"),
                                   positional("CSV_FILE"),    optionalOption("--table", "N"),
                                   optionalOption("--merge"), optionalOption("--dry-run")};

std::string columnTitle(const ColumnSpec& column, const TextSource& texts) {
    return column.headerIndex >= 0 ? texts[column.headerIndex] : column.headerText;
}

// "row 12: changed: Group 3 -> 4; Name a -> b" (a masked column only says that it changed), "row 40: added",
// "row 41: removed"; nothing for a row that stays as it is.
void printPreview(const OpenedTable& opened, const std::vector<TableRow>& before, const TableImport& result,
                  std::ostream& out) {
    const TableGrid& grid = opened.document.grid(opened.table);
    const std::vector<int> columns = spreadsheetColumns(opened.document.tableSpec(opened.table));
    for (std::size_t r = 0; r < result.rows.size(); ++r) {
        if (r >= before.size()) {
            out << "row " << r + 1 << ": added\n";
            continue;
        }
        std::string changes;
        for (int col : columns) {
            const std::string& was = before[r].at(static_cast<std::size_t>(col - 1));
            const std::string& now = result.rows[r].at(static_cast<std::size_t>(col - 1));
            if (was == now) continue;
            changes += changes.empty() ? "" : "; ";
            changes += columnTitle(grid.column(col), opened.texts);
            changes += grid.column(col).masked ? " changed" : " " + was + " -> " + now;
        }
        if (!changes.empty()) out << "row " << r + 1 << ": changed: " << changes << '\n';
    }
    for (std::size_t r = result.rows.size(); r < before.size(); ++r)
        out << "row " << r + 1 << ": removed\n";
    for (const UnplacedRecord& record : result.unplaced)
        out << "line " << record.line << ": cannot be placed: "
            << importProblemText(record.problem, opened.document.tableSpec(opened.table), opened.texts,
                                 opened.texts)
            << '\n';
}

// The spreadsheet read and placed; the exit code after printing why when it cannot be.
std::optional<int> readSpreadsheet(const Arguments& arguments, const OpenedTable& opened, TableImport& result,
                                   std::ostream& err) {
    const std::string& name = arguments.value("CSV_FILE");
    try {
        const CsvText csv = readCsvFile(utf8Path(name));
        result = importTableCsv(opened.document.tableSpec(opened.table), opened.document.grid(opened.table),
                                csv, opened.texts, opened.texts,
                                arguments.has("--merge") ? ImportMode::Merge : ImportMode::Replace);
    } catch (const FileError& error) {
        err << name << ": " << error.reason() << '\n';
        return kFailed;
    } catch (const CsvError& error) {
        err << name << ": " << error.what() << '\n';
        return kFailed;
    }
    return std::nullopt;
}

int runImport(const Arguments& arguments, std::ostream& out, std::ostream& err) {
    OpenedTable opened;
    if (const std::optional<int> failed = openTable(importCommand, arguments, opened, err)) return *failed;
    if (arguments.has("--merge") && !hasKey(opened.document.tableSpec(opened.table))) {
        err << arguments.value("FILE_NAME") << ": table " << opened.table + 1
            << " declares no key to merge by; import it without --merge to replace its content\n";
        return kFailed;
    }
    TableImport result;
    if (const std::optional<int> failed = readSpreadsheet(arguments, opened, result, err)) return *failed;
    const TableSpec& spec = opened.document.tableSpec(opened.table);
    const std::vector<TableRow> before =
        opened.document.grid(opened.table).rows(contentRows(spec, opened.document.grid(opened.table)));
    printPreview(opened, before, result, out);

    opened.document.setRows(opened.table, result.rows);
    if (!result.cut.empty()) // told, and the import goes on
        err << arguments.value("FILE_NAME")
            << ": warning: " << cutCellsMessage(opened.document.grid(opened.table), result.cut, opened.texts)
            << '\n';
    std::vector<std::string> problems;
    for (DocumentProblem& problem : opened.document.check(opened.texts, opened.environment))
        problems.push_back(std::move(problem.message));
    // Another table's rows below its first blank key cell would be lost without a word.
    for (std::string& problem : opened.document.rowsDroppedOnSaveProblems(opened.texts))
        problems.push_back(std::move(problem));
    for (const std::string& problem : problems)
        out << arguments.value("FILE_NAME") << ": " << problem << '\n';
    // A record left out would be lost without a word in the file: only a file placed whole is written.
    const bool recordLeftOut = std::any_of(result.unplaced.begin(), result.unplaced.end(),
                                           [](const UnplacedRecord& record) { return record.line > 1; });
    if (!problems.empty() || recordLeftOut) return kFailed;
    if (arguments.has("--dry-run")) return kOk;
    opened.document.save(opened.files);
    out << pathText(opened.files.path(opened.document.file(0).file)) << '\n';
    return kOk;
}

} // namespace

const Command importCommand{
    "import", kArguments,
    "a spreadsheet (CSV) into a table of a table file, replacing its content or, with --merge, the rows "
    "whose key the file names: prints what changes and the file's problems, and writes the file only when "
    "every line is placed and no check fails (never with --dry-run)",
    runImport};

} // namespace corvane::cli
