#include "cli/cli_command.h"
#include "common/project_file_set.h"
#include "descriptors/gsdml_file_name.h"
#include "descriptors/gsdml_writer.h"
#include "text/text_catalogue.h"

#include <filesystem>
#include <optional>
#include <ostream>

namespace corvane::cli {

namespace {

namespace fs = std::filesystem;

const Command kSelf{"gsdml", "CONFIG_DIR [--user TEXT] [--date YYYYMMDD] [--out-dir DIR] [--force]",
                    runGsdml};

struct GsdmlArguments {
    fs::path configDir;
    std::string user;
    std::optional<std::string> date;
    std::optional<fs::path> outDir;
    bool force = false;
};

// The folder first, then the options in any order, each at most once; nullopt for any other shape.
std::optional<GsdmlArguments> parse(const std::vector<std::string>& args) {
    if (args.empty() || args[0].starts_with("--")) return std::nullopt;
    GsdmlArguments parsed;
    parsed.configDir = args[0];
    bool userGiven = false;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& option = args[i];
        if (option == "--force" && !parsed.force) {
            parsed.force = true;
            continue;
        }
        if (i + 1 >= args.size()) return std::nullopt;
        const std::string& value = args[++i];
        if (option == "--user" && !userGiven)
            parsed.user = value, userGiven = true;
        else if (option == "--date" && !parsed.date)
            parsed.date = value;
        else if (option == "--out-dir" && !parsed.outDir)
            parsed.outDir = value;
        else
            return std::nullopt;
    }
    return parsed;
}

} // namespace

// Writes the GSDML file of a configuration under the name the window composes, and prints its path.
int runGsdml(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const std::optional<GsdmlArguments> parsed = parse(args);
    if (!parsed) return usageError(kSelf, err);
    std::error_code ignored;
    if (!fs::is_directory(parsed->configDir, ignored)) {
        err << "corvane-cli gsdml: \"" << parsed->configDir.string() << "\" is not a folder\n";
        return usageError(kSelf, err);
    }
    const fs::path outDir = parsed->outDir.value_or(parsed->configDir);
    if (!fs::is_directory(outDir, ignored)) {
        err << "corvane-cli gsdml: \"" << outDir.string() << "\" is not a folder\n";
        return usageError(kSelf, err);
    }
    const auto date = parsed->date ? parseCompactDate(*parsed->date) : localDateToday();
    if (!date) {
        err << "corvane-cli gsdml: \"" << *parsed->date << "\" is not a date YYYYMMDD\n";
        return usageError(kSelf, err);
    }
    const std::optional<std::string> name = composeGsdmlFileName(parsed->user, gsdmlDatePart(*date));
    if (!name) {
        TextCatalogue texts;
        texts.FillDefaultTexts();
        err << "corvane-cli gsdml: " << texts[kTextUserPartRefused] << '\n';
        return kUsage;
    }

    const fs::path path = outDir / *name;
    if (fs::exists(path, ignored) && !parsed->force) {
        err << "corvane-cli gsdml: \"" << path.string() << "\" already exists; --force replaces it\n";
        return kFailed;
    }
    const ProjectFileSet files = ProjectFileSet::inside(parsed->configDir);
    WriteGsdmlFile(path, {files.path(ProjectFile::ParGen), files.path(ProjectFile::DaliAccess)});
    out << path.string() << '\n';
    return kOk;
}

} // namespace corvane::cli
