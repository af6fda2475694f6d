// corvane-cli mib CONFIG_DIR --out FILE [--smiv2]: the MIB module of a configuration, as the MIB button
// writes it (an existing FILE is replaced), or as a strictly valid SMIv2 module.
#include "cli/cli_command.h"
#include "common/project_file_set.h"
#include "descriptors/mib_file.h"
#include "descriptors/mib_source.h"

#include <filesystem>
#include <optional>
#include <ostream>

namespace corvane::cli {

namespace {

namespace fs = std::filesystem;

const Command kSelf{"mib", "CONFIG_DIR --out FILE [--smiv2]", runMib};

struct MibArguments {
    fs::path configDir;
    fs::path out;
    MibForm form = MibForm::Gateway;
};

// The folder first, then the options in any order, each once; --out is needed.
std::optional<MibArguments> parse(const std::vector<std::string>& args) {
    if (args.empty() || args[0].starts_with("--")) return std::nullopt;
    MibArguments parsed{args[0], {}};
    bool smiv2 = false;
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--smiv2" && !smiv2) {
            smiv2 = true;
            parsed.form = MibForm::Smiv2;
        } else if (args[i] == "--out" && parsed.out.empty() && i + 1 < args.size() && !args[i + 1].empty()) {
            parsed.out = args[++i];
        } else {
            return std::nullopt;
        }
    }
    if (parsed.out.empty()) return std::nullopt;
    return parsed;
}

} // namespace

int runMib(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const std::optional<MibArguments> parsed = parse(args);
    if (!parsed) return usageError(kSelf, err);
    std::error_code ignored;
    if (!fs::is_directory(parsed->configDir, ignored)) {
        err << "corvane-cli mib: \"" << parsed->configDir.string() << "\" is not a configuration folder\n";
        return kFailed;
    }
    const SnmpTrapTables tables =
        loadMibSource(ProjectFileSet::inside(parsed->configDir).path(ProjectFile::SnmpTrap));
    BuildMibFile(&tables, parsed->out, parsed->form);
    out << parsed->out.string() << '\n';
    return kOk;
}

} // namespace corvane::cli
