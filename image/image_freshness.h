#pragma once
// Whether the images in a configuration's bin folder still are its files, told from the files' times alone
// (six look-ups, nothing read or built), for a notice the main window can refresh whenever it likes.
#include "common/project_file_set.h"

#include <filesystem>

namespace corvane {

enum class ImageFreshness {
    Current, // every image is there and none is older than a file it is made from
    Missing, // an image is not in bin
    Stale,   // a file the images are made from changed after the oldest image was written
};

ImageFreshness imageFreshness(const ProjectFileSet& files, const std::filesystem::path& projectDir);

} // namespace corvane
