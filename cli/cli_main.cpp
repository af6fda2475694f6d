// corvane-cli: the configurator's core from the command line.
#include "cli/cli_run.h"

#include <iostream>

int main(int argc, char* argv[]) {
    return corvane::cli::run(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
