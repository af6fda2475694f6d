#pragma once
// SHA-256 digests of contents and files, as lower-case hex: what the deployment record and the configuration
// archive name a file by, so that a copy can be proven the same as what was flashed or archived.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace corvane {

// 64 lower-case hex digits.
std::string sha256Hex(std::string_view bytes);

// A file's size and digest.
struct FileDigest {
    std::uint64_t size = 0;
    std::string sha256;
};

// Reads a regular file of at most `limit` bytes and digests it; throws FileError like readWholeFile.
FileDigest digestFile(const std::filesystem::path& path, std::size_t limit);

// True for exactly 64 lower-case hex digits, the only form a digest is written in.
bool isSha256Hex(std::string_view text);

} // namespace corvane
