/*
 * Builds the usage line of a command from its name and usageText, printing it on the error stream
 * when its arguments are badly given.
 */
#include "cli/cli_command.h"

#include <ostream>

namespace corvane::cli {

std::string commandLine(const Command& command) {
    std::string line = "corvane-cli " + std::string(command.name);
    if (const std::string arguments = usageText(command.arguments); !arguments.empty())
        line += ' ' + arguments;
    return line;
}

int usageError(const Command& command, std::ostream& err) {
    err << "usage: " << commandLine(command) << '\n';
    return kUsage;
}

} // namespace corvane::cli
