#pragma once
// A declared table file filled with rows, its checks' messages as the window words them, and its text as
// written or read: the shape of the CAN and CANopen file tests.
#include "common/table/table_file.h"
#include "text/text_catalogue.h"

#include <string>
#include <vector>

namespace corvane::testing {

// Rows per table, in file order; each row its cells from column 1.
using FileRows = std::vector<std::vector<TableRow>>;

inline std::vector<TableGrid> tablesWith(const TableFileSpec& spec, const FileRows& rows) {
    std::vector<TableGrid> tables = makeTables(spec);
    for (std::size_t t = 0; t < rows.size(); ++t)
        for (std::size_t r = 0; r < rows[t].size(); ++r)
            tables[t].setRowCells(static_cast<int>(r) + 1, rows[t][r]);
    return tables;
}

inline const TextCatalogue& englishTexts() {
    static const TextCatalogue texts = [] {
        TextCatalogue catalogue;
        catalogue.FillDefaultTexts();
        return catalogue;
    }();
    return texts;
}

// Every row's first problem, as the error box shows it.
inline std::vector<std::string> problemsOf(const TableFileSpec& spec, const FileRows& rows) {
    std::vector<std::string> messages;
    for (const RowProblem& problem : checkTables(spec, tablesWith(spec, rows), englishTexts(), {}))
        messages.push_back(problem.message);
    return messages;
}

// The tables a file's text loads into.
inline std::vector<TableGrid> parsed(const TableFileSpec& spec, const std::string& content) {
    std::vector<TableGrid> tables;
    parseTableFile(spec, content, "test.xml", tables);
    return tables;
}

} // namespace corvane::testing
