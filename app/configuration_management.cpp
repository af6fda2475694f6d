#include "app/configuration_management.h"
#include "common/utf8_path.h"

#include "app/app_state.h"
#include "app/settings_file.h"
#include "common/file_error.h"

#include <random>

namespace corvane {

namespace fs = std::filesystem;

namespace {

bool isConfiguration(const fs::path& projectsDir, const std::string& name) {
    std::error_code error;
    return isPlainFolderName(name) &&
           fs::is_directory(fs::symlink_status(projectsDir / utf8Path(name), error));
}

// The new-configuration rules; `oldName` may differ from `newName` in letter
// case alone.
ManageOutcome checkNewName(const fs::path& projectsDir, const std::string& newName,
                           const std::string& oldName) {
    if (newName.empty()) return ManageOutcome::EmptyName;
    if (!isPlainFolderName(newName)) return ManageOutcome::Refused;
    // Asked before the folder itself: where the file system ignores letter case, the other
    // configuration's folder answers to the new name as well.
    if (!configurationNamedAlike(projectsDir, newName, oldName).empty()) return ManageOutcome::SameButForCase;
    std::error_code error;
    const fs::path target = projectsDir / utf8Path(newName);
    const fs::file_status status = fs::symlink_status(target, error);
    if (!fs::exists(status)) return ManageOutcome::Done;
    if (!fs::is_directory(status)) return ManageOutcome::Refused; // as creating the folder would be
    // On a file system that ignores letter case the old folder answers to the new
    // name too.
    const bool sameFolder =
        !oldName.empty() && newName != oldName && fs::equivalent(target, projectsDir / oldName, error);
    return sameFolder ? ManageOutcome::Done : ManageOutcome::AlreadyExists;
}

void removeQuietly(const fs::path& folder) {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

} // namespace

std::string temporaryConfigurationName(const std::string& name) {
    static std::mt19937_64 random{std::random_device{}()};
    return "." + name + ".tmp-" + std::to_string(random() % 1000000000);
}

ManageOutcome copyConfiguration(const fs::path& projectsDir, const std::string& name,
                                const std::string& typedName) {
    const std::string newName = configurationName(typedName);
    if (!isConfiguration(projectsDir, name)) return ManageOutcome::NotFound;
    if (const ManageOutcome outcome = checkNewName(projectsDir, newName, {}); outcome != ManageOutcome::Done)
        return outcome;
    const fs::path temporary = projectsDir / utf8Path(temporaryConfigurationName(newName));
    std::error_code error;
    // Links are copied as links, never followed out of the configuration.
    fs::copy(projectsDir / utf8Path(name), temporary,
             fs::copy_options::recursive | fs::copy_options::copy_symlinks, error);
    if (!error) fs::rename(temporary, projectsDir / utf8Path(newName), error);
    if (!error) return ManageOutcome::Done;
    removeQuietly(temporary);
    return ManageOutcome::Failed;
}

ManageOutcome renameConfiguration(const fs::path& projectsDir, const std::string& name,
                                  const std::string& typedName) {
    const std::string newName = configurationName(typedName);
    if (!isConfiguration(projectsDir, name)) return ManageOutcome::NotFound;
    if (const ManageOutcome outcome = checkNewName(projectsDir, newName, name);
        outcome != ManageOutcome::Done)
        return outcome;
    const fs::path from = projectsDir / utf8Path(name), to = projectsDir / utf8Path(newName);
    std::error_code error;
    // A change of letter case alone where the file system ignores case (Windows): both names are the one
    // folder, which a rename leaves as it is, so the folder goes through a temporary name.
    if (fs::equivalent(from, to, error)) {
        const fs::path temporary = projectsDir / utf8Path(temporaryConfigurationName(name));
        fs::rename(from, temporary, error);
        if (!error) fs::rename(temporary, to, error);
        return error ? ManageOutcome::Refused : ManageOutcome::Done;
    }
    fs::rename(from, to, error);
    return error ? ManageOutcome::Refused : ManageOutcome::Done;
}

ManageOutcome removeConfiguration(const fs::path& projectsDir, const std::string& name,
                                  const std::string& activeName) {
    if (!isConfiguration(projectsDir, name)) return ManageOutcome::NotFound;
    if (name == activeName) return ManageOutcome::Active;
    const fs::path temporary = projectsDir / utf8Path(temporaryConfigurationName(name));
    std::error_code error;
    fs::rename(projectsDir / utf8Path(name), temporary, error);
    if (error) return ManageOutcome::Failed;
    fs::remove_all(temporary, error);
    return error ? ManageOutcome::Failed : ManageOutcome::Done;
}

std::string lastConfiguration(const fs::path& appDir) {
    AppState settings;
    try {
        readSettingsFile(appDir / kSettingsFileName, settings);
    } catch (const FileError&) {
        return {};
    }
    return settings.ProjectName;
}

void followRename(const fs::path& appDir, const std::string& oldName, const std::string& newName) {
    const fs::path path = appDir / kSettingsFileName;
    AppState settings;
    try {
        readSettingsFile(path, settings);
    } catch (const FileError&) {
        return; // an unreadable file is the configurator's to keep aside at its
                // next start
    }
    if (settings.ProjectName != oldName) return;
    settings.ProjectName = newName;
    writeSettingsFile(path, settings);
}

std::string describe(ManageOutcome outcome) {
    switch (outcome) {
    case ManageOutcome::Done:
        return "done";
    case ManageOutcome::EmptyName:
        return "the new name is empty";
    case ManageOutcome::AlreadyExists:
        return "a configuration of the new name already exists";
    case ManageOutcome::Refused:
        return "the new name is not a valid folder name";
    case ManageOutcome::SameButForCase:
        return "a configuration whose name differs only in letter case already exists (one folder on "
               "Windows)";
    case ManageOutcome::NotFound:
        return "there is no such configuration";
    case ManageOutcome::Active:
        return "it is the active configuration";
    case ManageOutcome::Failed:
        return "the file system failed; nothing was changed";
    }
    return "";
}

} // namespace corvane
