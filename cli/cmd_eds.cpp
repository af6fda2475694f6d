// corvane-cli eds CONFIG_DIR --out FILE [--time YYYY-MM-DDTHH:MM] [--force]: the CANopen EDS of a
// configuration, as the EDS button writes it.
#include "cli/cli_command.h"
#include "cli/source_check.h"
#include "common/locale_regional_settings.h"
#include "common/project_file_set.h"
#include "common/utf8_path.h"
#include "dali/decimal_number.h"
#include "editors/can_canopen/eds_sources.h"

#include <filesystem>
#include <optional>
#include <ostream>

namespace corvane::cli {

extern const Command edsCommand;

namespace {

namespace fs = std::filesystem;

constexpr Argument kArguments[] = {positional("CONFIG_DIR"), option("--out", "FILE"),
                                   optionalOption("--time", "YYYY-MM-DDTHH:MM"), optionalOption("--force")};

// Writes the EDS from the folder's PDO_CANopen.xml and SDO_Server_CANopen.xml with the local time given
// (default: now), replacing FILE; prints its path.
int runEds(const Arguments& arguments, std::ostream& out, std::ostream& err) {
    const std::optional<EdsTime> time =
        arguments.has("--time") ? ParseEdsTime(arguments.value("--time")) : EdsTimeNow();
    if (!time) {
        err << "corvane-cli eds: \"" << arguments.value("--time")
            << "\" is not a local time YYYY-MM-DDTHH:MM\n";
        return usageError(edsCommand, err);
    }
    const fs::path configDir = utf8Path(arguments.value("CONFIG_DIR"));
    const fs::path file = utf8Path(arguments.value("--out"));
    std::error_code ignored;
    if (!fs::is_directory(configDir, ignored)) {
        err << "corvane-cli eds: \"" << pathText(configDir) << "\" is not a configuration folder\n";
        return kFailed;
    }
    const ProjectFileSet files = ProjectFileSet::inside(configDir);
    LocaleRegionalSettings regional;
    if (!arguments.has("--force") && refusedBySourceCheck(edsCommand, files, CheckedFiles::EdsSources,
                                                          {GetDecimalSeparator(&regional)}, "EDS", "", err))
        return kFailed;
    WriteEdsFile(file, files, *time);
    out << pathText(file) << '\n';
    return kOk;
}

} // namespace

const Command edsCommand{
    "eds", kArguments,
    "the CANopen EDS of a sibling model from PDO_CANopen.xml and SDO_Server_CANopen.xml, "
    "with that local time (default: now); FILE is replaced. Both files pass the checks of their editor's OK "
    "first (--force: the EDS writer's own checks alone)",
    runEds};

} // namespace corvane::cli
