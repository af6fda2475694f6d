#pragma once
// Reading a whole file from outside the program: only a regular file (never a pipe, a device or a folder,
// which could block or never end) and only up to a size limit, so a hostile file costs bounded memory.
#include <cstddef>
#include <filesystem>
#include <string>

namespace corvane {

inline constexpr std::size_t kMebibyte = 1024 * 1024;
// Each limit lies far above the largest real file of its kind (and at most at 64 MiB), and keeps the memory a
// hostile file can cost within reach: a parsed XML document takes up to 17 times its file's size (a file of
// nothing but empty elements), decoded text up to 4 times.
inline constexpr std::size_t kXmlFileLimit =
    4 * kMebibyte; // project, settings and job files (real: < 200 KB)
inline constexpr std::size_t kTextFileLimit = 16 * kMebibyte; // language and EDE files (real: < 1 MiB)
inline constexpr std::size_t kImageFileLimit = kMebibyte;     // configuration images (at most 10496 bytes)

// Reads a whole regular file of at most `limit` bytes; throws FileError naming the file and the reason
// (missing, unreadable, not a regular file, larger than the limit). Memory used: the file's size plus one
// byte.
std::string readWholeFile(const std::filesystem::path& path, std::size_t limit = kXmlFileLimit);

// The same reading into a block from `allocate`, for a caller that hands the block on, such as to a parser
// that takes it over; the caller releases it with `release`. The block is never null and holds at least one
// byte more than `size`, room for a terminator.
struct AllocatedBytes {
    void* data = nullptr;
    std::size_t size = 0;
};
AllocatedBytes readWholeFile(const std::filesystem::path& path, void* (*allocate)(std::size_t),
                             void (*release)(void*), std::size_t limit = kXmlFileLimit);

// Throws FileError when `path` holds a NUL character, which the system would take as the end of the name
// and so open another file.
void refuseNulInName(const std::filesystem::path& path);

} // namespace corvane
