/*
 * Packs a configuration folder into a zip archive with a manifest, and restores such an archive
 * into the projects folder. Packing reads each archived file, records its size and SHA-256 in the
 * manifest, and places the manifest as the first zip member. Restoring unpacks with entry-name
 * checks and the given limits, and requires the files to match the manifest exactly. It then picks
 * and checks the target name, writes everything into a temporary folder and renames it into place,
 * removing the temporary folder on any failure. describe turns each ArchiveError kind into a
 * sentence for the user.
 */
#include "app/configuration_archive.h"
#include "common/utf8_path.h"

#include "app/app_state.h"
#include "app/archive_manifest.h"
#include "app/configuration_management.h"
#include "common/bounded_read.h"
#include "common/file_error.h"
#include "common/safe_write.h"
#include "common/sha256.h"

#include <algorithm>
#include <ctime>
#include <map>
#include <vector>

namespace corvane {

namespace fs = std::filesystem;

namespace {

// The files an archive holds: every regular XML file of the configuration (its project files and its
// deployment record) and every regular file in bin. Links are never followed.
std::vector<std::string> archivedFiles(const fs::path& configurationDir) {
    std::vector<std::string> names;
    std::error_code error;
    // Only the folder's own entries are read, not its subfolders, and names are kept relative to
    // it.
    for (const auto& entry : fs::directory_iterator(configurationDir, error))
        if (entry.is_regular_file(error) && !entry.is_symlink(error) && entry.path().extension() == ".xml")
            names.push_back(pathText(entry.path().filename()));
    if (error) throw FileError(configurationDir, "cannot be listed: " + error.message());
    const fs::path bin = configurationDir / "bin";
    // symlink_status keeps a bin that is a link from being listed; without a real bin folder only
    // the XML files are archived.
    if (fs::is_directory(fs::symlink_status(bin, error)))
        for (const auto& entry : fs::directory_iterator(bin, error))
            if (entry.is_regular_file(error) && !entry.is_symlink(error))
                names.push_back("bin/" + pathText(entry.path().filename()));
    // Sorting fixes the member order, so the same folder gives the same order of entries in every
    // archive.
    std::sort(names.begin(), names.end());
    return names;
}

// A name the restore may write: a file of the configuration folder or of its bin folder, nothing else.
bool safeEntryName(std::string_view name) {
    // "ParGen.xml" and "bin/bank.bin" pass. "bin/a/b" fails because the part after the first slash
    // holds another slash, and "../x" fails because its first part is not bin. Any backslash or
    // colon fails outright.
    if (name.empty() || name.find('\\') != std::string_view::npos || name.find(':') != std::string_view::npos)
        return false;
    const std::size_t slash = name.find('/');
    if (slash == std::string_view::npos) return isPlainFolderName(std::string(name));
    return name.substr(0, slash) == "bin" && isPlainFolderName(std::string(name.substr(slash + 1)));
}

// The manifest and the files agree exactly: each file named is there with its size and digest, and nothing
// else is.
void checkAgainstManifest(const ArchiveManifest& manifest, std::map<std::string, std::string>& files) {
    for (const ManifestFile& listed : manifest.files) {
        const auto found = files.find(listed.name);
        if (found == files.end()) throw ArchiveError(ArchiveError::Kind::MissingFile, listed.name);
        if (found->second.size() != listed.size || sha256Hex(found->second) != listed.sha256)
            throw ArchiveError(ArchiveError::Kind::AlteredFile, listed.name);
    }
    // The second pass catches extra files the manifest does not list; the manifest itself is the
    // one exception.
    for (const auto& file : files) {
        // A plain reference: clang 14 lets no lambda capture a structured binding.
        const std::string& name = file.first;
        if (name != kManifestName &&
            std::none_of(manifest.files.begin(), manifest.files.end(),
                         [&](const ManifestFile& listed) { return listed.name == name; }))
            throw ArchiveError(ArchiveError::Kind::AlteredFile, name);
    }
}

ArchiveManifest manifestOf(const std::map<std::string, std::string>& files) {
    const auto found = files.find(std::string(kManifestName));
    // The subject is empty here, unlike parseManifest's NotAnArchive, which names the manifest.
    if (found == files.end()) throw ArchiveError(ArchiveError::Kind::NotAnArchive, "");
    return parseManifest(found->second);
}

// The checked files in a folder of their own, each written safely and all flushed before the folder gets its
// name: the new folder, renamed into place, is what makes the restore happen at once.
void writeFolder(const fs::path& folder, const std::map<std::string, std::string>& files) {
    std::error_code error;
    // Creating bin up front also creates the folder itself, so a configuration with no bin files
    // still gets an empty bin.
    fs::create_directories(folder / "bin", error);
    if (error) throw ArchiveError(ArchiveError::Kind::WriteFailed, error.message());
    try {
        std::vector<StagedWrite> writes;
        for (const auto& [name, bytes] : files)
            if (name != kManifestName) writes.emplace_back(folder / utf8Path(name), bytes);
        commitAll(writes);
    } catch (const FileError& failure) {
        throw ArchiveError(ArchiveError::Kind::WriteFailed, failure.what());
    }
}

} // namespace

std::string archiveConfiguration(const ZipCodec& zip, const fs::path& configurationDir) {
    ArchiveManifest manifest;
    // The name comes from the absolute, normalized path: "/p/Office/" keeps an empty filename, so
    // the name of its parent path, Office, is used.
    fs::path folder = fs::absolute(configurationDir).lexically_normal();
    if (!folder.has_filename()) folder = folder.parent_path(); // given with a trailing separator
    manifest.configuration = pathText(folder.filename());
    std::vector<ZipMember> members(1); // the manifest first, written once every file is digested
    for (const std::string& name : archivedFiles(configurationDir)) {
        // Each file is read with the 64 MiB per-file limit, the same bound kArchiveEntryLimit
        // gives a restore by default.
        std::string bytes = readWholeFile(configurationDir / utf8Path(name), kArchiveEntryLimit);
        manifest.files.push_back({name, bytes.size(), sha256Hex(bytes)});
        members.push_back({name, std::move(bytes)});
    }
    members.front() = {std::string(kManifestName), manifestXml(manifest)};
    return zip.pack(members, std::time(nullptr));
}

void writeConfigurationArchive(const ZipCodec& zip, const fs::path& configurationDir,
                               const fs::path& archiveFile) {
    std::string bytes;
    try {
        // Archive errors are reported as the archive file failing, with the subject as the reason;
        // the file is written only once packing has succeeded.
        bytes = archiveConfiguration(zip, configurationDir);
    } catch (const ArchiveError& error) {
        throw FileError(archiveFile, "cannot be written: " + error.subject());
    }
    writeFileAtomically(archiveFile, bytes);
}

std::string archivedConfigurationName(const ZipCodec& zip, std::string_view archive) {
    // Reads only the manifest's name; the files are not checked against the manifest here.
    return manifestOf(zip.unpack(archive, {}, safeEntryName)).configuration;
}

std::string restoreConfiguration(const ZipCodec& zip, std::string_view archive, const fs::path& projectsDir,
                                 const std::string& name, const ArchiveLimits& limits) {
    std::map<std::string, std::string> files = zip.unpack(archive, limits, safeEntryName);
    const ArchiveManifest manifest = manifestOf(files);
    checkAgainstManifest(manifest, files);
    // An empty name means the one stored in the manifest, which then has to pass the same name
    // check.
    const std::string target = name.empty() ? manifest.configuration : name;
    if (!isPlainFolderName(target)) throw ArchiveError(ArchiveError::Kind::InvalidName, target);
    std::error_code error;
    // symlink_status makes even a dangling link at that name count as taken.
    if (fs::exists(fs::symlink_status(projectsDir / utf8Path(target), error)))
        throw ArchiveError(ArchiveError::Kind::NameTaken, target);
    const fs::path temporary = projectsDir / utf8Path(temporaryConfigurationName(target));
    try {
        writeFolder(temporary, files);
        // rename() would replace an empty folder made meanwhile: the name is looked at once more.
        if (fs::exists(fs::symlink_status(projectsDir / utf8Path(target), error)))
            throw ArchiveError(ArchiveError::Kind::NameTaken, target);
        fs::rename(temporary, projectsDir / utf8Path(target), error);
        if (error) throw ArchiveError(ArchiveError::Kind::WriteFailed, error.message());
    } catch (...) {
        // Any failure after writing began, including NameTaken on the second look, removes the
        // temporary folder before rethrowing.
        fs::remove_all(temporary, error);
        throw;
    }
    return target;
}

std::string restoreConfigurationFile(const ZipCodec& zip, const fs::path& archiveFile,
                                     const fs::path& projectsDir, const std::string& name) {
    // The archive is read whole, but no larger than the 256 MiB total limit.
    return restoreConfiguration(zip, readWholeFile(archiveFile, kArchiveTotalLimit), projectsDir, name);
}

std::string describe(const ArchiveError& error) {
    const std::string& subject = error.subject();
    switch (error.kind()) {
    case ArchiveError::Kind::NotAnArchive:
        return "not a configuration archive (not a zip file, cut short, or without " +
               std::string(kManifestName) + ")";
    case ArchiveError::Kind::NewerFormat:
        return "the archive needs a newer program: it has archive format " + subject +
               ", this program reads up to " + std::to_string(kArchiveFormat);
    case ArchiveError::Kind::UnsafeEntry:
        return "the archive holds \"" + subject +
               "\", which is not a file of a configuration (absolute name, \"..\", link or device)";
    case ArchiveError::Kind::TooLarge:
        return subject.empty() ? "the archive's files together exceed 256 MiB"
                               : "\"" + subject + "\" exceeds 64 MiB";
    case ArchiveError::Kind::TooManyFiles:
        return "the archive holds more than 1000 files";
    case ArchiveError::Kind::MissingFile:
        return "\"" + subject + "\" is named in the manifest but missing";
    case ArchiveError::Kind::AlteredFile:
        return "\"" + subject + "\" differs from the manifest";
    case ArchiveError::Kind::NameTaken:
        return "a configuration \"" + subject + "\" already exists; give another name with --name";
    case ArchiveError::Kind::InvalidName:
        return "\"" + subject + "\" cannot be the name of a configuration";
    case ArchiveError::Kind::WriteFailed:
        return "cannot be written: " + subject;
    }
    // Reached only for a kind value outside the listed ones; the subject alone is returned.
    return subject;
}

} // namespace corvane
