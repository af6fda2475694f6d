#include "app/configuration_archive.h"

#include "app/app_state.h"
#include "app/archive_manifest.h"
#include "app/configuration_management.h"
#include "common/bounded_read.h"
#include "common/file_error.h"
#include "common/safe_write.h"
#include "common/sha256.h"

#include <archive.h>
#include <archive_entry.h>

#include <algorithm>
#include <ctime>
#include <map>
#include <memory>
#include <vector>

namespace corvane {

namespace fs = std::filesystem;

namespace {

using ReadArchive = std::unique_ptr<archive, decltype(&archive_read_free)>;
using WriteArchive = std::unique_ptr<archive, decltype(&archive_write_free)>;
using Entry = std::unique_ptr<archive_entry, decltype(&archive_entry_free)>;

// The files an archive holds: every regular XML file of the configuration (its project files and its
// deployment record) and every regular file in bin. Links are never followed.
std::vector<std::string> archivedFiles(const fs::path& configurationDir) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(configurationDir, error))
        if (entry.is_regular_file(error) && !entry.is_symlink(error) && entry.path().extension() == ".xml")
            names.push_back(entry.path().filename().string());
    if (error) throw FileError(configurationDir, "cannot be listed: " + error.message());
    const fs::path bin = configurationDir / "bin";
    if (fs::is_directory(fs::symlink_status(bin, error)))
        for (const auto& entry : fs::directory_iterator(bin, error))
            if (entry.is_regular_file(error) && !entry.is_symlink(error))
                names.push_back("bin/" + entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

la_ssize_t appendToString(archive*, void* target, const void* bytes, size_t size) {
    static_cast<std::string*>(target)->append(static_cast<const char*>(bytes), size);
    return static_cast<la_ssize_t>(size);
}

void addEntry(archive* zip, const std::string& name, const std::string& bytes, std::time_t now) {
    Entry entry(archive_entry_new(), &archive_entry_free);
    archive_entry_set_pathname(entry.get(), name.c_str());
    archive_entry_set_filetype(entry.get(), AE_IFREG);
    archive_entry_set_perm(entry.get(), 0644);
    archive_entry_set_size(entry.get(), static_cast<la_int64_t>(bytes.size()));
    archive_entry_set_mtime(entry.get(), now, 0);
    if (archive_write_header(zip, entry.get()) != ARCHIVE_OK ||
        archive_write_data(zip, bytes.data(), bytes.size()) != static_cast<la_ssize_t>(bytes.size()))
        throw ArchiveError(ArchiveError::Kind::WriteFailed, archive_error_string(zip));
}

// A name the restore may write: a file of the configuration folder or of its bin folder, nothing else.
bool safeEntryName(std::string_view name) {
    if (name.empty() || name.find('\\') != std::string_view::npos || name.find(':') != std::string_view::npos)
        return false;
    const std::size_t slash = name.find('/');
    if (slash == std::string_view::npos) return isPlainFolderName(std::string(name));
    return name.substr(0, slash) == "bin" && isPlainFolderName(std::string(name.substr(slash + 1)));
}

// Every file of the archive, its bytes read within the bounds; the manifest among them.
std::map<std::string, std::string> readEntries(std::string_view bytes, const ArchiveLimits& limits) {
    ReadArchive zip(archive_read_new(), &archive_read_free);
    archive_read_support_format_zip(zip.get());
    if (archive_read_open_memory(zip.get(), bytes.data(), bytes.size()) != ARCHIVE_OK)
        throw ArchiveError(ArchiveError::Kind::NotAnArchive, "");
    std::map<std::string, std::string> files;
    std::size_t count = 0, total = 0;
    archive_entry* entry = nullptr;
    for (;;) {
        const int status = archive_read_next_header(zip.get(), &entry);
        if (status == ARCHIVE_EOF) break;
        if (status != ARCHIVE_OK) throw ArchiveError(ArchiveError::Kind::NotAnArchive, "");
        if (++count > limits.entries) throw ArchiveError(ArchiveError::Kind::TooManyFiles, "");
        const char* rawName = archive_entry_pathname(entry);
        std::string name = rawName ? rawName : "";
        const auto type = archive_entry_filetype(entry);
        if (type == AE_IFDIR && (name == "bin/" || name == "bin")) continue;
        if (type != AE_IFREG || archive_entry_hardlink(entry) || archive_entry_symlink(entry) ||
            !safeEntryName(name))
            throw ArchiveError(ArchiveError::Kind::UnsafeEntry, name);
        if (archive_entry_size_is_set(entry) &&
            archive_entry_size(entry) > static_cast<la_int64_t>(limits.fileBytes))
            throw ArchiveError(ArchiveError::Kind::TooLarge, name);
        if (files.contains(name)) throw ArchiveError(ArchiveError::Kind::AlteredFile, name);
        std::string& content = files[name];
        char block[65536];
        // The sizes the headers give may lie: the bytes are counted as they come.
        for (;;) {
            const la_ssize_t got = archive_read_data(zip.get(), block, sizeof block);
            if (got == 0) break;
            if (got < 0) throw ArchiveError(ArchiveError::Kind::NotAnArchive, "");
            const auto size = static_cast<std::size_t>(got);
            if (content.size() + size > limits.fileBytes)
                throw ArchiveError(ArchiveError::Kind::TooLarge, name);
            if ((total += size) > limits.totalBytes) throw ArchiveError(ArchiveError::Kind::TooLarge, "");
            content.append(block, size);
        }
    }
    return files;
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
    if (found == files.end()) throw ArchiveError(ArchiveError::Kind::NotAnArchive, "");
    return parseManifest(found->second);
}

// The checked files in a folder of their own, each written safely and all flushed before the folder gets its
// name: the new folder, renamed into place, is what makes the restore happen at once.
void writeFolder(const fs::path& folder, const std::map<std::string, std::string>& files) {
    std::error_code error;
    fs::create_directories(folder / "bin", error);
    if (error) throw ArchiveError(ArchiveError::Kind::WriteFailed, error.message());
    try {
        std::vector<StagedWrite> writes;
        for (const auto& [name, bytes] : files)
            if (name != kManifestName) writes.emplace_back(folder / name, bytes);
        commitAll(writes);
    } catch (const FileError& failure) {
        throw ArchiveError(ArchiveError::Kind::WriteFailed, failure.what());
    }
}

} // namespace

ArchiveError::ArchiveError(Kind kind, std::string subject)
    : std::runtime_error(subject), kind_(kind), subject_(std::move(subject)) {}

std::string archiveConfiguration(const fs::path& configurationDir) {
    ArchiveManifest manifest;
    fs::path folder = fs::absolute(configurationDir).lexically_normal();
    if (!folder.has_filename()) folder = folder.parent_path(); // given with a trailing separator
    manifest.configuration = folder.filename().string();
    std::vector<std::pair<std::string, std::string>> contents;
    for (const std::string& name : archivedFiles(configurationDir)) {
        std::string bytes = readWholeFile(configurationDir / name, kArchiveEntryLimit);
        manifest.files.push_back({name, bytes.size(), sha256Hex(bytes)});
        contents.emplace_back(name, std::move(bytes));
    }
    std::string out;
    WriteArchive zip(archive_write_new(), &archive_write_free);
    archive_write_set_format_zip(zip.get());
    archive_write_set_bytes_in_last_block(zip.get(), 1);
    // The fastest deflate: project files shrink nearly as much, and archiving stays well within its time.
    archive_write_set_options(zip.get(), "zip:compression-level=1");
    if (archive_write_open(zip.get(), &out, nullptr, appendToString, nullptr) != ARCHIVE_OK)
        throw ArchiveError(ArchiveError::Kind::WriteFailed, archive_error_string(zip.get()));
    const std::time_t now = std::time(nullptr);
    addEntry(zip.get(), std::string(kManifestName), manifestXml(manifest), now);
    for (const auto& [name, bytes] : contents)
        addEntry(zip.get(), name, bytes, now);
    if (archive_write_close(zip.get()) != ARCHIVE_OK)
        throw ArchiveError(ArchiveError::Kind::WriteFailed, archive_error_string(zip.get()));
    return out;
}

void writeConfigurationArchive(const fs::path& configurationDir, const fs::path& archiveFile) {
    std::string bytes;
    try {
        bytes = archiveConfiguration(configurationDir);
    } catch (const ArchiveError& error) {
        throw FileError(archiveFile, "cannot be written: " + error.subject());
    }
    writeFileAtomically(archiveFile, bytes);
}

std::string archivedConfigurationName(std::string_view archive) {
    return manifestOf(readEntries(archive, {})).configuration;
}

std::string restoreConfiguration(std::string_view archive, const fs::path& projectsDir,
                                 const std::string& name, const ArchiveLimits& limits) {
    std::map<std::string, std::string> files = readEntries(archive, limits);
    const ArchiveManifest manifest = manifestOf(files);
    checkAgainstManifest(manifest, files);
    const std::string target = name.empty() ? manifest.configuration : name;
    if (!isPlainFolderName(target)) throw ArchiveError(ArchiveError::Kind::InvalidName, target);
    std::error_code error;
    if (fs::exists(fs::symlink_status(projectsDir / target, error)))
        throw ArchiveError(ArchiveError::Kind::NameTaken, target);
    const fs::path temporary = projectsDir / temporaryConfigurationName(target);
    try {
        writeFolder(temporary, files);
        // rename() would replace an empty folder made meanwhile: the name is looked at once more.
        if (fs::exists(fs::symlink_status(projectsDir / target, error)))
            throw ArchiveError(ArchiveError::Kind::NameTaken, target);
        fs::rename(temporary, projectsDir / target, error);
        if (error) throw ArchiveError(ArchiveError::Kind::WriteFailed, error.message());
    } catch (...) {
        fs::remove_all(temporary, error);
        throw;
    }
    return target;
}

std::string restoreConfigurationFile(const fs::path& archiveFile, const fs::path& projectsDir,
                                     const std::string& name) {
    return restoreConfiguration(readWholeFile(archiveFile, kArchiveTotalLimit), projectsDir, name);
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
    return subject;
}

} // namespace corvane
