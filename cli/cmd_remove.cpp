/*
 * Deletes a configuration folder through the remove command and lets removeConfiguration refuse
 * the active one. The active name is read from the folder that holds PROJECTS_DIR.
 */
#include "app/configuration_management.h"
#include "cli/cli_command.h"
#include "common/utf8_path.h"

#include <filesystem>
#include <ostream>

namespace corvane::cli {

namespace {

constexpr Argument kArguments[] = {positional("PROJECTS_DIR"), positional("NAME")};

// Deletes a configuration with its files; the one Corvane.xml beside
// PROJECTS_DIR names (the active one) stays.
int runRemove(const Arguments& arguments, std::ostream&, std::ostream& err) {
    const std::filesystem::path projects = utf8Path(arguments.value("PROJECTS_DIR"));
    const std::string& name = arguments.value("NAME");
    // absolute comes first because for a bare relative path such as "PROJECTS" the relative
    // parent_path would be empty.
    const std::string active = lastConfiguration(std::filesystem::absolute(projects).parent_path());
    const ManageOutcome outcome = removeConfiguration(projects, name, active);
    if (outcome == ManageOutcome::Done) return kOk;
    // describe turns the refusing outcome into the reason printed after the name.
    err << "corvane-cli remove: \"" << name << "\" not removed: " << describe(outcome) << '\n';
    return kFailed;
}

} // namespace

extern const Command removeCommand{"remove", kArguments,
                                   "deletes the configuration NAME with all its files, unless it is the "
                                   "active one Corvane.xml beside "
                                   "PROJECTS_DIR names",
                                   runRemove};

} // namespace corvane::cli
