/*
 * Collects a configuration folder's problems as FileProblem records, formats them as text or JSON,
 * and settles what an interrupted write left behind. checkConfiguration may make a trial image
 * build first; anything that stops the build is then placed among the problems of the file it
 * names, after that file's errors and before its warnings. The communication settings are checked
 * first, then each selected table file in registry order, so each file's problems stay together.
 * settleInterruptedWrites is meant to run before the check, since it may finish a half-done save
 * of files the check reads.
 */
#include "app/configuration_check.h"

#include "app/table_file_checks.h"
#include "common/file_error.h"
#include "common/json_text.h"
#include "common/table/interrupted_save.h"
#include "image/image_build_error.h"
#include "image/image_builder.h"
#include "image/image_layout.h"
#include "image/image_set.h"
#include "image/settings_block.h"
#include "settings/par_gen_check.h"
#include "settings/par_gen_warnings.h"

#include <optional>

namespace corvane {

namespace {

// Indices into the TextSource; the reset address is placed between the two texts they pick.
constexpr int kNoParGenFileBefore = 486, kNoParGenFileAfter = 487;
constexpr std::string_view kImageJournalName = "bin/images.journal";

// The address the device keeps when the image carries no communication settings.
std::string resetIpAddress() {
    // A default-constructed block holds the values the device falls back to, so its four address
    // bytes are printed one by one as a dotted quad.
    const SettingsBlock reset;
    const auto bytes = reset.bytes().subspan(settings_offset::IpAddress, 4);
    return std::to_string(bytes[0]) + "." + std::to_string(bytes[1]) + "." + std::to_string(bytes[2]) + "." +
           std::to_string(bytes[3]);
}

void parGenProblems(const ProjectFileSet& files, const TextSource& texts,
                    std::vector<FileProblem>& problems) {
    const std::string_view name = fileName(ProjectFile::ParGen);
    try {
        // An empty optional means there is no file. A file that cannot be read throws FileError
        // and becomes an error, not a warning.
        const std::optional<ParGenTexts> found = readParGenFile(files.path(ProjectFile::ParGen));
        if (!found) {
            // The window shows its own defaults until it is saved, but the image keeps the device's.
            problems.push_back(
                {name, texts[kNoParGenFileBefore] + resetIpAddress() + texts[kNoParGenFileAfter], true});
            return;
        }
        // Errors are pushed before warnings, which stopOf in checkConfiguration relies on when it
        // inserts the build stop.
        const ParGenValues values = windowValues(found);
        for (std::string& message : checkParGen(values, texts))
            problems.push_back({name, std::move(message)});
        for (std::string& message : checkParGenWarnings(values, texts))
            problems.push_back({name, std::move(message), true});
    } catch (const FileError& error) {
        problems.push_back({name, error.reason()});
    }
}

bool isImageSource(ProjectFile file) {
    return file == ProjectFile::ParGen || file == ProjectFile::DaliAccess || file == ProjectFile::Dali2Access;
}

bool isChecked(CheckedFiles which, ProjectFile file) {
    switch (which) {
    case CheckedFiles::All:
        return true;
    case CheckedFiles::ImageSources:
        return isImageSource(file);
    case CheckedFiles::EdsSources:
        return file == ProjectFile::Pdo || file == ProjectFile::SdoServer;
    case CheckedFiles::MibSources:
        return file == ProjectFile::SnmpTrap;
    }
    // Reached only for a value outside the enumerators listed above.
    return false;
}

// What stops the image builder, in its words, under the file it names: the windows' checks pass content the
// builder cannot take (a rule row without a Function attribute reads as an empty cell), and a build must not
// stop on what check passed. A file that cannot be read is told by its own checks.
std::optional<FileProblem> buildStop(const ProjectFileSet& files, const CheckEnvironment& environment,
                                     std::optional<BuiltImages>* built) {
    try {
        // `built` is set only when the build succeeds, so a failed build leaves the caller's
        // optional as it was.
        BuiltImages images = BuildImages(files, environment.decimalSeparator);
        if (built) *built = std::move(images);
    } catch (const ImageBuildError& error) {
        // The error's path is matched against the three source files. An error naming none of
        // them, or naming another path, is told under DALI2_Access.xml with what() rather than
        // reason().
        for (ProjectFile file : {ProjectFile::ParGen, ProjectFile::DaliAccess, ProjectFile::Dali2Access})
            if (files.path(file) == error.path()) return FileProblem{fileName(file), error.reason()};
        return FileProblem{fileName(ProjectFile::Dali2Access), error.what()};
    } catch (const FileError&) {
    }
    return std::nullopt;
}

} // namespace

std::vector<FileProblem> checkConfiguration(const ProjectFileSet& files, const TextSource& texts,
                                            const CheckEnvironment& environment, CheckedFiles which,
                                            std::optional<BuiltImages>* trialBuild) {
    std::vector<FileProblem> problems;
    // ParGen.xml is checked for All and ImageSources alone, so only those selections make the
    // trial build; for the others `trialBuild` is left untouched.
    const bool images = isChecked(which, ProjectFile::ParGen);
    const std::optional<FileProblem> stop = images ? buildStop(files, environment, trialBuild) : std::nullopt;
    // After the file's errors, before its warnings.
    const auto stopOf = [&](ProjectFile file) {
        if (!stop || stop->fileName != fileName(file)) return;
        // Walks back over the trailing warnings of the same file. For example, with problems
        // [ParGen error, ParGen warning, ParGen warning], the stop lands at index 1, after the
        // error. This depends on the file's problems being the last ones pushed.
        auto at = problems.end();
        while (at != problems.begin() && (at - 1)->fileName == stop->fileName && (at - 1)->warning)
            --at;
        problems.insert(at, *stop);
    };
    if (images) parGenProblems(files, texts, problems);
    stopOf(ProjectFile::ParGen);
    for (const TableFileRow& row : tableFileRegistry()) {
        if (!isChecked(which, row.file)) continue;
        for (TableFileProblem& problem : checkTableFile(row, files, texts, environment))
            problems.push_back({fileName(row.file), std::move(problem.message), problem.warning,
                                std::move(problem.table), std::move(problem.row), std::move(problem.column)});
        // Called after every checked table file, but it inserts something only for the file the
        // stop names, so the stop appears at most once.
        stopOf(row.file);
    }
    return problems;
}

std::vector<FileProblem> settleInterruptedWrites(const ProjectFileSet& files,
                                                 const std::filesystem::path& projectDir) {
    std::vector<FileProblem> problems;
    try {
        // Run first, so that the image set is checked against files whose save has been finished.
        // A failure here is an error, since FileProblem's warning flag defaults to false.
        finishInterruptedSave(files);
    } catch (const FileError& error) {
        problems.push_back({kSaveJournalFile, error.reason()});
    }
    try {
        checkImageSet(projectDir);
    } catch (const FileError& error) {
        // The problem is filed under the journal when the failing path is the journal file, and
        // under the bin folder otherwise; either way it is only a warning.
        const bool journal = error.path().filename() == kImageSetJournalFile;
        problems.push_back({journal ? kImageJournalName : kBinFolder, error.reason(), true});
    }
    return problems;
}

// The pointer points into `problems`, so it is valid only while that vector is neither changed nor
// destroyed.
const FileProblem* firstError(const std::vector<FileProblem>& problems) {
    for (const FileProblem& problem : problems)
        if (!problem.warning) return &problem;
    return nullptr;
}

std::string describe(const FileProblem& problem) {
    return std::string(problem.fileName) + (problem.warning ? ": warning: " : ": ") + problem.message;
}

std::string problemJson(const FileProblem& problem) {
    // Empty location fields become the JSON literal null. Other texts go through jsonString.
    const auto nullable = [](std::string_view text) { return text.empty() ? "null" : jsonString(text); };
    return "{\"file\": " + jsonString(problem.fileName) + ", \"table\": " + nullable(problem.table) +
           ", \"row\": " + nullable(problem.row) + ", \"column\": " + nullable(problem.column) +
           ", \"severity\": " + (problem.warning ? "\"warning\"" : "\"error\"") +
           ", \"message\": " + jsonString(problem.message) + "}";
}

} // namespace corvane
