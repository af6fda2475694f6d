// corvane-cli eds CONFIG_DIR --out FILE [--time YYYY-MM-DDTHH:MM]: the CANopen EDS of a configuration, as the
// EDS button writes it.
#include "cli/cli_command.h"
#include "common/project_file_set.h"
#include "editors/can_canopen/eds_sources.h"

#include <filesystem>
#include <optional>
#include <ostream>

namespace corvane::cli {

namespace {

namespace fs = std::filesystem;

const Command kSelf{"eds", "CONFIG_DIR --out FILE [--time YYYY-MM-DDTHH:MM]", runEds};

struct EdsArguments {
    fs::path configDir;
    std::optional<fs::path> out;
    std::optional<std::string> time;
};

// The folder first, then the options in any order, each once; nullopt for any other shape.
std::optional<EdsArguments> parse(const std::vector<std::string>& args) {
    if (args.empty() || args[0].starts_with("--")) return std::nullopt;
    EdsArguments parsed{args[0], {}, {}};
    for (std::size_t i = 1; i < args.size(); i += 2) {
        if (i + 1 >= args.size()) return std::nullopt;
        if (args[i] == "--out" && !parsed.out)
            parsed.out = args[i + 1];
        else if (args[i] == "--time" && !parsed.time)
            parsed.time = args[i + 1];
        else
            return std::nullopt;
    }
    if (!parsed.out) return std::nullopt;
    return parsed;
}

} // namespace

// Writes the EDS from the folder's PDO_CANopen.xml and SDO_Server_CANopen.xml with the local time given
// (default: now), replacing FILE; prints its path.
int runEds(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const std::optional<EdsArguments> parsed = parse(args);
    if (!parsed) return usageError(kSelf, err);
    const std::optional<EdsTime> time = parsed->time ? ParseEdsTime(*parsed->time) : EdsTimeNow();
    if (!time) {
        err << "corvane-cli eds: \"" << *parsed->time << "\" is not a local time YYYY-MM-DDTHH:MM\n";
        return usageError(kSelf, err);
    }
    std::error_code ignored;
    if (!fs::is_directory(parsed->configDir, ignored)) {
        err << "corvane-cli eds: \"" << parsed->configDir.string() << "\" is not a configuration folder\n";
        return kFailed;
    }
    WriteEdsFile(*parsed->out, ProjectFileSet::inside(parsed->configDir), *time);
    out << parsed->out->string() << '\n';
    return kOk;
}

} // namespace corvane::cli
