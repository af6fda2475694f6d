#include "common/file_error.h"
#include "common/file_set_journal.h"
#include "common/folder_lock.h"
#include "image/image_builder.h"
#include "image/image_layout.h"
#include "image/image_set.h"

#include <array>
#include <string_view>
#include <system_error>

namespace corvane {

namespace {

std::string_view bytesOf(const ImageBuffer& image) {
    const auto bytes = image.usedBytes();
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

} // namespace

// The three images form one set: all are written and flushed before the first replaces its file, so a failed
// or full-disk write leaves the previous set whole; the journal lets a build killed between the renames be
// finished; and one build at a time holds the folder, so two builds never interleave their renames.
void WriteImageFiles(const BuiltImages& images, const std::filesystem::path& projectDir) {
    const auto bin = projectDir / kBinFolder;
    std::error_code error;
    std::filesystem::create_directories(bin, error);
    if (error) throw FileError(bin, "cannot be created: " + error.message());
    const FolderLock lock(bin);
    if (lock.heldElsewhere())
        throw FileError(bin, "is being written by another build: its images are left to it; build again "
                             "when it has ended");
    try {
        finishInterruptedBuild(bin);
    } catch (const FileError&) {
        // A set that cannot be finished: the set written now replaces all three.
    }
    const std::array<SetFile, 3> files = {
        SetFile{bin / kConfigImageFile, bytesOf(images.ConfigImage)},
        SetFile{bin / kAuxSettingsImageFile, bytesOf(images.AuxSettingsImage)},
        SetFile{bin / kAuxTablesImageFile, bytesOf(images.AuxTablesImage)}};
    writeFilesAsSet(files, bin / kImageSetJournalFile);
}

} // namespace corvane
