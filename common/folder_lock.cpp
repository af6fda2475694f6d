#include "common/folder_lock.h"

#ifndef _WIN32
#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace corvane {

// The lock goes with the process, so a killed one leaves none behind.
FolderLock::FolderLock(const std::filesystem::path& folder) {
#ifndef _WIN32
    fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) return;
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return;
    heldElsewhere_ = errno == EWOULDBLOCK;
    ::close(fd_);
    fd_ = -1;
#else
    static_cast<void>(folder);
#endif
}

FolderLock::~FolderLock() {
#ifndef _WIN32
    if (fd_ >= 0) ::close(fd_);
#endif
}

} // namespace corvane
