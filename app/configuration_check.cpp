#include "app/configuration_check.h"

#include "app/table_file_checks.h"
#include "common/file_error.h"
#include "settings/par_gen_check.h"

namespace corvane {

std::vector<FileProblems> checkConfiguration(const ProjectFileSet& files, const TextSource& texts,
                                             const CheckEnvironment& environment) {
    std::vector<FileProblems> found;
    auto add = [&](ProjectFile file, std::vector<std::string> messages) {
        if (!messages.empty()) found.push_back({fileName(file), std::move(messages)});
    };
    try {
        add(ProjectFile::ParGen, checkParGenFile(files.path(ProjectFile::ParGen), texts));
    } catch (const FileError& error) {
        add(ProjectFile::ParGen, {error.reason()});
    }
    for (const TableFileRow& row : tableFileRegistry()) add(row.file, checkTableFile(row, files, texts, environment));
    return found;
}

} // namespace corvane
