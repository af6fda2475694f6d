#include "common/file_error.h"
#include "common/safe_write.h"
#include "image/image_builder.h"
#include "image/image_layout.h"

#include <string_view>
#include <system_error>
#include <vector>

namespace corvane {

namespace {

std::string_view bytesOf(const ImageBuffer& image) {
    const auto bytes = image.usedBytes();
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

} // namespace

// The three images form one set: all are written and flushed before the first replaces its file, so a failed
// or full-disk write leaves the previous set whole instead of mixing images of two builds.
void WriteImageFiles(const BuiltImages& images, const std::filesystem::path& projectDir) {
    const auto bin = projectDir / kBinFolder;
    std::error_code error;
    std::filesystem::create_directories(bin, error);
    if (error) throw FileError(bin, "cannot be created: " + error.message());
    std::vector<StagedWrite> staged;
    staged.reserve(3);
    staged.emplace_back(bin / kConfigImageFile, bytesOf(images.ConfigImage));
    staged.emplace_back(bin / kAuxSettingsImageFile, bytesOf(images.AuxSettingsImage));
    staged.emplace_back(bin / kAuxTablesImageFile, bytesOf(images.AuxTablesImage));
    commitAll(staged);
}

} // namespace corvane
