#include "app/table_file_checks.h"

#include "common/file_error.h"
#include "common/table/table_document.h"

namespace corvane {

namespace {

struct OpenedFile {
    TableDocument document;
    std::vector<std::string> problems;
    // Where the lines of the rows below the tables' gaps lie among the problems (OK asks before it drops
    // those rows).
    std::size_t firstGap = 0, gaps = 0;
};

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
        for (DocumentProblem& problem : document.check(texts, environment))
            opened.problems.push_back(std::move(problem.message));
        opened.firstGap = opened.problems.size();
        for (std::string& problem : document.rowsDroppedOnSaveProblems(texts))
            opened.problems.push_back(std::move(problem));
        opened.gaps = opened.problems.size() - opened.firstGap;
        for (std::string& reason : document.unwritable())
            opened.problems.push_back(std::move(reason));
        for (const DocumentProblem& problem : document.loadProblems())
            opened.problems.push_back(problem.message);
        if (row.moreChecks && document.fileFound(0))
            for (std::string& problem : row.moreChecks(files.path(row.file), texts))
                opened.problems.push_back(std::move(problem));
    } catch (const FileError& error) {
        opened.problems = {error.reason()};
        opened.gaps = 0;
    }
    return opened;
}

} // namespace

std::vector<std::string> checkTableFile(const TableFileRow& row, const ProjectFileSet& files,
                                        const TextSource& texts, const CheckEnvironment& environment) {
    return open(row, files, texts, environment).problems;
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
    return opened.problems;
}

} // namespace corvane
