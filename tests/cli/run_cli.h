#pragma once
// Runs corvane-cli in the test's own process, capturing what it prints.
#include "cli/cli_run.h"
#include "tests/support/run_program.h"

#include <filesystem>
#include <sstream>

namespace corvane::testing {

// With `workingDir`, the process works there for the call and returns to its folder after.
inline ProgramResult runCli(const std::vector<std::string>& args,
                            const std::filesystem::path& workingDir = {}) {
    const std::filesystem::path before = std::filesystem::current_path();
    if (!workingDir.empty()) std::filesystem::current_path(workingDir);
    std::ostringstream out, err;
    ProgramResult result;
    result.exitCode = cli::run(args, out, err);
    result.out = out.str();
    result.err = err.str();
    std::filesystem::current_path(before);
    return result;
}

} // namespace corvane::testing
