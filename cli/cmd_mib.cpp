// corvane-cli mib CONFIG_DIR --out FILE [--smiv2] [--force]: the MIB module of a configuration, as the MIB
// button writes it (an existing FILE is replaced), or as a strictly valid SMIv2 module.
#include "cli/cli_command.h"
#include "cli/source_check.h"
#include "common/locale_regional_settings.h"
#include "common/project_file_set.h"
#include "common/utf8_path.h"
#include "dali/decimal_number.h"
#include "descriptors/mib_file.h"
#include "descriptors/mib_source.h"

#include <filesystem>
#include <ostream>

namespace corvane::cli {

// Declared ahead so runMib can hand it to usageError and refusedBySourceCheck before its
// definition below.
extern const Command mibCommand;

namespace {

namespace fs = std::filesystem;

constexpr Argument kArguments[] = {positional("CONFIG_DIR"), option("--out", "FILE"),
                                   optionalOption("--smiv2"), optionalOption("--force")};

// Checks the output name and the folder, runs the SNMP_Trap.xml source checks unless --force is
// given, then builds the MIB from the loaded trap tables and prints the written path.
int runMib(const Arguments& arguments, std::ostream& out, std::ostream& err) {
    const fs::path file = utf8Path(arguments.value("--out"));
    // --out is a required option, but an empty value can still arrive and is refused here with the
    // usage text.
    if (file.empty()) return usageError(mibCommand, err);
    const fs::path configDir = utf8Path(arguments.value("CONFIG_DIR"));
    std::error_code ignored;
    if (!fs::is_directory(configDir, ignored)) {
        err << "corvane-cli mib: \"" << pathText(configDir) << "\" is not a configuration folder\n";
        return kFailed;
    }
    const ProjectFileSet files = ProjectFileSet::inside(configDir);
    LocaleRegionalSettings regional;
    // The check gets the locale's decimal separator from GetDecimalSeparator; when it refuses, it
    // has already been given err, so only kFailed follows here. With --force it is skipped
    // entirely, leaving only BuildMibFile's own checks.
    if (!arguments.has("--force") && refusedBySourceCheck(mibCommand, files, CheckedFiles::MibSources,
                                                          {GetDecimalSeparator(&regional)}, "MIB", "", err))
        return kFailed;
    const SnmpTrapTables tables = loadMibSource(files.path(ProjectFile::SnmpTrap));
    // Without --smiv2 the Gateway form is written; in either form an existing FILE is written
    // over.
    BuildMibFile(&tables, file, arguments.has("--smiv2") ? MibForm::Smiv2 : MibForm::Gateway);
    out << pathText(file) << '\n';
    return kOk;
}

} // namespace

const Command mibCommand{"mib", kArguments,
                         "the SNMP MIB module of a sibling model from SNMP_Trap.xml, as its button writes it "
                         "(FILE is replaced); --smiv2: a strictly valid SMIv2 module for management tools "
                         "that reject the other. SNMP_Trap.xml passes the checks of its editor's OK first "
                         "(--force: the MIB writer's own checks alone)",
                         runMib};

} // namespace corvane::cli
