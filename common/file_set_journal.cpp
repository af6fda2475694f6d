#include "common/file_set_journal.h"

#include "common/bounded_read.h"
#include "common/file_error.h"
#include "common/safe_write.h"
#include "common/safe_write_system.h"
#include "common/sha256.h"

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

namespace corvane {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kHeader = "corvane file set 1";
constexpr std::size_t kJournalLimit = 64 * 1024;

// One line: the file's name in the journal's folder, its temporary's name beside the file it replaces, and
// the digest of the new content.
struct JournalEntry {
    std::string name;
    std::string temporary;
    std::string sha256;
};

std::string journalText(std::span<const StagedWrite> staged, std::span<const SetFile> files) {
    std::string text = std::string(kHeader) + '\n';
    for (std::size_t i = 0; i < staged.size(); ++i)
        text += files[i].path.filename().string() + '\t' + staged[i].temporary().filename().string() + '\t' +
                sha256Hex(files[i].bytes) + '\n';
    return text;
}

FileError notAJournal(const fs::path& journal) {
    return FileError(journal, "is not the record of an interrupted write of a set of files");
}

std::vector<JournalEntry> readJournal(const fs::path& journal, std::span<const std::string_view> names) {
    std::istringstream text(readWholeFile(journal, kJournalLimit));
    std::string line;
    if (!std::getline(text, line) || line != kHeader) throw notAJournal(journal);
    std::vector<JournalEntry> entries;
    while (std::getline(text, line)) {
        JournalEntry entry;
        std::istringstream fields(line);
        if (!std::getline(fields, entry.name, '\t') || !std::getline(fields, entry.temporary, '\t') ||
            !std::getline(fields, entry.sha256) || !isSha256Hex(entry.sha256) ||
            std::find(names.begin(), names.end(), entry.name) == names.end())
            throw notAJournal(journal);
        entries.push_back(std::move(entry));
    }
    return entries;
}

// Where an entry's new content is: its temporary, or its file when the rename was done before the kill.
struct Located {
    fs::path target;
    fs::path temporary; // empty when already renamed
};

Located locate(const fs::path& journal, const JournalEntry& entry) {
    const fs::path target = resolveWriteTarget(journal.parent_path() / entry.name);
    if (!safe_write_system::isTemporaryNameOf(entry.temporary, target)) throw notAJournal(journal);
    fs::path temporary = target.parent_path() / entry.temporary;
    std::error_code error;
    if (fs::symlink_status(temporary, error).type() != fs::file_type::regular) temporary.clear();
    if (digestFile(temporary.empty() ? target : temporary, kXmlFileLimit).sha256 != entry.sha256)
        throw FileError(journal,
                        "records a write of \"" + entry.name +
                            "\" that was interrupted and cannot be finished: its new content is gone");
    return {target, temporary};
}

} // namespace

void writeFilesAsSet(std::span<const SetFile> files, const fs::path& journal) {
    std::vector<StagedWrite> staged;
    staged.reserve(files.size());
    for (const SetFile& file : files)
        staged.emplace_back(file.path, file.bytes);
    writeFileAtomically(journal, journalText(staged, files));
    commitAll(staged);
    std::error_code ignored; // a journal left behind records a finished set: the next reader removes it
    fs::remove(journal, ignored);
    safe_write_system::flushFolder(journal, journal.parent_path());
}

bool finishInterruptedSet(const fs::path& journal, std::span<const std::string_view> names) {
    std::error_code error;
    if (fs::symlink_status(journal, error).type() == fs::file_type::not_found) return false;
    // Every file is found whole before any is renamed, so a set that cannot be finished is left as it is.
    std::vector<Located> located;
    for (const JournalEntry& entry : readJournal(journal, names))
        located.push_back(locate(journal, entry));
    std::set<fs::path> folders{journal.parent_path()};
    for (const Located& file : located) {
        folders.insert(file.target.parent_path());
        if (file.temporary.empty()) continue;
        fs::rename(file.temporary, file.target, error);
        if (error) throw FileError(file.target, "cannot be replaced: " + error.message());
    }
    for (const fs::path& folder : folders)
        safe_write_system::flushFolder(journal, folder);
    if (!fs::remove(journal, error) && error)
        throw FileError(journal, "cannot be removed: " + error.message());
    safe_write_system::flushFolder(journal, journal.parent_path());
    return true;
}

} // namespace corvane
