#pragma once
// Every command of corvane-cli, in the order the usage lists them.
#include "cli/cli_command.h"

#include <span>
#include <string_view>

namespace corvane::cli {

std::span<const Command* const> allCommands();

// The command called `name`, or nullptr.
const Command* findCommand(std::string_view name);

} // namespace corvane::cli
