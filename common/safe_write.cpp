#include "common/safe_write.h"

#include "common/file_error.h"
#include "common/safe_write_system.h"
#include "common/separated_names.h"
#include "common/utf8_path.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <set>
#include <system_error>
#include <utility>

namespace corvane {

namespace fs = std::filesystem;
namespace sys = safe_write_system;

namespace {

constexpr int kMostLinks = 40;          // as the system allows in one path
constexpr int kNameAttempts = 100;      // 64-bit names collide only when planted
constexpr std::size_t kStemLimit = 200; // leaves room for the suffix within a name's 255 characters

std::atomic<std::uint64_t (*)()> nameSource{nullptr};
std::atomic<SeparatedNamesNotice> separatedNamesNotice{nullptr};

// The names of `target` besides its own and the second name a set's commit gave it.
std::uintmax_t otherNamesOf(const fs::path& target, bool keptAside) {
    std::error_code error;
    const std::uintmax_t names = fs::hard_link_count(target, error);
    const std::uintmax_t own = keptAside ? 2 : 1;
    return error || names <= own ? 0 : names - own;
}

std::uint64_t nextNumber(const fs::path& path) {
    if (auto* source = nameSource.load()) return source();
    if (auto number = sys::randomNumber()) return *number;
    throw FileError(path, "cannot be written: the system offers no random source for a temporary file name");
}

// The file that writing `path` replaces: `path` with every symbolic link along its last component followed.
fs::path resolveLinks(const fs::path& path) {
    fs::path target = path;
    for (int hop = 0; hop < kMostLinks; ++hop) {
        std::error_code error;
        const fs::file_status status = fs::symlink_status(target, error);
        // A link to nothing is followed by nobody: a planted one must not make a write create a file
        // elsewhere.
        if (status.type() == fs::file_type::not_found && hop > 0)
            throw FileError(path, "is a symbolic link to \"" + target.string() +
                                      "\", which does not exist, so nothing is written through it");
        if (status.type() == fs::file_type::not_found) return target;
        if (error) throw FileError(path, "cannot be written: " + error.message());
        if (status.type() == fs::file_type::directory) throw FileError(path, "is a folder, not a file");
        if (status.type() != fs::file_type::symlink) {
            if (status.type() != fs::file_type::regular)
                throw FileError(
                    path, "is not a regular file (a device, a pipe or a socket), so it is not replaced");
            return target;
        }
        const fs::path link = fs::read_symlink(target, error);
        if (error) throw FileError(path, "cannot be written: " + error.message());
        target = link.is_absolute() ? link : target.parent_path() / link;
    }
    throw FileError(path, "cannot be written: more than " + std::to_string(kMostLinks) +
                              " symbolic links lead to it");
}

fs::path::string_type temporaryStem(const fs::path& target) {
    fs::path::string_type stem = target.filename().native();
    if (stem.size() > kStemLimit) stem.resize(kStemLimit);
    return stem + fs::path(".tmp-").native();
}

fs::path temporaryBeside(const fs::path& target, std::uint64_t number) {
    char digits[17];
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(number));
    return target.parent_path() / (temporaryStem(target) + fs::path(digits).native());
}

fs::path folderOf(const fs::path& target) {
    return target.has_parent_path() ? target.parent_path() : fs::path(".");
}

} // namespace

bool sys::isTemporaryNameOf(const fs::path& name, const fs::path& target) {
    const auto& text = name.native();
    const auto stem = temporaryStem(target);
    if (text.size() != stem.size() + 16 || text.compare(0, stem.size(), stem) != 0) return false;
    return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(stem.size()), text.end(),
                       [](auto c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

StagedWrite::StagedWrite(const fs::path& path, std::string_view bytes) : path_(path) {
    refuseNulInName(path);
    target_ = resolveLinks(path);
    sys::removeStaleTemporaries(target_);
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const fs::path temporary = temporaryBeside(target_, nextNumber(path));
        handle_ = sys::createTemporary(path_, target_, temporary, bytes);
        if (handle_ != -1) {
            temporary_ = temporary;
            return;
        }
    }
    throw FileError(path, "cannot be written: every temporary file name tried beside it is taken");
}

StagedWrite::StagedWrite(StagedWrite&& other) noexcept
    : path_(std::move(other.path_)), target_(std::move(other.target_)),
      temporary_(std::exchange(other.temporary_, {})), handle_(std::exchange(other.handle_, -1)),
      aside_(std::exchange(other.aside_, {})) {}

StagedWrite::~StagedWrite() {
    discard();
}

void StagedWrite::discard() noexcept {
    if (!temporary_.empty()) {
        sys::removeTemporary(handle_, temporary_);
        temporary_.clear();
        handle_ = -1;
    }
    release();
}

void StagedWrite::release() noexcept {
    if (handle_ != -1) sys::closeTemporary(handle_);
    handle_ = -1;
    if (!aside_.empty()) {
        std::error_code ignored; // a second name left behind is removed by the next write of the file
        fs::remove(aside_, ignored);
        aside_.clear();
    }
}

// The second name is one of the file's temporary names, so the next write removes it should this run be
// killed.
void StagedWrite::keepOldFileAside() {
    const fs::path aside = temporaryBeside(target_, nextNumber(path_));
    if (sys::linkAside(target_, aside)) aside_ = aside;
}

void StagedWrite::renameIntoPlace() {
    if (temporary_.empty()) throw FileError(path_, "cannot be replaced: its new content was already used");
    const std::uintmax_t otherNames = otherNamesOf(target_, !aside_.empty());
    const std::string error = sys::renameOver(handle_, temporary_, target_);
    if (!error.empty())
        throw FileError(path_, "cannot be replaced: " + error); // the destructor removes the temporary
    temporary_.clear();
    if (auto* notice = separatedNamesNotice.load(); notice && otherNames > 0) notice(path_, otherNames);
}

void StagedWrite::flushFolder() const {
    sys::flushFolder(path_, folderOf(target_));
}

void StagedWrite::commit() {
    renameIntoPlace();
    release();
    flushFolder();
}

// While a set is renamed, each replaced file keeps a second name: a rename then only moves names, where
// freeing the old file's blocks could take milliseconds, so a run killed meanwhile stops between two renames
// for microseconds at most. Closing, removing the second names and flushing wait until every file is in
// place.
void commitAll(std::span<StagedWrite> writes) {
    if (writes.size() > 1)
        for (StagedWrite& write : writes)
            write.keepOldFileAside();
    for (StagedWrite& write : writes)
        write.renameIntoPlace();
    for (StagedWrite& write : writes)
        write.release();
    std::set<fs::path> flushed;
    for (const StagedWrite& write : writes)
        if (flushed.insert(folderOf(write.target_)).second) write.flushFolder();
}

fs::path resolveWriteTarget(const fs::path& path) {
    return resolveLinks(path);
}

void writeFileAtomically(const fs::path& path, std::string_view bytes) {
    StagedWrite(path, bytes).commit();
}

void setSeparatedNamesNotice(SeparatedNamesNotice notice) {
    separatedNamesNotice.store(notice);
}

std::string separatedNamesMessage(const fs::path& path, std::uintmax_t otherNames) {
    const bool one = otherNames == 1;
    return "File \"" + pathText(path) + "\": had " + std::to_string(otherNames) +
           (one ? " other name" : " other names") + " (hard links), which keep" + (one ? "s" : "") +
           " its previous content: it is now a separate file";
}

namespace safe_write_testing {
void setNameSource(std::uint64_t (*source)()) {
    nameSource.store(source);
}
} // namespace safe_write_testing

} // namespace corvane
