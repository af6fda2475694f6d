#include "app/new_configuration.h"

#include "common/text_util.h"
#include "common/utf8_path.h"

namespace corvane {

namespace fs = std::filesystem;

std::string configurationName(std::string_view typed) {
    return std::string(trim(typed));
}

// Letter case is compared for ASCII letters: the names Windows folds beyond them are rare in folder names.
std::string configurationNamedAlike(const fs::path& projectsDir, const std::string& name,
                                    const std::string& except) {
    std::error_code error;
    for (fs::directory_iterator entry(projectsDir, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string listed = pathText(entry->path().filename());
        if (listed != name && listed != except && !listed.starts_with('.') &&
            equalsIgnoringCase(listed, name) && entry->is_directory(error))
            return listed;
    }
    return {};
}

NewConfigurationOutcome createConfiguration(AppState& state, const std::string& typed) {
    const std::string name = configurationName(typed);
    if (name.empty()) return NewConfigurationOutcome::EmptyName;
    std::error_code error;
    // A separator, "." or ".." would create or reuse a folder outside PROJECTS.
    if (!isPlainFolderName(name)) return NewConfigurationOutcome::Refused;
    // Asked before the folder itself: where the file system ignores letter case, the other
    // configuration's folder answers to the new name as well.
    if (!configurationNamedAlike(state.ProjectsDir, name).empty())
        return NewConfigurationOutcome::SameButForCase;
    const fs::path folder = state.ProjectsDir / utf8Path(name);
    if (fs::is_directory(folder, error)) return NewConfigurationOutcome::AlreadyExists;
    // One level only: a missing PROJECTS folder is not recreated here.
    if (!fs::create_directory(folder, error) || error) return NewConfigurationOutcome::Refused;
    fs::create_directories(folder / "bin", error); // a failure shows later, when images are written
    state.activateProject(name);
    return NewConfigurationOutcome::Created;
}

int messageText(NewConfigurationOutcome outcome) {
    switch (outcome) {
    case NewConfigurationOutcome::EmptyName:
        return 107;
    case NewConfigurationOutcome::AlreadyExists:
        return 106;
    case NewConfigurationOutcome::Refused:
        return 105;
    case NewConfigurationOutcome::SameButForCase:
        return 1506;
    case NewConfigurationOutcome::Created:
        break;
    }
    return -1;
}

} // namespace corvane
