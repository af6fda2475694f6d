#include "spreadsheet/table_csv.h"

#include "common/table/cell_length.h"
#include "common/table/row_key.h"
#include "common/table/stored_columns.h"
#include "common/table/table_file.h"

#include <algorithm>
#include <map>
#include <optional>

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

// The spreadsheet's columns: the row's place first where it is the key, then the cells.
std::vector<int> csvColumns(const TableSpec& spec) {
    std::vector<int> columns = spreadsheetColumns(spec);
    if (spec.key.column == 0) columns.insert(columns.begin(), 0);
    return columns;
}

// Per field of the header, the column it fills (-1: none); titles naming no column are listed as unplaced.
std::vector<int> mapHeader(const TableSpec& spec, const CsvRecord& header, const TextSource& english,
                           const TextSource& user, std::vector<UnplacedRecord>& unplaced) {
    const std::vector<int> columns = csvColumns(spec);
    std::vector<int> mapping;
    for (const std::string& name : header.fields) {
        const int col = columnNamed(spec, columns, name, english, user);
        if (col >= 0 && std::find(mapping.begin(), mapping.end(), col) != mapping.end())
            throw ImportError(header.line, {ImportReason::TitleTwice, -1, name}, spec, english);
        if (col < 0) unplaced.push_back({header.line, {ImportReason::UnknownColumn, -1, name}});
        mapping.push_back(col);
    }
    if (std::all_of(mapping.begin(), mapping.end(), [](int col) { return col <= 0; }))
        throw ImportError(header.line, {ImportReason::NoTitleMatches}, spec, english);
    return mapping;
}

// Why a cell's text cannot stand in its column; none when it can.
std::optional<ImportProblem> refusal(const TableGrid& row, int rowIndex, int col, const std::string& text) {
    const ColumnSpec& column = row.column(col);
    if (isCheck(column)) {
        if (text == "Y" || text == "N") return std::nullopt;
        return ImportProblem{ImportReason::NotYesNo, col, text};
    }
    if (column.kind != ColumnKind::List || text.empty()) return std::nullopt;
    // A fixed list is searched in place: copying it for every cell would cost more than the rest of a read.
    const std::vector<std::string> computed =
        column.valuesFor ? row.listFor(rowIndex, col) : std::vector<std::string>{};
    const std::vector<std::string>& allowed = column.valuesFor ? computed : column.values;
    if (allowed.empty() || std::find(allowed.begin(), allowed.end(), text) != allowed.end())
        return std::nullopt;
    return ImportProblem{ImportReason::NotInList, col, text};
}

} // namespace

std::vector<int> spreadsheetColumns(const TableSpec& spec) {
    return storedColumns(spec);
}

std::string exportTableCsv(const TableSpec& spec, const TableGrid& grid, const TextSource& english,
                           const CsvExportOptions& options) {
    const std::vector<int> columns = csvColumns(spec);
    std::vector<CsvFields> records;
    CsvFields& header = records.emplace_back();
    for (int col : columns)
        header.push_back(title(grid.column(col), english));
    const int rows = contentRows(spec, grid);
    for (int row = 1; row <= rows; ++row) {
        CsvFields& record = records.emplace_back();
        for (int col : columns) {
            if (col == 0)
                record.push_back(rowKey(spec, grid, row));
            else
                record.push_back(grid.column(col).masked && !options.withSecrets ? std::string{}
                                                                                 : grid.text(row, col));
        }
    }
    return writeCsv(records, options.separator);
}

namespace {

// Where the records of a file go: in file order, or by the key the table declares.
class Placement {
  public:
    Placement(const TableSpec& spec, const TableGrid& grid, const std::vector<int>& mapping, ImportMode mode,
              const TextSource& english, int headerLine)
        : spec_(spec), grid_(grid), english_(english) {
        const auto key = std::find(mapping.begin(), mapping.end(), spec.key.column);
        keyField_ = hasKey(spec) && key != mapping.end() ? static_cast<int>(key - mapping.begin()) : -1;
        byKey_ = keyField_ >= 0 && (mode == ImportMode::Merge || spec.key.column == 0);
        if (mode == ImportMode::Merge && keyField_ < 0)
            throw ImportError(headerLine,
                              hasKey(spec) ? ImportProblem{ImportReason::NoKeyColumn, spec.key.column}
                                           : ImportProblem{ImportReason::NoKeyDeclared},
                              spec, english);
        if (mode == ImportMode::Merge) {
            held_ = spec.key.column == 0 ? grid.dataRows() : contentRows(spec, grid);
            base_ = grid.rows(held_);
        } else if (spec.key.column == 0) {
            TableGrid reset = grid;
            resetTable(spec, reset);
            held_ = grid.dataRows();
            base_ = reset.rows(held_);
        }
    }

