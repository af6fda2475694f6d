/*
 * Renames a configuration through the rename command in two steps. renameConfiguration renames the
 * folder, then followRename updates Corvane.xml in the folder above PROJECTS_DIR. A refused rename
 * returns before Corvane.xml is touched.
 */
#include "app/configuration_management.h"
#include "cli/cli_command.h"
#include "common/file_error.h"
#include "common/utf8_path.h"

#include <filesystem>
#include <ostream>

namespace corvane::cli {

namespace {

constexpr Argument kArguments[] = {positional("PROJECTS_DIR"), positional("NAME"), positional("NEW_NAME")};

// Renames a configuration as the open-configuration dialog's Rename does; the
// last configuration in Corvane.xml beside PROJECTS_DIR follows.
int runRename(const Arguments& arguments, std::ostream&, std::ostream& err) {
    const std::filesystem::path projects = utf8Path(arguments.value("PROJECTS_DIR"));
    const std::string& name = arguments.value("NAME");
    // Only NEW_NAME goes through configurationName before use; NAME is passed on exactly as typed.
    const std::string newName = configurationName(arguments.value("NEW_NAME"));
    const ManageOutcome outcome = renameConfiguration(projects, name, newName);
    if (outcome != ManageOutcome::Done) {
        err << "corvane-cli rename: \"" << name << "\" not renamed: " << describe(outcome) << '\n';
        return kFailed;
    }
    // When followRename throws, the configuration has already been renamed; the error is reported
    // and kFailed returned without undoing it.
    try {
        followRename(std::filesystem::absolute(projects).parent_path(), name, newName);
    } catch (const FileError& error) {
        err << "corvane-cli rename: " << error.what() << '\n';
        return kFailed;
    }
    return kOk;
}

} // namespace

extern const Command renameCommand{"rename", kArguments,
                                   "renames the configuration NAME to NEW_NAME (the rules of a new "
                                   "configuration's name); Corvane.xml beside "
                                   "PROJECTS_DIR follows",
                                   runRename};

} // namespace corvane::cli
