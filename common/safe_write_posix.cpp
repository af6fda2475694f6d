// StagedWrite on Linux and other POSIX systems. A staged temporary file holds an exclusive flock until it is
// renamed or removed; a killed process drops its locks, so an unlocked temporary is one nobody will finish.
#ifndef _WIN32
#include "common/safe_write_system.h"

#include "common/file_error.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#if defined(__linux__)
#include <sys/random.h>
#endif

namespace corvane::safe_write_system {

namespace fs = std::filesystem;

namespace {

std::string errnoText(int error) {
    return std::strerror(error);
}

bool readFully(int fd, void* into, std::size_t size) {
    auto* bytes = static_cast<char*>(into);
    while (size > 0) {
        const ssize_t got = ::read(fd, bytes, size);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        bytes += got;
        size -= static_cast<std::size_t>(got);
    }
    return true;
}

bool writeFully(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t done = ::write(fd, bytes.data(), bytes.size());
        if (done < 0 && errno == EINTR) continue;
        if (done < 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(done));
    }
    return true;
}

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// True when `fd`, open on `name`, is locked by us and `name` still names it, so no cleanup removed it between
// the creation and the lock. A file system without locks is taken as it is.
bool lockedAndStillNamed(int fd, const fs::path& name) {
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) return false;
    struct stat opened {
    }, named{};
    return ::fstat(fd, &opened) == 0 && ::lstat(name.c_str(), &named) == 0 && sameFile(opened, named);
}

} // namespace

std::optional<std::uint64_t> randomNumber() {
    std::uint64_t number = 0;
#if defined(__linux__)
    if (::getrandom(&number, sizeof number, 0) == static_cast<ssize_t>(sizeof number)) return number;
#endif
    const int fd = ::open("/dev/urandom", O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    const bool read = readFully(fd, &number, sizeof number);
    ::close(fd);
    return read ? std::optional(number) : std::nullopt;
}

void removeStaleTemporaries(const fs::path& target) {
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const fs::path& name = entry->path();
        if (!isTemporaryNameOf(name.filename(), target)) continue;
        // O_NOFOLLOW: a link of that name is left alone; O_NONBLOCK: a pipe of that name never blocks.
        const int fd = ::open(name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat opened {
        }, named{};
        if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            ::lstat(name.c_str(), &named) == 0 && sameFile(opened, named))
            ::unlink(name.c_str());
        ::close(fd);
    }
}

std::intptr_t createTemporary(const fs::path& path, const fs::path& target, const fs::path& temporary,
                              std::string_view bytes) {
    // The folder would let the file be replaced, but the user has said it is not to be written (a mode
    // without write permission), or may not write it.
    struct stat existing {};
    if (::stat(target.c_str(), &existing) == 0 &&
        ((existing.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(target.c_str(), W_OK) != 0))
        throw FileError(path, "cannot be replaced: " + errnoText(EACCES));
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0 && errno == EEXIST) return -1;
    if (fd < 0) throw FileError(path, "cannot be written: " + errnoText(errno));
    if (!lockedAndStillNamed(fd, temporary)) {
        ::close(fd);
        return -1;
    }
    struct stat kept {};
    // The replaced file's owner and group where the program may give them (a failure leaves the user's), then
    // all its mode bits, setgid included (a change of owner clears it).
    const bool existed = ::lstat(target.c_str(), &kept) == 0;
    const bool owned = !existed || ::fchown(fd, kept.st_uid, kept.st_gid) == 0;
    static_cast<void>(owned); // where the program may not, the file becomes the user's
    bool ok = !existed || ::fchmod(fd, kept.st_mode & 07777) == 0;
    ok = ok && writeFully(fd, bytes) && ::fsync(fd) == 0;
    if (!ok) {
        const int error = errno;
        removeTemporary(fd, temporary);
        throw FileError(path, "cannot be written: " + errnoText(error));
    }
    return fd;
}

std::string renameOver(std::intptr_t, const fs::path& temporary, const fs::path& target) {
    if (::rename(temporary.c_str(), target.c_str()) == 0) return {};
    return errnoText(errno);
}

bool linkAside(const fs::path& target, const fs::path& aside) noexcept {
    return ::link(target.c_str(), aside.c_str()) == 0;
}

void closeTemporary(std::intptr_t handle) noexcept {
    ::close(static_cast<int>(handle));
}

void removeTemporary(std::intptr_t handle, const fs::path& temporary) noexcept {
    ::unlink(temporary.c_str()); // while still locked, so no cleanup meets a half-removed file
    closeTemporary(handle);
}

void flushFolder(const fs::path& path, const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return; // a folder we may write but not open: its entries reach the disk with the system's next flush
    const bool flushed =
        ::fsync(fd) == 0 || errno == EINVAL; // EINVAL: a file system that cannot flush folders
    const int error = errno;
    ::close(fd);
    if (!flushed)
        throw FileError(path,
                        "was replaced, but its folder could not be flushed to disk: " + errnoText(error));
}

} // namespace corvane::safe_write_system
#endif
