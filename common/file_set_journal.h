#pragma once
// Replaces several files as one set even across a kill between their renames: a small journal, written
// before the first rename and removed after the last, names each staged temporary file, its file and its
// digest, so that whoever finds it next can finish the renames.
#include <filesystem>
#include <span>
#include <string_view>

namespace corvane {

struct SetFile {
    std::filesystem::path path;
    std::string_view bytes;
};

// Stages every file (none replaced when one cannot be written), writes `journal`, renames all into place and
// removes `journal`. The caller holds the lock of the journal's folder. Throws FileError naming the file that
// failed.
void writeFilesAsSet(std::span<const SetFile> files, const std::filesystem::path& journal);

// Finishes the set a killed write left: every temporary the journal names that is still there, with the
// recorded content, replaces its file; then the journal is removed. Returns false when there is no journal.
// Throws FileError naming the journal when the set cannot be finished (a temporary gone while its file holds
// other content, a journal that is not one) or names a file outside `names` of its folder; the journal then
// stays. The caller holds the lock of the journal's folder.
bool finishInterruptedSet(const std::filesystem::path& journal, std::span<const std::string_view> names);

} // namespace corvane
