#pragma once
// Duplicating, renaming and removing configurations: the folders directly
// inside PROJECTS. A new name obeys the rules of a new configuration; nothing
// is ever half done where the configuration list would show it.
#include "app/new_configuration.h"

#include <filesystem>
#include <string>

namespace corvane {

enum class ManageOutcome {
    Done,
    EmptyName,      // text 107
    AlreadyExists,  // text 106
    Refused,        // text 105: the file system refuses the new name, or it would leave
                    // PROJECTS
    SameButForCase, // text 1506: another configuration's name in other letter case
    NotFound,       // no configuration of that name
    Active,         // the active configuration cannot be removed
    Failed,         // the file system failed half-way; a copy begun is removed again
};

// `newName` is taken without the blanks around it (configurationName).

// Copies the configuration `name` with every file under it to `newName`. The
// copy is made under a hidden temporary name and renamed into place at the end.
ManageOutcome copyConfiguration(const std::filesystem::path& projectsDir, const std::string& name,
                                const std::string& newName);

// Renames the configuration `name` to `newName` (a new name differing only in
// letter case from `name` is allowed, not from another configuration's).
ManageOutcome renameConfiguration(const std::filesystem::path& projectsDir, const std::string& name,
                                  const std::string& newName);

// Removes the configuration `name` with its files, unless it is `activeName`.
// It is first renamed to a hidden temporary name, so an interrupted removal
// leaves no half configuration in the list.
ManageOutcome removeConfiguration(const std::filesystem::path& projectsDir, const std::string& name,
                                  const std::string& activeName);

// The last configuration Corvane.xml in `appDir` names (the active one at the
// next start); empty when there is none or the file cannot be read.
std::string lastConfiguration(const std::filesystem::path& appDir);

// After a rename: Corvane.xml in `appDir`, when it names `oldName`, names
// `newName` instead. Throws FileError when it cannot be written.
void followRename(const std::filesystem::path& appDir, const std::string& oldName,
                  const std::string& newName);

// What a failed outcome says, in English, for the command line.
std::string describe(ManageOutcome outcome);

// A hidden name beside `name` for work in progress, never listed as a
// configuration.
std::string temporaryConfigurationName(const std::string& name);

} // namespace corvane
