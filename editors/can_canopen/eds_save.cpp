/*
 * Lets the user pick where to save the gateway's EDS, checks whether an existing file may be
 * replaced, and writes the file. Every way it can stop becomes an outcome. A missing file service
 * or a cancelled dialog gives Cancelled, and a refusal from mayReplaceFile gives NotReplaced. A
 * FileError gives Failed after its message is shown.
 */
#include "editors/can_canopen/eds_save.h"

#include "common/file_error.h"
#include "common/replace_file_question.h"
#include "editors/can_canopen/eds_layout.h"
#include "editors/can_canopen/eds_sources.h"

namespace corvane {

EdsSaveOutcome SaveEdsFile(const std::filesystem::path& projectDir, const ProjectFileSet& files,
                           const EdsTime& localTime, const TextSource& texts, Platform& platform) {
    // With no file service there is nothing to ask, so the save counts as cancelled rather than
    // failed.
    if (!platform.files) return EdsSaveOutcome::Cancelled;
    FileDialogs::Request request;
    request.startFolder = projectDir; // no title: the dialog shows its own
    request.filter = kEdsDialogFilter;
    request.defaultExtension = kEdsDefaultExtension;
    request.proposedName = std::string(kEdsFileName); // the name the sheet's FileName line gives
    const std::optional<std::filesystem::path> chosen = platform.files->saveFile(request);
    if (!chosen) return EdsSaveOutcome::Cancelled;

    // The question is asked before any writing, so a refusal leaves any existing file untouched.
    if (!mayReplaceFile(*platform.prompts, texts[kTextReplaceEdsFile], *chosen))
        return EdsSaveOutcome::NotReplaced;
    try {
        WriteEdsFile(*chosen, files, localTime);
    } catch (const FileError& error) { // an EdsError too
        // The error is shown here and not rethrown. The caller only learns Failed.
        platform.prompts->error(error.what());
        return EdsSaveOutcome::Failed;
    }
    return EdsSaveOutcome::Written;
}

} // namespace corvane
