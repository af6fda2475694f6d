#include "cli/command_registry.h"

#include <algorithm>

namespace corvane::cli {

// Adding a command: write cli/cmd_<name>.cpp defining `const Command <name>Command` (its arguments as data,
// a one-line summary, its run function; cli/cmd_check.cpp is a short example), then declare it and add its
// row below, where the usage should list it. The parser, the usage texts, --help and the table-driven usage
// tests (tests/cli/cli_usage_test.cpp) take it from here; CMake picks up every cli/cmd_*.cpp.
extern const Command versionCommand;
extern const Command textsCommand;
extern const Command jobCommand;
extern const Command checkCommand;
extern const Command resaveCommand;
extern const Command buildCommand;
extern const Command inspectCommand;
extern const Command gsdmlCommand;
extern const Command edeCommand;
extern const Command edsCommand;
extern const Command mibCommand;
extern const Command historyCommand;
extern const Command copyCommand;
extern const Command renameCommand;
extern const Command removeCommand;
#ifdef CORVANE_WITH_SPREADSHEETS // not in builds without libcsv
extern const Command exportCommand;
extern const Command importCommand;
#endif
extern const Command reportCommand;
extern const Command diffCommand;
#ifdef CORVANE_WITH_SPREADSHEETS // reads the list of sites
extern const Command fleetCommand;
#endif
#ifdef CORVANE_WITH_ARCHIVES // not in builds without libarchive
extern const Command archiveCommand;
extern const Command restoreCommand;
#endif

namespace {

// One row a line, so commands added side by side merge cleanly.
// clang-format off
const Command* const kCommands[] = {
    &versionCommand,
    &textsCommand,
    &jobCommand,
    &checkCommand,
    &resaveCommand,
    &buildCommand,
    &inspectCommand,
    &gsdmlCommand,
    &edeCommand,
    &edsCommand,
    &mibCommand,
    &historyCommand,
    &copyCommand,
    &renameCommand,
    &removeCommand,
#ifdef CORVANE_WITH_SPREADSHEETS
    &exportCommand,
    &importCommand,
#endif
    &reportCommand,
    &diffCommand,
#ifdef CORVANE_WITH_SPREADSHEETS
    &fleetCommand,
#endif
#ifdef CORVANE_WITH_ARCHIVES
    &archiveCommand,
    &restoreCommand,
#endif
};
// clang-format on

} // namespace

std::span<const Command* const> allCommands() {
    return kCommands;
}

const Command* findCommand(std::string_view name) {
    const auto found = std::find_if(std::begin(kCommands), std::end(kCommands),
                                    [&](const Command* command) { return command->name == name; });
    return found == std::end(kCommands) ? nullptr : *found;
}

} // namespace corvane::cli
