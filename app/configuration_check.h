#pragma once
// Every problem of a configuration folder's files as their windows word them: the communication settings,
// then every table file in the order of the project file set.
#include "common/project_file_set.h"
#include "common/table/row_rules.h"
#include "common/text_source.h"

#include <string>
#include <string_view>
#include <vector>

namespace corvane {

struct FileProblems {
    std::string_view fileName;
    std::vector<std::string> messages;
};

// One entry per file with a problem, in file order; a file that cannot be loaded has one message, its reason.
std::vector<FileProblems> checkConfiguration(const ProjectFileSet& files, const TextSource& texts,
                                             const CheckEnvironment& environment);

} // namespace corvane
