/*
 * Restores a configuration archive as a new configuration through the restore command. It reads
 * the archive with the libarchive zip codec and prints the name that restoreConfigurationFile
 * returns. An ArchiveError or a FileError ends with kFailed, and only the archive error's message
 * says that nothing was restored.
 */
#include "app/configuration_archive.h"
#include "app/libarchive_zip_codec.h"
#include "cli/cli_command.h"
#include "common/file_error.h"

#include <ostream>

namespace corvane::cli {

namespace {

constexpr Argument kArguments[] = {positional("ARCHIVE"), option("--projects", "PROJECTS_DIR"),
                                   optionalOption("--name", "NEW_NAME")};

// A configuration archive made a new configuration, as the open-configuration dialog's Import… does.
int runRestore(const Arguments& arguments, std::ostream& out, std::ostream& err) {
    // The name is streamed only after restoreConfigurationFile returns, so out stays empty when it
    // throws.
    try {
        out << restoreConfigurationFile(libarchiveZipCodec(), arguments.value("ARCHIVE"),
                                        arguments.value("--projects"), arguments.value("--name"))
            << '\n';
    } catch (const ArchiveError& error) {
        err << "corvane-cli restore: nothing restored: " << describe(error) << '\n';
        return kFailed;
    } catch (const FileError& error) {
        err << "corvane-cli restore: " << error.what() << '\n';
        return kFailed;
    }
    return kOk;
}

} // namespace

extern const Command restoreCommand{
    "restore", kArguments,
    "a configuration archive restored as a new configuration (its archived name, or NEW_NAME), after "
    "checking "
    "every file against the manifest; prints the configuration's name; nothing is written on a problem",
    runRestore};

} // namespace corvane::cli
