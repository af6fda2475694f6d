/*
 * Tells from modification times alone whether bin's images are up to date. It finds the oldest of
 * the three images and returns Missing when any cannot be queried. It then returns Stale when any
 * source file that exists is newer than that oldest image, and Current otherwise.
 */
#include "image/image_freshness.h"

#include "image/image_layout.h"

#include <algorithm>

namespace corvane {

namespace {

constexpr ProjectFile kImageSources[] = {ProjectFile::ParGen, ProjectFile::DaliAccess,
                                         ProjectFile::Dali2Access};
constexpr std::string_view kImageFiles[] = {kConfigImageFile, kAuxSettingsImageFile, kAuxTablesImageFile};

} // namespace

ImageFreshness imageFreshness(const ProjectFileSet& files, const std::filesystem::path& projectDir) {
    // Starting at max lets the first image's time become the minimum.
    std::filesystem::file_time_type oldestImage = std::filesystem::file_time_type::max();
    for (std::string_view image : kImageFiles) {
        std::error_code error;
        const auto written = std::filesystem::last_write_time(projectDir / kBinFolder / image, error);
        if (error) return ImageFreshness::Missing;
        oldestImage = std::min(oldestImage, written);
    }
    for (ProjectFile source : kImageSources) {
        std::error_code error; // a missing file gives no time: the images keep the builder's own values
        const auto changed = std::filesystem::last_write_time(files.path(source), error);
        // A source exactly as old as the oldest image counts as current.
        if (!error && changed > oldestImage) return ImageFreshness::Stale;
    }
    return ImageFreshness::Current;
}

} // namespace corvane
