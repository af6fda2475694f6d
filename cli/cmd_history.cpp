/*
 * Prints a configuration folder's deployment record through the history command. readDeployments
 * reads the record from the folder, and describeDeployment turns each entry into one output line.
 * A path that is not a folder, or a FileError while reading, ends with kFailed and a message on
 * err.
 */
#include "cli/cli_command.h"
#include "common/file_error.h"
#include "common/utf8_path.h"
#include "update/deployment_record.h"

#include <filesystem>
#include <ostream>

namespace corvane::cli {

namespace {

constexpr Argument kArguments[] = {positional("CONFIG_DIR")};

// The configuration's deployment record, one line per update, newest last; nothing for a configuration
// never updated.
int runHistory(const Arguments& arguments, std::ostream& out, std::ostream& err) {
    const std::filesystem::path folder = utf8Path(arguments.value("CONFIG_DIR"));
    std::error_code ignored;
    if (!std::filesystem::is_directory(folder, ignored)) {
        err << "corvane-cli history: \"" << arguments.value("CONFIG_DIR")
            << "\" is not a configuration folder\n";
        // Unlike gsdml, a bad folder here gives kFailed and no usage text.
        return kFailed;
    }
    try {
        for (const Deployment& entry : readDeployments(folder))
            out << describeDeployment(entry) << '\n';
    } catch (const FileError& error) {
        err << "corvane-cli history: " << error.what() << '\n';
        return kFailed;
    }
    return kOk;
}

} // namespace

extern const Command historyCommand{
    "history", kArguments,
    "the configuration's deployment record, one line per update, newest last: date, device, option, "
    "program version, how the updater ended, each file sent with its size and SHA-256",
    runHistory};

} // namespace corvane::cli
