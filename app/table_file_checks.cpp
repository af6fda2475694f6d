#include "app/table_file_checks.h"

#include "common/file_error.h"
#include "common/table/table_document.h"

namespace corvane {

namespace {

struct OpenedFile {
    TableDocument document;
    std::vector<TableFileProblem> problems;
    // Where the lines of the rows below the tables' gaps lie among the problems (OK asks before it drops
    // those rows).
    std::size_t firstGap = 0, gaps = 0;
    std::vector<TableFileProblem> warnings; // stop no save
};

// A problem of the document, named by the noun of its table's rows, the row's number and the column's title.
TableFileProblem located(const TableFileRow& row, const TableDocument& document,
                         const DocumentProblem& problem, const TextSource& texts) {
    TableFileProblem result{problem.message};
    const std::size_t table = static_cast<std::size_t>(document.place(problem.table).second);
    if (table >= row.rows.size()) return result;
    result.table = row.rows[table].noun;
    if (problem.row > 0) result.row = std::to_string(problem.row - 1 + row.rows[table].first);
    if (problem.column > 0) {
        const ColumnSpec& column = document.grid(problem.table).column(problem.column);
        result.column = column.headerIndex >= 0 ? texts[column.headerIndex] : column.headerText;
    }
    return result;
}

// The file as the window opens it, with every problem OK would report.
OpenedFile open(const TableFileRow& row, const ProjectFileSet& files, const TextSource& texts,
                const CheckEnvironment& environment) {
    OpenedFile opened;
    TableDocument& document = opened.document;
    document.declare({row.declare({files, environment, nullptr, &texts})});
    try {
        document.load(files, texts);
        // What OK shows first comes first: the rows' problems, the rows OK would ask about, the rows it
        // drops.
        for (const DocumentProblem& problem : document.check(texts, environment))
            opened.problems.push_back(located(row, document, problem, texts));
        opened.firstGap = opened.problems.size();
        for (std::string& problem : document.rowsDroppedOnSaveProblems(texts))
            opened.problems.push_back({std::move(problem)});
        opened.gaps = opened.problems.size() - opened.firstGap;
        for (std::string& reason : document.unwritable())
            opened.problems.push_back({std::move(reason)});
        for (const DocumentProblem& problem : document.loadProblems())
            opened.problems.push_back(located(row, document, problem, texts));
        if (row.moreChecks && document.fileFound(0))
            for (std::string& problem : row.moreChecks(files.path(row.file), texts))
                opened.problems.push_back({std::move(problem)});
        for (const DocumentProblem& warning : document.warnings(texts)) {
            opened.warnings.push_back(located(row, document, warning, texts));
            opened.warnings.back().warning = true;
        }
    } catch (const FileError& error) {
        opened.problems = {{error.reason()}};
        opened.gaps = 0;
    }
    return opened;
}

} // namespace

std::vector<TableFileProblem> checkTableFile(const TableFileRow& row, const ProjectFileSet& files,
                                             const TextSource& texts, const CheckEnvironment& environment) {
    OpenedFile opened = open(row, files, texts, environment);
    for (TableFileProblem& warning : opened.warnings)
        opened.problems.push_back(std::move(warning));
    return opened.problems;
}

std::vector<std::string> resaveTableFile(const TableFileRow& row, const ProjectFileSet& files,
                                         const TextSource& texts, const CheckEnvironment& environment,
                                         RowsBelowGaps rowsBelowGaps) {
    OpenedFile opened = open(row, files, texts, environment);
    if (rowsBelowGaps == RowsBelowGaps::Dropped) {
        const auto first = opened.problems.begin() + static_cast<std::ptrdiff_t>(opened.firstGap);
        opened.problems.erase(first, first + static_cast<std::ptrdiff_t>(opened.gaps));
    }
    if (opened.problems.empty()) opened.document.save(files);
    std::vector<std::string> messages;
    for (TableFileProblem& problem : opened.problems)
        messages.push_back(std::move(problem.message));
    return messages;
}

} // namespace corvane
