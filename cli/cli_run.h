#pragma once
// corvane-cli as a function: the words after the program's name in, the exit code out.
#include <iosfwd>
#include <string>
#include <vector>

namespace corvane::cli {

// Runs the command `args` names: its output on out, problems and usage on err; "--help", "help" and
// "help COMMAND" print usage on out. A problem a command throws is one line on err and exit code 1. Control
// characters (those of a file's content, of a path) are printed escaped on both (cli/terminal_text.h).
int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace corvane::cli
