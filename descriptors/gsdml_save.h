#pragma once
// Asks where a GSDML file goes and writes it there, replacing an existing file only when the user agrees.
#include "common/platform.h"
#include "descriptors/profinet_parameters.h"
#include "text/text_catalogue.h"

#include <filesystem>
#include <string>

namespace corvane {

enum class GsdmlSaveOutcome { Written, Cancelled, NotReplaced, Failed };

// The catalogue texts of saving.
inline constexpr int kTextSaveDialogTitle = 1001;
inline constexpr int kTextReplaceFile = 1011;

// A save-file dialog in `projectDir` proposes `fileName`; the file is written as `fileName` in the folder
// the user chose (a name typed there does not count). An existing file is replaced only after the question
// "File already exists!..." is answered Yes. A file that cannot be read or written is reported by name.
GsdmlSaveOutcome SaveGsdmlFile(const std::string& fileName, const std::filesystem::path& projectDir,
                               const ProfinetSources& sources, const TextCatalogue& texts,
                               Platform& platform);

} // namespace corvane
