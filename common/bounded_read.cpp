#include "common/bounded_read.h"

#include "common/file_error.h"
#include "common/system_name.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <memory>
#include <new>

#include <fcntl.h>
#include <sys/stat.h>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace corvane {

namespace fs = std::filesystem;

namespace {

std::string errnoText(int error) {
    return std::strerror(error);
}

// What fstat tells of an open file.
struct Kind {
    bool regular, folder;
    unsigned long long size;
};

// The few calls that differ between the systems, each on a plain descriptor.
#ifdef _WIN32
int openForReading(const fs::path& path) {
    const int fd = _wopen(systemName(path).c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
    // Windows refuses to open a folder at all, with "Permission denied": it is told apart as elsewhere.
    std::error_code error;
    if (fd < 0 && errno == EACCES && fs::is_directory(path, error))
        throw FileError(path, "is a folder, not a file");
    return fd;
}
void readBlocking(int) {}
int closeFile(int fd) {
    return _close(fd);
}
long long readSome(int fd, char* into, std::size_t count) {
    return _read(fd, into, static_cast<unsigned>(std::min<std::size_t>(count, INT_MAX)));
}
bool kindOf(int fd, Kind& kind) {
    struct _stat64 info;
    if (_fstat64(fd, &info) != 0) return false;
    kind = {(info.st_mode & _S_IFMT) == _S_IFREG, (info.st_mode & _S_IFMT) == _S_IFDIR,
            static_cast<unsigned long long>(info.st_size)};
    return true;
}
#else
// Non-blocking, so that opening a pipe with no writer returns at once instead of waiting for one.
int openForReading(const fs::path& path) {
    return ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
}
// A regular file once known to be one is read as usual, never failing with "try again".
void readBlocking(int fd) {
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
}
int closeFile(int fd) {
    return ::close(fd);
}
long long readSome(int fd, char* into, std::size_t count) {
    return ::read(fd, into, count);
}
bool kindOf(int fd, Kind& kind) {
    struct stat info;
    if (::fstat(fd, &info) != 0) return false;
    kind = {S_ISREG(info.st_mode), S_ISDIR(info.st_mode), static_cast<unsigned long long>(info.st_size)};
    return true;
}
#endif

class OpenFile {
  public:
    explicit OpenFile(const fs::path& path) : fd_(openForReading(path)) {
        if (fd_ < 0) throw FileError(path, "cannot be opened: " + errnoText(errno));
    }
    ~OpenFile() { closeFile(fd_); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int fd() const { return fd_; }

  private:
    int fd_;
};

std::string amountText(std::size_t bytes) {
    if (bytes % kMebibyte == 0) return std::to_string(bytes / kMebibyte) + " MiB";
    return std::to_string(bytes) + " bytes";
}

[[noreturn]] void tooLarge(const fs::path& path, std::size_t limit) {
    throw FileError(path, "is larger than " + amountText(limit) +
                              ", more than a file of its kind ever holds, so it is not read");
}

// The length of the open file, after making sure it is a regular file within `limit`.
std::size_t checkedLength(const fs::path& path, int fd, std::size_t limit) {
    Kind kind{};
    if (!kindOf(fd, kind)) throw FileError(path, "cannot be read: " + errnoText(errno));
    if (kind.folder) throw FileError(path, "is a folder, not a file");
    if (!kind.regular)
        throw FileError(path, "is not a regular file (a device, a pipe or a socket), so it is not read");
    if (kind.size > limit) tooLarge(path, limit);
    readBlocking(fd);
    return static_cast<std::size_t>(kind.size);
}

// Reads the open file to its end into the buffer that `resize(size, kept)` makes `size` bytes long, keeping
// its first `kept` bytes, and returns the number read. The buffer is sized from the file's length, one byte
// more so that the end is met without growing; a file that grows while read is followed up to `limit` and
// refused beyond.
template <typename Resize>
std::size_t readToEnd(const fs::path& path, const OpenFile& file, std::size_t limit, Resize resize) {
    std::size_t capacity = checkedLength(path, file.fd(), limit) + 1;
    char* data = resize(capacity, 0);
    std::size_t used = 0;
    for (;;) {
        const long long got = readSome(file.fd(), data + used, capacity - used);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) throw FileError(path, "cannot be read: " + errnoText(errno));
        if (got == 0) return used;
        used += static_cast<std::size_t>(got);
        if (used > limit) tooLarge(path, limit);
        if (used == capacity) {
            capacity = std::min(capacity * 2, limit + 1);
            data = resize(capacity, used);
        }
    }
}

} // namespace

void refuseNulInName(const fs::path& path) {
    const auto nul = path.native().find(fs::path::value_type(0));
    // The message names the part before the NUL: a text holding one would end there when shown.
    if (nul != fs::path::string_type::npos)
        throw FileError(
            path.native().substr(0, nul),
            "cannot be used: its name goes on after a NUL character, which no file name may hold");
}

std::string readWholeFile(const fs::path& path, std::size_t limit) {
    refuseNulInName(path);
    const OpenFile file(path);
    std::string content;
    content.resize(readToEnd(path, file, limit, [&](std::size_t capacity, std::size_t) {
        content.resize(capacity);
        return content.data();
    }));
    return content;
}

AllocatedBytes readWholeFile(const fs::path& path, void* (*allocate)(std::size_t), void (*release)(void*),
                             std::size_t limit) {
    refuseNulInName(path);
    const OpenFile file(path);
    std::unique_ptr<void, void (*)(void*)> block(nullptr, release);
    const std::size_t size = readToEnd(path, file, limit, [&](std::size_t capacity, std::size_t kept) {
        void* bigger = allocate(capacity);
        if (!bigger) throw std::bad_alloc();
        if (kept > 0) std::memcpy(bigger, block.get(), kept);
        block.reset(bigger);
        return static_cast<char*>(bigger);
    });
    return {block.release(), size};
}

} // namespace corvane
