#include "spreadsheet/table_csv.h"

#include "common/table/cell_length.h"
#include "common/table/stored_columns.h"
#include "common/table/table_file.h"

#include <algorithm>

namespace corvane {

namespace {

std::string title(const ColumnSpec& column, const TextSource& texts) {
    return column.headerIndex >= 0 ? texts[column.headerIndex] : column.headerText;
}

std::string lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return text;
}

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// A check box's cell as a spreadsheet may write it: y and n in either case, empty for unticked.
std::string checkText(const std::string& text) {
    const std::string low = lowered(text);
    if (low == "y") return "Y";
    if (low == "n" || text.empty()) return "N";
    return text;
}

// The column a header title names, by any of its names; -1 for none.
int columnNamed(const TableSpec& spec, const std::vector<int>& columns, const std::string& name,
                const TextSource& english, const TextSource& user) {
    const std::string wanted = lowered(trimmed(name));
    if (wanted.empty()) return -1;
    for (int col : columns) {
        const ColumnSpec& column = spec.columns.at(static_cast<std::size_t>(col));
        for (const std::string& known : {title(column, english), title(column, user), column.xmlAttribute})
            if (!known.empty() && lowered(trimmed(known)) == wanted) return col;
    }
    return -1;
}

// Per field of the header, the column it fills (-1: none); titles naming no column are listed as unplaced.
std::vector<int> mapHeader(const TableSpec& spec, const CsvRecord& header, const TextSource& english,
                           const TextSource& user, std::vector<UnplacedRecord>& unplaced) {
    const std::vector<int> columns = spreadsheetColumns(spec);
    std::vector<int> mapping;
    for (const std::string& name : header.fields) {
        const int col = columnNamed(spec, columns, name, english, user);
        if (col >= 0 && std::find(mapping.begin(), mapping.end(), col) != mapping.end())
            throw CsvError(header.line, "the column \"" + name + "\" is named twice");
        if (col < 0) unplaced.push_back({header.line, "the table has no column \"" + name + "\""});
        mapping.push_back(col);
    }
    if (std::all_of(mapping.begin(), mapping.end(), [](int col) { return col < 0; }))
        throw CsvError(header.line, "no column title is one of this table's");
    return mapping;
}

// Why a cell's text cannot stand in its column; empty when it can.
std::string refusal(const TableGrid& row, int rowIndex, int col, const std::string& text,
                    const TextSource& english) {
    const ColumnSpec& column = row.column(col);
    if (isCheck(column))
        return text == "Y" || text == "N"
                   ? std::string{}
                   : "\"" + title(column, english) + "\" is \"" + text + "\", not Y or N";
    if (column.kind != ColumnKind::List || text.empty()) return {};
    // A fixed list is searched in place: copying it for every cell would cost more than the rest of a read.
    const std::vector<std::string> computed =
        column.valuesFor ? row.listFor(rowIndex, col) : std::vector<std::string>{};
    const std::vector<std::string>& allowed = column.valuesFor ? computed : column.values;
    if (allowed.empty() || std::find(allowed.begin(), allowed.end(), text) != allowed.end()) return {};
    return "\"" + title(column, english) + "\" does not allow \"" + text + "\"";
}

} // namespace

std::vector<int> spreadsheetColumns(const TableSpec& spec) {
    return storedColumns(spec);
}

std::string exportTableCsv(const TableSpec& spec, const TableGrid& grid, const TextSource& english,
                           const CsvExportOptions& options) {
    const std::vector<int> columns = spreadsheetColumns(spec);
    std::vector<CsvFields> records;
    CsvFields& header = records.emplace_back();
    for (int col : columns)
        header.push_back(title(grid.column(col), english));
    const int rows = contentRows(spec, grid);
    for (int row = 1; row <= rows; ++row) {
        CsvFields& record = records.emplace_back();
        for (int col : columns)
            record.push_back(grid.column(col).masked && !options.withSecrets ? std::string{}
                                                                             : grid.text(row, col));
    }
    return writeCsv(records, options.separator);
}

TableImport importTableCsv(const TableSpec& spec, const TableGrid& grid, const CsvText& csv,
                           const TextSource& english, const TextSource& user) {
    TableImport result;
    const std::vector<int> mapping = mapHeader(spec, csv.records.front(), english, user, result.unplaced);
    TableGrid scratch = grid; // each row is judged with its other cells in place, as a list may follow them
    for (std::size_t r = 1; r < csv.records.size(); ++r) {
        const CsvRecord& record = csv.records[r];
        if (record.fields.size() > mapping.size())
            throw CsvError(record.line, "the line has " + std::to_string(record.fields.size()) +
                                            " fields, the header " + std::to_string(mapping.size()));
        const int row = static_cast<int>(result.rows.size()) + 1;
        if (row > grid.dataRows()) {
            result.unplaced.push_back(
                {record.line, "the table holds " + std::to_string(grid.dataRows()) + " rows"});
            continue;
        }
        scratch.setRowCells(row, grid.rowCells(row));
        for (std::size_t f = 0; f < record.fields.size(); ++f) {
            const int col = mapping[f];
            if (col < 0) continue;
            std::string text = record.fields[f];
            const ColumnSpec& column = grid.column(col);
            if (cutToCellLength(text, column)) result.cut.push_back({row, col});
            if (column.masked && text.empty()) continue;
            scratch.setText(row, col, isCheck(column) ? checkText(text) : std::move(text));
        }
        std::string reason;
        for (int col : mapping)
            if (col >= 0 && reason.empty())
                reason = refusal(scratch, row, col, scratch.text(row, col), english);
        if (!reason.empty()) {
            result.unplaced.push_back({record.line, reason});
            std::erase_if(result.cut, [row](const CellPosition& cell) { return cell.row == row; });
            continue;
        }
        result.rows.push_back(scratch.rowCells(row));
        result.lines.push_back(record.line);
    }
    return result;
}

} // namespace corvane
