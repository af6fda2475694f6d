// corvane-cli resave CONFIG_DIR FILE_NAME [--drop-below-gaps]: what opening the file's editor and pressing OK
// without a change does.
#include "app/table_file_checks.h"
#include "cli/cli_command.h"
#include "common/file_error.h"
#include "common/locale_regional_settings.h"
#include "common/utf8_path.h"
#include "dali/decimal_number.h"
#include "text/text_catalogue.h"

#include <filesystem>
#include <ostream>

namespace corvane::cli {

// Declared ahead so runResave can pass it to usageError before its definition below.
extern const Command resaveCommand;

namespace {

constexpr Argument kArguments[] = {positional("CONFIG_DIR"), positional("FILE_NAME"),
                                   optionalOption("--drop-below-gaps")};

// Resolves FILE_NAME to a table file, then resaveTableFile loads, checks and writes it. Each
// problem is printed on its own line after the file name, and any problem ends the command with
// kFailed. The written file's path is printed only when there are none.
int runResave(const Arguments& arguments, std::ostream& out, std::ostream& err) {
    const std::vector<std::string> args = {arguments.value("CONFIG_DIR"), arguments.value("FILE_NAME")};
    const auto file = projectFileNamed(args[1]);
    // A name that is no project file and a project file without a table-file row both give a null
    // row, and so the same message and usage text.
    const TableFileRow* row = file ? tableFileRow(*file) : nullptr;
    if (!row) {
        err << "corvane-cli resave: \"" << args[1] << "\" is not a table file of a configuration\n";
        return usageError(resaveCommand, err);
    }
    const std::filesystem::path folder = utf8Path(args[0]);
    std::error_code ignored;
    // A missing folder throws a FileError rather than returning an exit code, unlike a bad
    // FILE_NAME above.
    if (!std::filesystem::is_directory(folder, ignored))
        throw FileError(folder, "is not a configuration folder");

    TextCatalogue texts;
    texts.FillDefaultTexts();
    LocaleRegionalSettings regional;
    const ProjectFileSet files = ProjectFileSet::inside(folder);
    // With Refused, rows below a table's first blank key cell count as a problem; with Dropped
    // they are removed, as the window's Yes does.
    const RowsBelowGaps gaps =
        arguments.has("--drop-below-gaps") ? RowsBelowGaps::Dropped : RowsBelowGaps::Refused;
    const auto problems = resaveTableFile(*row, files, texts, {GetDecimalSeparator(&regional)}, gaps);
    for (const std::string& problem : problems)
        out << args[1] << ": " << problem << '\n';
    if (!problems.empty()) return kFailed;
    out << pathText(files.path(*file)) << '\n';
    return kOk;
}

} // namespace

const Command resaveCommand{
    "resave", kArguments,
    "what opening the file's editor and pressing OK without a change does: loads, "
    "checks and writes it; on a problem it prints what check prints and writes nothing. Rows below a table's "
    "first blank key cell are such a problem (the window asks before it drops them); --drop-below-gaps drops "
    "them as the window's Yes does",
    runResave};

} // namespace corvane::cli
