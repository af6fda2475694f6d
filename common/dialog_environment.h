#pragma once
// What every window needs of the running program, as the lowest layer sees it: the texts, the product code of
// its title, the platform facilities; table windows also the table options, the row clipboard and the paths
// of the configuration's files. Each is a reference into the program's state, so it follows every change.
#include "common/platform.h"
#include "common/project_file_set.h"
#include "common/table/table_options.h"
#include "common/text_source.h"

#include <string>

namespace corvane {

struct DialogEnvironment {
    const TextSource& texts;
    const std::string& softwareCode;
    Platform& platform;
};

struct EditorEnvironment {
    DialogEnvironment dialog;
    const TableOptions& tableOptions;
    SharedRowClipboard& clipboard;
    const ProjectFileSet& files;
};

} // namespace corvane
