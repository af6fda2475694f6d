#pragma once
// Writes whole files so that a crash, a power cut or a full disk never leaves one half-written, and so that
// nothing planted beside a file can redirect its write.
#include "common/bounded_read.h" // the reading side, for callers that read and write

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

namespace corvane {

// One file's new content, written and flushed to disk in a temporary file beside it, waiting to replace it.
//
// The temporary file is created exclusively (never through an existing name or link) under an unpredictable
// name "<file name>.tmp-<16 hex digits>", so a name planted beside the file cannot make the write land
// elsewhere. A file that is a symbolic link is resolved and the file it names is replaced; a replaced file
// keeps its permission bits. A file the user may not write (a mode without write permission) is refused, not
// replaced through its folder. Temporary files that a killed write of the same file left are removed first.
// Staging several files before committing any replaces them as a set: a failure while writing leaves
// every one of them as it was.
class StagedWrite {
  public:
    // Throws FileError naming `path` when the content cannot be written (the temporary file is then gone).
    StagedWrite(const std::filesystem::path& path, std::string_view bytes);
    StagedWrite(StagedWrite&& other) noexcept;
    StagedWrite& operator=(StagedWrite&&) = delete;
    StagedWrite(const StagedWrite&) = delete;
    StagedWrite& operator=(const StagedWrite&) = delete;
    // A write never committed removes its temporary file: the old file stays untouched.
    ~StagedWrite();

    // Renames the temporary file over the file and flushes the folder to disk; throws FileError naming the
    // file.
    void commit();

    const std::filesystem::path& path() const { return path_; }
    // The staged file, beside the file it replaces; empty once renamed or removed.
    const std::filesystem::path& temporary() const { return temporary_; }

  private:
    void keepOldFileAside();
    void renameIntoPlace();
    void release() noexcept;
    void discard() noexcept;
    void flushFolder() const;

    std::filesystem::path path_;      // as the caller named it, for messages
    std::filesystem::path target_;    // the file replaced: `path_` with its links resolved
    std::filesystem::path temporary_; // empty once renamed or removed
    std::intptr_t handle_ = -1;       // the open temporary file; locked, so no cleanup takes it while staged
    std::filesystem::path aside_;     // a second name of the replaced file while a set is renamed

    friend void commitAll(std::span<StagedWrite> writes);
};

// Commits every staged write in order, then flushes each folder once; throws FileError naming the file
// that could not be replaced.
void commitAll(std::span<StagedWrite> writes);

// The file a write of `path` replaces: `path` with its symbolic links followed. Throws FileError as staging
// does for a link to nothing, a folder or another kind of file.
std::filesystem::path resolveWriteTarget(const std::filesystem::path& path);

// Stages `bytes` for `path` and commits at once. On failure the old file stays untouched and FileError is
// thrown.
void writeFileAtomically(const std::filesystem::path& path, std::string_view bytes);

namespace safe_write_testing {
// Replaces the random source of temporary names (nullptr restores the system's), so that a test can plant
// links on every name but one of a small name space and watch the write find the free one.
void setNameSource(std::uint64_t (*source)());
} // namespace safe_write_testing

} // namespace corvane
