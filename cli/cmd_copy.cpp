/*
 * Duplicates a configuration inside PROJECTS_DIR by passing that folder, NAME and NEW_NAME to
 * copyConfiguration. The exit code is kOk only for ManageOutcome::Done; any other outcome gives
 * one line on err, naming NAME and the outcome's description, and exit kFailed. copyCommand
 * registers runCopy under "copy" with its three positional arguments.
 */
#include "app/configuration_management.h"
#include "cli/cli_command.h"
#include "common/utf8_path.h"

#include <ostream>

namespace corvane::cli {

namespace {

constexpr Argument kArguments[] = {positional("PROJECTS_DIR"), positional("NAME"), positional("NEW_NAME")};

// Duplicates a configuration as the open-configuration dialog's Duplicate does.
int runCopy(const Arguments& arguments, std::ostream&, std::ostream& err) {
    const ManageOutcome outcome = copyConfiguration(utf8Path(arguments.value("PROJECTS_DIR")),
                                                    arguments.value("NAME"), arguments.value("NEW_NAME"));
    // Every outcome but Done is a refusal, and describe supplies its reason.
    if (outcome == ManageOutcome::Done) return kOk;
    err << "corvane-cli copy: \"" << arguments.value("NAME") << "\" not copied: " << describe(outcome)
        << '\n';
    return kFailed;
}

} // namespace

extern const Command copyCommand{"copy", kArguments,
                                 "duplicates the configuration NAME with all its files as NEW_NAME (the "
                                 "rules of a new configuration's name)",
                                 runCopy};

} // namespace corvane::cli
