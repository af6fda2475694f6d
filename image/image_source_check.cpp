/*
 * Runs each image source file's checks and gathers their findings into one list of SourceProblem.
 * kSourceFiles pairs a ProjectFileSet member with a check function. imageSourceProblems walks that
 * table in order, giving each check a Checker that appends to the shared list under the file's
 * name. A FileError thrown by a check becomes one error for that file; firstError and describe
 * then read the finished list.
 */
#include "image/image_source_check.h"

#include "common/file_error.h"
#include "dali/dali2_access_file.h"
#include "dali/dali2_rules.h"
#include "dali/dali_access_file.h"
#include "image/settings_block.h"
#include "settings/par_gen_check.h"
#include "settings/par_gen_warnings.h"

namespace corvane {

namespace {

// Catalogue entries placed before and after the address in the missing-ParGen warning.
constexpr int kNoParGenFileBefore = 486, kNoParGenFileAfter = 487;

// Holds a reference to the caller's list, so it must not outlive it; add stamps every message with
// fileName and the one warning flag, keeping their order.
struct Checker {
    char decimalSeparator;
    const TextCatalogue& texts;
    std::vector<SourceProblem>& problems;
    std::string fileName;

    void add(const std::vector<std::string>& messages, bool warning) {
        for (const std::string& message : messages) problems.push_back({fileName, message, warning});
    }
};

// The address the device keeps when the image carries no communication settings.
std::string resetIpAddress() {
    const SettingsBlock reset;
    const auto bytes = reset.bytes().subspan(settings_offset::IpAddress, 4);
    return std::to_string(bytes[0]) + "." + std::to_string(bytes[1]) + "." + std::to_string(bytes[2]) + "." +
           std::to_string(bytes[3]);
}

void parGenProblems(const std::filesystem::path& path, Checker& checker) {
    const std::optional<ParGenTexts> found = readParGenFile(path);
    if (!found) {
        // The window shows its own defaults until it is saved, but the image keeps the device's.
        const TextCatalogue& texts = checker.texts;
        checker.add({texts[kNoParGenFileBefore] + resetIpAddress() + texts[kNoParGenFileAfter]}, true);
        return;
    }
    // Errors from checkParGen are added before its warnings, which keeps errors first inside this
    // file.
    const ParGenValues values = windowValues(found);
    checker.add(checkParGen(values, checker.texts), false);
    checker.add(checkParGenWarnings(values, checker.texts), true);
}

// The channel table has no checks of its own: the file only has to be readable.
void daliAccessProblems(const std::filesystem::path& path, Checker&) { readDaliAccessFile(path); }

void dali2AccessProblems(const std::filesystem::path& path, Checker& checker) {
    const std::optional<Dali2Access> tables = readDali2AccessFile(path);
    // A missing file adds nothing; every problem Controllo_dati returns is reported as an error.
    if (!tables) return;
    std::vector<std::string> messages;
    for (const Dali2Problem& problem : Controllo_dati(*tables, checker.decimalSeparator, checker.texts))
        messages.push_back(problem.message);
    checker.add(messages, false);
}

struct SourceFile {
    // A pointer to member, so one table names the file's path in any ProjectFileSet.
    std::filesystem::path ProjectFileSet::*path;
    void (*check)(const std::filesystem::path& path, Checker& checker);
};

const SourceFile kSourceFiles[] = {
    {&ProjectFileSet::ParGenPath, parGenProblems},
    {&ProjectFileSet::DaliAccessPath, daliAccessProblems},
    {&ProjectFileSet::Dali2AccessPath, dali2AccessProblems},
};

} // namespace

std::vector<SourceProblem> imageSourceProblems(const ProjectFileSet& files, char decimalSeparator,
                                               const TextCatalogue& texts) {
    std::vector<SourceProblem> problems;
    for (const SourceFile& file : kSourceFiles) {
        const std::filesystem::path& path = files.*file.path;
        Checker checker{decimalSeparator, texts, problems, path.filename().string()};
        try {
            file.check(path, checker);
        } catch (const FileError& error) {
            problems.push_back({checker.fileName, error.reason(), false});
        }
    }
    return problems;
}

bool isImageSourceFile(std::string_view fileName) {
    // Built for an empty folder, since only the file names are compared, exactly and with case.
    const ProjectFileSet names = ProjectFileSet::inside({});
    for (const SourceFile& file : kSourceFiles)
        if ((names.*file.path).filename().string() == fileName) return true;
    return false;
}

const SourceProblem* firstError(const std::vector<SourceProblem>& problems) {
    for (const SourceProblem& problem : problems)
        if (!problem.warning) return &problem;
    return nullptr;
}

std::string describe(const SourceProblem& problem) {
    return problem.fileName + (problem.warning ? ": warning: " : ": ") + problem.message;
}

} // namespace corvane
