#include "app/table_file_checks.h"

#include "common/file_error.h"
#include "common/table/table_document.h"

namespace corvane {

namespace {

struct OpenedFile {
    TableDocument document;
    std::vector<std::string> problems;
};

// The file as the window opens it, with every problem OK would report.
OpenedFile open(const TableFileRow& row, const ProjectFileSet& files, const TextSource& texts,
                const CheckEnvironment& environment) {
    OpenedFile opened;
    opened.document.declare({row.declare({files, environment, nullptr, &texts})});
    try {
        opened.document.load(files, texts);
        // What OK shows first comes first: the rows' problems, then the rows OK would drop.
        for (DocumentProblem& problem : opened.document.check(texts, environment))
            opened.problems.push_back(std::move(problem.message));
        for (const DocumentProblem& problem : opened.document.loadProblems())
            opened.problems.push_back(problem.message);
        if (row.moreChecks && opened.document.fileFound(0))
            for (std::string& problem : row.moreChecks(files.path(row.file), texts))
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
    if (opened.problems.empty()) opened.document.save(files);
    return opened.problems;
}

} // namespace corvane
