// StagedWrite on Windows, with wide file names throughout. A staged temporary file is open without sharing
// until it is renamed or removed, so no cleanup can delete it meanwhile; one a killed process left is closed.
#ifdef _WIN32
#define _CRT_RAND_S // rand_s: the system's cryptographic random source
#define NOMINMAX
#include <stdlib.h>

#include "common/safe_write_system.h"

#include "common/file_error.h"
#include "common/system_name.h"

#include <algorithm>
#include <string>
#include <system_error>
#include <vector>

#include <windows.h>

namespace corvane::safe_write_system {

namespace fs = std::filesystem;

namespace {

// The faults a user meets, in the words the POSIX build uses for them, so that a message reads the same on
// both systems; any other fault in the system's own words.
struct PosixText {
    DWORD error;
    const char* text;
};
constexpr PosixText kPosixTexts[] = {
    {ERROR_FILE_NOT_FOUND, "No such file or directory"},  {ERROR_PATH_NOT_FOUND, "No such file or directory"},
    {ERROR_ACCESS_DENIED, "Permission denied"},           {ERROR_WRITE_PROTECT, "Read-only file system"},
    {ERROR_DISK_FULL, "No space left on device"},         {ERROR_HANDLE_DISK_FULL, "No space left on device"},
    {ERROR_SHARING_VIOLATION, "Device or resource busy"}, {ERROR_LOCK_VIOLATION, "Device or resource busy"},
    {ERROR_FILENAME_EXCED_RANGE, "File name too long"},
};

std::string windowsErrorText(DWORD error) {
    for (const PosixText& known : kPosixTexts)
        if (known.error == error) return known.text;
    return std::system_category().message(static_cast<int>(error));
}

HANDLE handleOf(std::intptr_t handle) {
    return reinterpret_cast<HANDLE>(handle);
}

bool writeFully(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
        DWORD done = 0;
        if (!WriteFile(file, bytes.data(), chunk, &done, nullptr)) return false;
        bytes.remove_prefix(done);
    }
    return true;
}

// The attributes Windows keeps in place of permission bits, read-only aside (it would refuse the rename).
// Best effort: the content matters, the attributes do not stop a write.
void keepAttributes(HANDLE file, const fs::path& target) {
    const DWORD kept = GetFileAttributesW(systemName(target).c_str());
    if (kept == INVALID_FILE_ATTRIBUTES) return;
    FILE_BASIC_INFO basic{}; // times of zero are left as they are
    basic.FileAttributes =
        kept & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED);
    if (basic.FileAttributes == 0) basic.FileAttributes = FILE_ATTRIBUTE_NORMAL;
    SetFileInformationByHandle(file, FileBasicInfo, &basic, sizeof basic);
}

} // namespace

std::optional<std::uint64_t> randomNumber() {
    unsigned int high = 0, low = 0;
    if (rand_s(&high) != 0 || rand_s(&low) != 0) return std::nullopt;
    return static_cast<std::uint64_t>(high) << 32 | low;
}

void removeStaleTemporaries(const fs::path& target) {
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        std::error_code kind;
        if (!isTemporaryNameOf(entry->path().filename(), target) || !entry->is_regular_file(kind) ||
            entry->is_symlink(kind))
            continue;
        DeleteFileW(entry->path().c_str()); // fails for a file a running write holds open
    }
}

std::intptr_t createTemporary(const fs::path& path, const fs::path& target, const fs::path& temporary,
                              std::string_view bytes) {
    // CREATE_NEW fails on any existing name, a link included; DELETE access allows the rename by handle.
    HANDLE file = CreateFileW(systemName(temporary).c_str(), GENERIC_WRITE | DELETE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS) return -1;
        throw FileError(path, "cannot be written: " + windowsErrorText(error));
    }
    const auto handle = reinterpret_cast<std::intptr_t>(file);
    keepAttributes(file, target);
    const bool ok = writeFully(file, bytes) && FlushFileBuffers(file);
    if (!ok) {
        const DWORD error = GetLastError();
        removeTemporary(handle, temporary);
        throw FileError(path, "cannot be written: " + windowsErrorText(error));
    }
    return handle;
}

namespace {

// Why Windows would refuse to replace `name`, told before trying so that the reason is the same wherever the
// program runs: a read-only file, or one another program holds open without letting it be deleted.
std::string refusalToReplace(const std::wstring& name) {
    const DWORD attributes = GetFileAttributesW(name.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return {}; // a new file
    if (attributes & FILE_ATTRIBUTE_READONLY) return windowsErrorText(ERROR_ACCESS_DENIED);
    HANDLE probe = CreateFileW(name.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                               nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (probe == INVALID_HANDLE_VALUE) return windowsErrorText(GetLastError());
    CloseHandle(probe);
    return {};
}

} // namespace

std::string renameOver(std::intptr_t handle, const fs::path&, const fs::path& target) {
    const std::wstring name = systemName(target).native();
    if (std::string refusal = refusalToReplace(name); !refusal.empty()) return refusal;
    std::vector<char> buffer(sizeof(FILE_RENAME_INFO) + name.size() * sizeof(wchar_t));
    auto* info = reinterpret_cast<FILE_RENAME_INFO*>(buffer.data());
    info->ReplaceIfExists = TRUE;
    info->RootDirectory = nullptr;
    info->FileNameLength = static_cast<DWORD>(name.size() * sizeof(wchar_t));
    std::copy(name.begin(), name.end(), info->FileName);
    if (SetFileInformationByHandle(handleOf(handle), FileRenameInfo, info, static_cast<DWORD>(buffer.size())))
        return {};
    return windowsErrorText(GetLastError());
}

// Replacing a name frees nothing at once on NTFS, so a second name would not shorten the renames.
bool linkAside(const fs::path&, const fs::path&) noexcept {
    return false;
}

void closeTemporary(std::intptr_t handle) noexcept {
    CloseHandle(handleOf(handle));
}

void removeTemporary(std::intptr_t handle, const fs::path& temporary) noexcept {
    FILE_DISPOSITION_INFO disposition{TRUE};
    if (!SetFileInformationByHandle(handleOf(handle), FileDispositionInfo, &disposition,
                                    sizeof disposition)) {
        closeTemporary(handle);
        DeleteFileW(systemName(temporary).c_str());
        return;
    }
    closeTemporary(handle);
}

// NTFS journals the rename itself; a folder handle cannot be flushed without administrator rights.
void flushFolder(const fs::path&, const fs::path&) {}

} // namespace corvane::safe_write_system
#endif
