// corvane-cli --version: the configurator's version.
#include "app/app_state.h"
#include "cli/cli_command.h"

#include <ostream>

namespace corvane::cli {

namespace {

int runVersion(const Arguments&, std::ostream& out, std::ostream&) {
    out << kSoftwareVersion << '\n';
    return kOk;
}

} // namespace

extern const Command versionCommand{"--version", {}, "the configurator's version", runVersion};

} // namespace corvane::cli
