#pragma once
// The configuration archive NAME.corvane: a zip file holding a configuration's XML files, its bin folder and
// its deployment record, with manifest.xml naming the program version, the archive format and each file's
// size and SHA-256. Restoring checks all of it and makes a new configuration or nothing.
#include "app/archive_error.h"
#include "app/zip_codec.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace corvane {

inline constexpr int kArchiveFormat = 1;
inline constexpr std::string_view kManifestName = "manifest.xml";
inline constexpr std::string_view kArchiveExtension = ".corvane";

// Each function takes the zip codec: corvane-cli links libarchive's, the configurator loads it
// (zip_module.h).

// The archive of the configuration in `configurationDir` as bytes.
std::string archiveConfiguration(const ZipCodec& zip, const std::filesystem::path& configurationDir);

// Writes the archive of `configurationDir` to `archiveFile` (replaced safely); throws FileError when it
// cannot be written or a file of the configuration cannot be read.
void writeConfigurationArchive(const ZipCodec& zip, const std::filesystem::path& configurationDir,
                               const std::filesystem::path& archiveFile);

// The configuration name the archive's manifest gives (the archived folder's name).
std::string archivedConfigurationName(const ZipCodec& zip, std::string_view archive);

// Restores `archive` as the configuration `name` in `projectsDir` (the archived name when `name` is empty)
// and returns its name. Everything is checked before the folder appears: it is written under a hidden
// temporary name and renamed into place at the end. Throws ArchiveError and leaves nothing behind.
std::string restoreConfiguration(const ZipCodec& zip, std::string_view archive,
                                 const std::filesystem::path& projectsDir, const std::string& name,
                                 const ArchiveLimits& limits = {});

// Reads `archiveFile` (at most the total limit) and restores it; FileError when it cannot be read.
std::string restoreConfigurationFile(const ZipCodec& zip, const std::filesystem::path& archiveFile,
                                     const std::filesystem::path& projectsDir, const std::string& name);

// What an ArchiveError says, in English, for the command line.
std::string describe(const ArchiveError& error);

} // namespace corvane
