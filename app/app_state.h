#pragma once
// The process-wide state: folders, the active configuration, the option flags and the shared lists.
// One object, created at start-up; each window receives the part it needs (its environment). The table
// options, the row clipboard and the update window's choices are the parts other layers define.
#include "common/dialog_environment.h"
#include "common/project_file_set.h"
#include "common/software_version.h"
#include "common/table/table_options.h"
#include "text/text_catalogue.h"
#include "update/update_environment.h"

#include <filesystem>
#include <string>
#include <vector>

namespace corvane {

inline constexpr const char* kSoftwareCode = "QS51207";
inline constexpr const char* kSoftwareDescription = "DALI / Ethernet - Converter";
inline constexpr const char* kAppCaption = "Telvornet - Configurator QS51207 - DALI / Ethernet ";

struct AppState : TableOptions, SharedRowClipboard, UpdateChoices {
    std::filesystem::path AppDir;
    std::filesystem::path MasterDir;
    std::filesystem::path ProjectsDir;
    std::filesystem::path LanguageDir;

    std::string ProjectName;          // empty when no configuration is active
    std::filesystem::path ProjectDir; // empty when no configuration is active
    ProjectFileSet Files;             // recomputed by Set_Files whenever ProjectDir changes

    std::string AppCaption;
    std::string SoftwareCode;
    std::string SoftwareDescription;
    std::string LanguageName = "English";

    bool EnableInternet = false;
    bool EnableUpdateCheck = false;

    TextCatalogue Texts;

    std::vector<std::string> MibInputNames;
    std::vector<std::string> MibOutputNames;

    bool hasProject() const { return !ProjectName.empty(); }

    // What a window, a table editor and the update window see of this state.
    DialogEnvironment dialogEnvironment(Platform& platform) const { return {Texts, SoftwareCode, platform}; }
    EditorEnvironment editorEnvironment(Platform& platform) {
        return {dialogEnvironment(platform), *this, *this, Files};
    }
    UpdateEnvironment updateEnvironment(Platform& platform) {
        return {dialogEnvironment(platform), AppDir, MasterDir, ProjectDir, *this};
    }

    // Recomputes the fifteen project file paths from ProjectDir.
    void Set_Files() { Files = ProjectFileSet::inside(ProjectDir); }

    // Makes `name` the active configuration and recomputes the file set. A name that is not one
    // existing folder directly inside ProjectsDir leaves no configuration active.
    void activateProject(const std::string& name);
};

// True when `name` names exactly one folder inside its parent: not empty, not "." or "..",
// without path separators or a drive, so it can never reach outside PROJECTS.
bool isPlainFolderName(const std::string& name);

} // namespace corvane
