#pragma once
// The system calls behind StagedWrite, one implementation per system (safe_write_posix.cpp,
// safe_write_windows.cpp). Every function that throws throws FileError naming `path`, the caller's name.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

namespace corvane::safe_write_system {

// A fresh 64-bit number from the system's cryptographic random source; nullopt when it has none.
std::optional<std::uint64_t> randomNumber();

// True when `name` (a file name alone) is one that a temporary file of `target` is given.
bool isTemporaryNameOf(const std::filesystem::path& name, const std::filesystem::path& target);

// Removes the temporary files a killed write of `target` left in its folder: files named like its temporaries
// that no running write holds. Never follows a link; failures are ignored (the next write tries again).
void removeStaleTemporaries(const std::filesystem::path& target);

// Creates `temporary` exclusively (failing on any existing name, a link included), with all the mode bits
// of `target` when it exists (setgid included) and, where the program may, its owner and group, writes
// `bytes` and flushes them to disk. Throws before creating anything when `target` is a file the user may not
// write (its mode has no write permission). Returns the open, locked file, or -1 when the name is taken (the
// caller tries another). Throws on any other failure, leaving no file behind.
std::intptr_t createTemporary(const std::filesystem::path& path, const std::filesystem::path& target,
                              const std::filesystem::path& temporary, std::string_view bytes);

// Renames the open temporary file over `target`; returns the system's error text on failure, empty on
// success. The handle stays open either way.
std::string renameOver(std::intptr_t handle, const std::filesystem::path& temporary,
                       const std::filesystem::path& target);

// Gives the existing file `target` the second name `aside`; false when it cannot (no file, no hard links).
bool linkAside(const std::filesystem::path& target, const std::filesystem::path& aside) noexcept;

void closeTemporary(std::intptr_t handle) noexcept;
void removeTemporary(std::intptr_t handle, const std::filesystem::path& temporary) noexcept;

// Flushes the folder's entries (the renamed name) to disk.
void flushFolder(const std::filesystem::path& path, const std::filesystem::path& folder);

} // namespace corvane::safe_write_system
