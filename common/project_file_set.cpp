/*
 * Maps a name back to its ProjectFile by a linear search of the name table, whose index is the
 * enum's value. It builds a set by joining one folder with every name.
 */
#include "common/project_file_set.h"

namespace corvane {

std::optional<ProjectFile> projectFileNamed(std::string_view name) {
    for (std::size_t i = 0; i < kProjectFileCount; ++i)
        if (kProjectFileNames[i] == name) return static_cast<ProjectFile>(i);
    return std::nullopt;
}

ProjectFileSet ProjectFileSet::inside(const std::filesystem::path& projectDir) {
    ProjectFileSet set;
    for (std::size_t i = 0; i < kProjectFileCount; ++i)
        set.paths_[i] = projectDir / kProjectFileNames[i];
    return set;
}

} // namespace corvane
