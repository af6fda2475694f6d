/*
 * Registers the gsdml command, which checks the configuration folder, the output folder and the
 * date, then builds the file name from the --user text and the date. It then writes the GSDML file
 * from the configuration's ParGen and DaliAccess files. Each failed check prints its reason and
 * returns before anything is written, and an existing target is kept unless --force is given.
 */
#include "cli/cli_command.h"
#include "common/project_file_set.h"
#include "common/utf8_path.h"
#include "descriptors/gsdml_file_name.h"
#include "descriptors/gsdml_writer.h"
#include "text/text_catalogue.h"

#include <filesystem>
#include <optional>
#include <ostream>

namespace corvane::cli {

// Declared ahead so runGsdml can pass it to usageError before its definition at the end of the
// file.
extern const Command gsdmlCommand;

namespace {

namespace fs = std::filesystem;

// Only CONFIG_DIR is required; --force takes no value and is only ever tested with has.
constexpr Argument kArguments[] = {positional("CONFIG_DIR"), optionalOption("--user", "TEXT"),
                                   optionalOption("--date", "YYYYMMDD"), optionalOption("--out-dir", "DIR"),
                                   optionalOption("--force")};

// Writes the GSDML file of a configuration under the name the window composes, and prints its path.
int runGsdml(const Arguments& arguments, std::ostream& out, std::ostream& err) {
    const fs::path configDir = utf8Path(arguments.value("CONFIG_DIR"));
    std::error_code ignored;
    if (!fs::is_directory(configDir, ignored)) {
        err << "corvane-cli gsdml: \"" << pathText(configDir) << "\" is not a folder\n";
        return usageError(gsdmlCommand, err);
    }
    // Without --out-dir the file is written into the configuration folder itself.
    const fs::path outDir = arguments.has("--out-dir") ? utf8Path(arguments.value("--out-dir")) : configDir;
    if (!fs::is_directory(outDir, ignored)) {
        err << "corvane-cli gsdml: \"" << pathText(outDir) << "\" is not a folder\n";
        return usageError(gsdmlCommand, err);
    }
    // Both branches give a value tested as empty or not; an unparsable --date string gives the
    // empty case handled below.
    const auto date =
        arguments.has("--date") ? parseCompactDate(arguments.value("--date")) : localDateToday();
    if (!date) {
        err << "corvane-cli gsdml: \"" << arguments.value("--date") << "\" is not a date YYYYMMDD\n";
        return usageError(gsdmlCommand, err);
    }
    const std::optional<std::string> name =
        composeGsdmlFileName(arguments.value("--user"), gsdmlDatePart(*date));
    // A --user text that composeGsdmlFileName refuses ends with kUsage but without the usage text;
    // the message comes from a freshly filled default catalogue.
    if (!name) {
        TextCatalogue texts;
        texts.FillDefaultTexts();
        err << "corvane-cli gsdml: " << texts[kTextUserPartRefused] << '\n';
        return kUsage;
    }

    const fs::path path = outDir / *name;
    // exists with an error_code returns false when the check fails, so a path it cannot examine
    // counts as absent.
    if (fs::exists(path, ignored) && !arguments.has("--force")) {
        err << "corvane-cli gsdml: \"" << pathText(path) << "\" already exists; --force replaces it\n";
        return kFailed;
    }
    // The writer gets the ParGen and DaliAccess paths that the file set gives inside the
    // configuration folder.
    const ProjectFileSet files = ProjectFileSet::inside(configDir);
    WriteGsdmlFile(path, {files.path(ProjectFile::ParGen), files.path(ProjectFile::DaliAccess)});
    out << pathText(path) << '\n';
    return kOk;
}

} // namespace

const Command gsdmlCommand{"gsdml", kArguments,
                           "the PROFINET GSDML file of a sibling model, named as its window names it; an "
                           "existing file is replaced only with --force",
                           runGsdml};

} // namespace corvane::cli
