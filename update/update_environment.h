#pragma once
// What the update window sees of the running program: the folders the job file names and where it goes, and
// the choices it remembers between its showings. Each is a reference into the program's state.
#include "common/dialog_environment.h"

#include <filesystem>
#include <string>

namespace corvane {

inline constexpr const char* kDefaultIpAddress = "192.168.2.205";

// The device address of the last update (kept in Corvane.xml too), and the option and read-back chosen last
// in this run.
struct UpdateChoices {
    std::string LastIpAddress = kDefaultIpAddress;
    int UpdateOptionIndex = 0;
    bool UpdateReadBack = false;
};

struct UpdateEnvironment {
    DialogEnvironment dialog;
    const std::filesystem::path& appDir;     // the job file and the updater lie here
    const std::filesystem::path& masterDir;  // the firmware files
    const std::filesystem::path& projectDir; // the active configuration, its images in bin
    UpdateChoices& choices;
};

} // namespace corvane
