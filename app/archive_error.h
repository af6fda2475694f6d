#pragma once
// Why a configuration archive was not made or not restored, and the bounds a restore keeps to. Header only:
// the zip module throws these as well, and links nothing of the program.
#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>

namespace corvane {

// The bounds of what a restore takes: a hostile archive (a zip bomb) costs no more than these.
inline constexpr std::size_t kArchiveEntryLimit = 64 * 1024 * 1024;
inline constexpr std::size_t kArchiveTotalLimit = 256 * 1024 * 1024;
inline constexpr std::size_t kArchiveEntryCountLimit = 1000;

struct ArchiveLimits {
    std::size_t fileBytes = kArchiveEntryLimit;
    std::size_t totalBytes = kArchiveTotalLimit;
    std::size_t entries = kArchiveEntryCountLimit;
};

// `subject` is the file, the name or the version concerned.
class ArchiveError : public std::runtime_error {
  public:
    enum class Kind {
        NotAnArchive, // not a zip file, cut short, or without a manifest
        NewerFormat,  // subject: the archive format it needs
        UnsafeEntry,  // subject: an absolute name, "..", a link or a device file
        TooLarge,     // subject: the file over 64 MiB, or "" when the whole is over 256 MiB
        TooManyFiles, // more than 1,000 entries
        MissingFile,  // subject: a file the manifest names that the archive lacks
        AlteredFile,  // subject: a file whose size or SHA-256 differs from the manifest, or that it does not
                      // name
        NameTaken,    // subject: the configuration of that name that already exists
        InvalidName,  // subject: a name a configuration cannot have
        WriteFailed,  // subject: the file system's reason
    };
    ArchiveError(Kind kind, std::string subject)
        : std::runtime_error(subject), kind_(kind), subject_(std::move(subject)) {}
    Kind kind() const { return kind_; }
    const std::string& subject() const { return subject_; }

  private:
    Kind kind_;
    std::string subject_;
};

} // namespace corvane
