#pragma once
// The configuration archive NAME.corvane: a zip file holding a configuration's XML files, its bin folder and
// its deployment record, with manifest.xml naming the program version, the archive format and each file's
// size and SHA-256. Restoring checks all of it and makes a new configuration or nothing.
#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace corvane {

inline constexpr int kArchiveFormat = 1;
inline constexpr std::string_view kManifestName = "manifest.xml";
inline constexpr std::string_view kArchiveExtension = ".corvane";

// The bounds of what a restore takes: a hostile archive (a zip bomb) costs no more than these.
inline constexpr std::size_t kArchiveEntryLimit = 64 * 1024 * 1024;
inline constexpr std::size_t kArchiveTotalLimit = 256 * 1024 * 1024;
inline constexpr std::size_t kArchiveEntryCountLimit = 1000;

struct ArchiveLimits {
    std::size_t fileBytes = kArchiveEntryLimit;
    std::size_t totalBytes = kArchiveTotalLimit;
    std::size_t entries = kArchiveEntryCountLimit;
};

// Why an archive was not made or not restored; `subject` is the file, the name or the version concerned.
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
    ArchiveError(Kind kind, std::string subject);
    Kind kind() const { return kind_; }
    const std::string& subject() const { return subject_; }

  private:
    Kind kind_;
    std::string subject_;
};

// The archive of the configuration in `configurationDir` as bytes.
std::string archiveConfiguration(const std::filesystem::path& configurationDir);

// Writes the archive of `configurationDir` to `archiveFile` (replaced safely); throws FileError when it
// cannot be written or a file of the configuration cannot be read.
void writeConfigurationArchive(const std::filesystem::path& configurationDir,
                               const std::filesystem::path& archiveFile);

// The configuration name the archive's manifest gives (the archived folder's name).
std::string archivedConfigurationName(std::string_view archive);

// Restores `archive` as the configuration `name` in `projectsDir` (the archived name when `name` is empty)
// and returns its name. Everything is checked before the folder appears: it is written under a hidden
// temporary name and renamed into place at the end. Throws ArchiveError and leaves nothing behind.
std::string restoreConfiguration(std::string_view archive, const std::filesystem::path& projectsDir,
                                 const std::string& name, const ArchiveLimits& limits = {});

// Reads `archiveFile` (at most the total limit) and restores it; FileError when it cannot be read.
std::string restoreConfigurationFile(const std::filesystem::path& archiveFile,
                                     const std::filesystem::path& projectsDir, const std::string& name);

// What an ArchiveError says, in English, for the command line.
std::string describe(const ArchiveError& error);

} // namespace corvane
