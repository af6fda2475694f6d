#pragma once
// Every problem of a configuration folder's files as their windows word them: the communication settings
// (with the network warnings their window asks about), then every table file in the order of the project
// file set. Update Device UDP shows the first error of the files the images are made from and builds
// nothing; `corvane-cli build` prints them and writes nothing; `corvane-cli check` prints every file's.
#include "common/project_file_set.h"
#include "common/table/row_rules.h"
#include "common/text_source.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

struct BuiltImages;

struct FileProblem {
    std::string_view fileName;
    std::string message;  // as the window words it, its row included, or why the file cannot be read
    bool warning = false; // only told: it stops no build and changes no exit code
    // Where it lies: the noun of its table's rows, the row's number, the column's title; empty for the file.
    std::string table{};
    std::string row{};
    std::string column{};
};

enum class CheckedFiles {
    All,          // every file of the configuration
    ImageSources, // ParGen.xml, DALI_Access.xml and DALI2_Access.xml
    EdsSources,   // PDO_CANopen.xml and SDO_Server_CANopen.xml
    MibSources,   // SNMP_Trap.xml
};

// File by file, errors before warnings inside a file; what would stop the image builder is an error of the
// file it names, in the builder's words. A missing table file is no problem; a missing ParGen.xml is a
// warning (the device keeps its own address). The images of that trial build go to `trialBuild` when it is
// given and they could be built, so that a build after the check need not build them again.
std::vector<FileProblem> checkConfiguration(const ProjectFileSet& files, const TextSource& texts,
                                            const CheckEnvironment& environment, CheckedFiles which,
                                            std::optional<BuiltImages>* trialBuild = nullptr);

// What a killed write left in the configuration folder, settled before its files are checked: a save of the
// DALI window's two files stopped between its renames is finished, as build and the windows finish it (an
// error of tables.journal when it cannot be); images a build left unfinished or mixed are a warning (the next
// build, Update Device UDP or job settles them).
std::vector<FileProblem> settleInterruptedWrites(const ProjectFileSet& files,
                                                 const std::filesystem::path& projectDir);

// The first problem that is not a warning; nullptr when there is none.
const FileProblem* firstError(const std::vector<FileProblem>& problems);

// "<file name>: <message>", or "<file name>: warning: <message>".
std::string describe(const FileProblem& problem);

// {"file", "table", "row", "column", "severity": "error" or "warning", "message"} on one line; an empty name
// is null.
std::string problemJson(const FileProblem& problem);

} // namespace corvane
