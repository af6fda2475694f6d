/*
 * Packs a configuration folder into one archive file. runArchive first checks that CONFIG_DIR is a
 * folder, then hands it, the --out path and the libarchive zip codec to writeConfigurationArchive.
 * A FileError thrown there becomes one line on err and exit kFailed. archiveCommand ties the name,
 * the arguments and the help text to runArchive.
 */
#include "app/configuration_archive.h"
#include "app/libarchive_zip_codec.h"
#include "cli/cli_command.h"
#include "common/file_error.h"
#include "common/utf8_path.h"

#include <filesystem>
#include <ostream>

namespace corvane::cli {

namespace {

constexpr Argument kArguments[] = {positional("CONFIG_DIR"), option("--out", "NAME.corvane")};

// The configuration archive, as the open-configuration dialog's Export… writes it.
int runArchive(const Arguments& arguments, std::ostream&, std::ostream& err) {
    const std::filesystem::path folder = utf8Path(arguments.value("CONFIG_DIR"));
    // With the error_code overload, a path that cannot be examined counts as no folder instead of
    // throwing.
    std::error_code ignored;
    if (!std::filesystem::is_directory(folder, ignored)) {
        err << "corvane-cli archive: \"" << arguments.value("CONFIG_DIR")
            << "\" is not a configuration folder\n";
        return kFailed;
    }
    try {
        writeConfigurationArchive(libarchiveZipCodec(), folder, utf8Path(arguments.value("--out")));
    } catch (const FileError& error) {
        err << "corvane-cli archive: " << error.what() << '\n';
        return kFailed;
    }
    return kOk;
}

} // namespace

extern const Command archiveCommand{
    "archive", kArguments,
    "a zip of the configuration's XML files, bin and deployment record with manifest.xml (program version, "
    "archive format, each file's size and SHA-256); the file is replaced",
    runArchive};

} // namespace corvane::cli
