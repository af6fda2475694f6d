#pragma once
// A save of several files (the DALI window's two) renames them into place under a journal in their folder, so
// that a save killed between the renames is finished by whoever next reads the files.
#include "common/project_file_set.h"

#include <string_view>

namespace corvane {

inline constexpr std::string_view kSaveJournalFile = "tables.journal";

// Finishes a save that a kill stopped between its renames, from the journal it left in the configuration
// folder; false when there is none. Throws FileError naming the journal when the save cannot be finished.
bool finishInterruptedSave(const ProjectFileSet& files);

} // namespace corvane
