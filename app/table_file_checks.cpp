#include "app/table_file_checks.h"

#include "common/file_error.h"
#include "common/table/table_file.h"

namespace corvane {

namespace {

struct OpenedFile {
    TableFileSpec spec;
    std::vector<TableGrid> tables;
    std::vector<std::string> problems;
};

// The file as the window opens it, with every problem OK would report.
OpenedFile open(const TableFileRow& row, const ProjectFileSet& files, const TextSource& texts,
                const CheckEnvironment& environment) {
    OpenedFile opened{row.declare({files, environment, nullptr, &texts}), {}, {}};
    const std::filesystem::path& path = files.path(row.file);
    try {
        LoadOutcome outcome = loadTableFile(opened.spec, path, opened.tables);
        // What OK shows first comes first: the rows' problems, then the rows OK would drop.
        for (RowProblem& problem : checkTables(opened.spec, opened.tables, texts, environment))
            opened.problems.push_back(std::move(problem.message));
        for (std::string& problem : loadProblems(opened.spec, outcome, texts))
            opened.problems.push_back(std::move(problem));
        if (row.moreChecks && outcome.fileFound)
            for (std::string& problem : row.moreChecks(path, texts))
                opened.problems.push_back(std::move(problem));
    } catch (const FileError& error) {
        opened.problems = {error.reason()};
    }
    return opened;
}

} // namespace

std::vector<std::string> checkTableFile(const TableFileRow& row, const ProjectFileSet& files,
                                        const TextSource& texts, const CheckEnvironment& environment) {
    return open(row, files, texts, environment).problems;
}

std::vector<std::string> resaveTableFile(const TableFileRow& row, const ProjectFileSet& files,
                                         const TextSource& texts, const CheckEnvironment& environment) {
    OpenedFile opened = open(row, files, texts, environment);
    if (opened.problems.empty()) writeTableFile(opened.spec, opened.tables, files.path(row.file));
    return opened.problems;
}

} // namespace corvane