    // The rows the records start from: the table's in a merge, reset ones where the place is the key.
    const std::vector<TableRow>& base() const { return base_; }

    // The row (1 …) a record fills, given the rows placed so far; 0 after saying why in `reason`.
    int rowOf(const CsvRecord& record, int placed, ImportProblem& reason) {
        if (!byKey_) return rowWithin(placed + 1, reason);
        const std::size_t field = static_cast<std::size_t>(keyField_);
        const std::string key = field < record.fields.size() ? trimmed(record.fields[field]) : std::string{};
        if (key.empty()) {
            reason = {ImportReason::NoKey, spec_.key.column};
            return 0;
        }
        const int row = rowWithKey(spec_, grid_, held_, key);
        if (row == 0 && spec_.key.column == 0) {
            reason = {ImportReason::UnknownKey, spec_.key.column, key};
            return 0;
        }
        // "01" names the same place as "1": a row found is remembered by its number.
        const auto [seen, fresh] = keyLines_.emplace(row > 0 ? "#" + std::to_string(row) : key, record.line);
        if (!fresh)
            throw ImportError(record.line,
                              {ImportReason::KeyTwice, spec_.key.column, key, std::to_string(seen->second)},
                              spec_, english_);
        return row > 0 ? row : rowWithin(static_cast<int>(base_.size()) + ++added_, reason);
    }

  private:
    int rowWithin(int row, ImportProblem& reason) const {
        if (row <= grid_.dataRows()) return row;
        reason = {ImportReason::TableFull, -1, std::to_string(grid_.dataRows())};
        return 0;
    }

    const TableSpec& spec_;
    const TableGrid& grid_;
    const TextSource& english_;
    int keyField_ = -1;
    bool byKey_ = false;
    int held_ = 0;
    int added_ = 0;
    std::vector<TableRow> base_;
    std::map<std::string, int> keyLines_;
};

// The record's cells over `base` in row `row` of `scratch`, each cut to what its cell holds (listed in
// `cut`); the reason it cannot stand there, if any.
std::optional<ImportProblem> fillRow(TableGrid& scratch, int row, const TableRow& base,
                                     const CsvRecord& record, const std::vector<int>& mapping,
                                     std::vector<CellPosition>& cut) {
    scratch.setRowCells(row, base);
    for (std::size_t f = 0; f < record.fields.size(); ++f) {
        const int col = mapping[f];
        if (col <= 0) continue;
        std::string text = record.fields[f];
        const ColumnSpec& column = scratch.column(col);
        if (cutToCellLength(text, column)) cut.push_back({row, col});
        if (column.masked && text.empty()) continue;
        scratch.setText(row, col, isCheck(column) ? checkText(text) : std::move(text));
    }
    for (int col : mapping)
        if (col > 0)
            if (std::optional<ImportProblem> reason = refusal(scratch, row, col, scratch.text(row, col)))
                return reason;
    return std::nullopt;
}

} // namespace

TableImport importTableCsv(const TableSpec& spec, const TableGrid& grid, const CsvText& csv,
                           const TextSource& english, const TextSource& user, ImportMode mode) {
    TableImport result;
    const CsvRecord& header = csv.records.front();
    const std::vector<int> mapping = mapHeader(spec, header, english, user, result.unplaced);
    Placement placement(spec, grid, mapping, mode, english, header.line);
    result.rows = placement.base();
    result.lines.assign(result.rows.size(), 0);
    TableGrid scratch = grid; // each row is judged with its other cells in place, as a list may follow them
    int placed = 0;
    for (std::size_t r = 1; r < csv.records.size(); ++r) {
        const CsvRecord& record = csv.records[r];
        if (record.fields.size() > mapping.size())
            throw ImportError(record.line,
                              {ImportReason::TooManyFields, -1, std::to_string(record.fields.size()),
                               std::to_string(mapping.size())},
                              spec, english);
        ImportProblem reason;
        const int row = placement.rowOf(record, placed, reason);
        const auto at = static_cast<std::size_t>(row - 1);
        std::optional<ImportProblem> refused;
        if (row > 0)
            refused = fillRow(scratch, row, at < result.rows.size() ? result.rows[at] : grid.rowCells(row),
                              record, mapping, result.cut);
        if (row == 0 || refused) {
            result.unplaced.push_back({record.line, refused ? *refused : reason});
            std::erase_if(result.cut, [row](const CellPosition& cell) { return cell.row == row; });
            continue;
        }
        ++placed;
        if (at >= result.rows.size()) {
            result.rows.resize(at + 1);
            result.lines.resize(at + 1, 0);
        }
        result.rows[at] = scratch.rowCells(row);
        result.lines[at] = record.line;
    }
    return result;
}

} // namespace corvane
