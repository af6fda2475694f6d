/*
 * Saves a GSDML file: a save dialog chooses the folder, a question guards any existing file, and
 * WriteGsdmlFile writes it. Each way out maps to one GsdmlSaveOutcome.
 */
#include "descriptors/gsdml_save.h"

#include "common/file_error.h"
#include "common/replace_file_question.h"
#include "descriptors/gsdml_writer.h"

namespace corvane {

GsdmlSaveOutcome SaveGsdmlFile(const std::string& fileName, const std::filesystem::path& projectDir,
                               const ProfinetSources& sources, const TextCatalogue& texts,
                               Platform& platform) {
    // Without file dialogs the save ends as Cancelled, and nothing is asked.
    if (!platform.files) return GsdmlSaveOutcome::Cancelled;
    FileDialogs::Request request;
    request.title = texts[kTextSaveDialogTitle];
    request.startFolder = projectDir;
    request.filter = "PROFINET XML (*.xml)|" + fileName;
    request.defaultExtension = "xml";
    request.proposedName = fileName;
    const std::optional<std::filesystem::path> chosen = platform.files->saveFile(request);
    if (!chosen) return GsdmlSaveOutcome::Cancelled;

    // Only the chosen folder is used; a chosen path without a parent falls back to projectDir.
    const std::filesystem::path folder = chosen->has_parent_path() ? chosen->parent_path() : projectDir;
    const std::filesystem::path path = folder / fileName;
    // platform.prompts is dereferenced unchecked, so it must be set whenever files is.
    if (!mayReplaceFile(*platform.prompts, texts[kTextReplaceFile], path))
        return GsdmlSaveOutcome::NotReplaced;
    try {
        WriteGsdmlFile(path, sources);
    } catch (const FileError& error) {
        platform.prompts->error(error.what());
        return GsdmlSaveOutcome::Failed;
    }
    return GsdmlSaveOutcome::Written;
}

} // namespace corvane
