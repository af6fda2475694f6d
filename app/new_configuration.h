#pragma once
// Creating a configuration: a new folder directly inside PROJECTS, with its bin folder, made active.
#include "app/app_state.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace corvane {

enum class NewConfigurationOutcome {
    Created,
    EmptyName,      // text 107
    AlreadyExists,  // text 106
    Refused,        // text 105: the file system refuses the name, or it would leave PROJECTS
    SameButForCase, // text 1506: another configuration's name in other letter case (one folder on Windows)
};

// A configuration's name as typed, without the blanks around it.
std::string configurationName(std::string_view typed);

// A configuration inside `projectsDir`, other than `except`, whose name is `name` in other letter case;
// empty when there is none.
std::string configurationNamedAlike(const std::filesystem::path& projectsDir, const std::string& name,
                                    const std::string& except = {});

// The name is taken without the blanks around it. On success the configuration is active.
NewConfigurationOutcome createConfiguration(AppState& state, const std::string& name);

// The catalogue message of a failed outcome.
int messageText(NewConfigurationOutcome outcome);

} // namespace corvane
