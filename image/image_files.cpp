#include "common/file_error.h"
#include "common/safe_write.h"
#include "image/image_builder.h"
#include "image/image_layout.h"

#include <string_view>
#include <system_error>
#include <vector>

#ifndef _WIN32
#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace corvane {

namespace {

std::string_view bytesOf(const ImageBuffer& image) {
    const auto bytes = image.usedBytes();
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// One build at a time per bin folder: the folder itself is locked while its images are staged and renamed, so
// two builds started at once never interleave their renames into a mixed set. The lock goes with the process,
// so a killed build leaves none behind.
class BinFolderLock {
  public:
    explicit BinFolderLock(const std::filesystem::path& bin) {
#ifndef _WIN32
        fd_ = ::open(bin.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd_ < 0) return; // a folder we may write but not open: the renames alone keep each file whole
        if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return;
        const int error = errno;
        ::close(fd_);
        if (error == EWOULDBLOCK)
            throw FileError(bin, "is being written by another build: its images are left to it; build again "
                                 "when it has ended");
        fd_ = -1; // a file system without locks
#else
        static_cast<void>(bin);
#endif
    }
    ~BinFolderLock() {
#ifndef _WIN32
        if (fd_ >= 0) ::close(fd_);
#endif
    }
    BinFolderLock(const BinFolderLock&) = delete;
    BinFolderLock& operator=(const BinFolderLock&) = delete;

  private:
    int fd_ = -1;
};

} // namespace

// The three images form one set: all are written and flushed before the first replaces its file, so a failed
// or full-disk write leaves the previous set whole instead of mixing images of two builds.
void WriteImageFiles(const BuiltImages& images, const std::filesystem::path& projectDir) {
    const auto bin = projectDir / kBinFolder;
    std::error_code error;
    std::filesystem::create_directories(bin, error);
    if (error) throw FileError(bin, "cannot be created: " + error.message());
    const BinFolderLock lock(bin);
    std::vector<StagedWrite> staged;
    staged.reserve(3);
    staged.emplace_back(bin / kConfigImageFile, bytesOf(images.ConfigImage));
    staged.emplace_back(bin / kAuxSettingsImageFile, bytesOf(images.AuxSettingsImage));
    staged.emplace_back(bin / kAuxTablesImageFile, bytesOf(images.AuxTablesImage));
    commitAll(staged);
}

} // namespace corvane
