#pragma once
// The EDS button: asks where the EDS goes, in the configuration's folder, and writes it there from the
// configuration's PDO and SDO server rows.
#include "common/platform.h"
#include "common/project_file_set.h"
#include "common/text_source.h"
#include "editors/can_canopen/eds_time.h"

#include <filesystem>

namespace corvane {

enum class EdsSaveOutcome { Written, Cancelled, NotReplaced, Failed };

// The save dialog's file types: SaveEDS's filter and default extension.
inline constexpr const char* kEdsDialogFilter = "Electronic Data Sheet (*.eds)|*.eds";
inline constexpr const char* kEdsDefaultExtension = "eds";
// "File already exists! Do you want to overwrite the file?"
inline constexpr int kTextReplaceEdsFile = 1011;

// The save dialog starts in `projectDir`; an existing file is replaced only after the question is answered
// Yes. A PDO or SDO server file that cannot be read or described, and an EDS that cannot be written, are
// reported naming the file and the reason (the row where there is one); nothing is written then.
EdsSaveOutcome SaveEdsFile(const std::filesystem::path& projectDir, const ProjectFileSet& files,
                           const EdsTime& localTime, const TextSource& texts, Platform& platform);

} // namespace corvane
