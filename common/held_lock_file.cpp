#include "common/held_lock_file.h"

#include "common/file_error.h"

#ifdef _WIN32
#include "common/system_name.h"

#include <windows.h>
#else
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace corvane {

#ifdef _WIN32

// Opened with no sharing, the file is held for as long as the handle is open, and the system deletes it when
// the handle closes, so a killed program leaves none.
HeldLockFile::HeldLockFile(const std::filesystem::path& path) : path_(path) {
    HANDLE file = CreateFileW(systemName(path).c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, 0, nullptr,
                              CREATE_NEW, FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file == INVALID_HANDLE_VALUE) throw FileError(path, "cannot be created");
    handle_ = reinterpret_cast<std::intptr_t>(file);
}

HeldLockFile::~HeldLockFile() {
    CloseHandle(reinterpret_cast<HANDLE>(handle_));
}

bool HeldLockFile::isHeld(const std::filesystem::path& path) {
    HANDLE file = CreateFileW(systemName(path).c_str(), GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
        CloseHandle(file);
        return false;
    }
    const DWORD error = GetLastError();
    return error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND;
}

#else

// An exclusive flock, which the system drops with the process.
HeldLockFile::HeldLockFile(const std::filesystem::path& path) : path_(path) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) throw FileError(path, std::string("cannot be created: ") + std::strerror(errno));
    ::flock(fd, LOCK_EX | LOCK_NB); // a file system without locks: isHeld says it cannot tell
    handle_ = fd;
}

HeldLockFile::~HeldLockFile() {
    ::unlink(path_.c_str()); // while still locked, so no other program takes the file for a dead run's
    ::close(static_cast<int>(handle_));
}

bool HeldLockFile::isHeld(const std::filesystem::path& path) {
    // O_NONBLOCK: a pipe of that name never blocks.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return errno != ENOENT;
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    ::close(fd);
    return held;
}

#endif

} // namespace corvane
