#pragma once
// One command of corvane-cli: its name, the arguments it takes, a line saying what it does, and the function
// that runs it on the arguments as parsed.
#include "cli/argument_spec.h"

#include <iosfwd>
#include <string>
#include <string_view>

namespace corvane::cli {

// Exit codes shared by every command.
inline constexpr int kOk = 0;
inline constexpr int kFailed = 1;
inline constexpr int kUsage = 2;

struct Command {
    std::string_view name;
    ArgumentSpec arguments;
    std::string_view summary;
    int (*run)(const Arguments& arguments, std::ostream& out, std::ostream& err);
};

// "corvane-cli <name> <arguments>", as every usage text shows a command.
std::string commandLine(const Command& command);

// Prints "usage: corvane-cli <name> <arguments>" on err and returns kUsage.
int usageError(const Command& command, std::ostream& err);

} // namespace corvane::cli
