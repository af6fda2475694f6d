/*
 * Selects the active configuration by folder name, and checks that a name stays one plain folder.
 */
#include "app/app_state.h"
#include "common/utf8_path.h"

namespace corvane {

void AppState::activateProject(const std::string& name) {
    std::error_code ignored;
    // A failed directory check counts as no folder; Set_Files runs either way, so Files always
    // follows ProjectDir.
    if (isPlainFolderName(name) && std::filesystem::is_directory(ProjectsDir / utf8Path(name), ignored)) {
        ProjectName = name;
        ProjectDir = ProjectsDir / utf8Path(name);
    } else {
        ProjectName.clear();
        ProjectDir.clear();
    }
    Set_Files();
}

bool isPlainFolderName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    if (name.find_first_of("/\\:") != std::string::npos) return false;
    for (char c : name)
        if (static_cast<unsigned char>(c) < 0x20) return false;
    return utf8Path(name).filename() == utf8Path(name);
}

} // namespace corvane
