/*
 * Implements ZipCodec on libarchive, packing named byte strings into an in-memory zip and
 * unpacking one into a name-to-content map. pack writes each member as a regular file with the
 * same permissions and one shared time, and gathers the output through appendToString. unpack
 * walks the headers in order and refuses anything but plain files whose names the caller accepts.
 * It enforces the entry, per-file and total byte limits, both from header sizes and while the data
 * is read. Every failure surfaces as an ArchiveError of a specific kind, and libarchiveZipCodec
 * hands out one stateless instance.
 */
#include "app/libarchive_zip_codec.h"

#include <archive.h>
#include <archive_entry.h>

#include <memory>

namespace corvane {

namespace {

using ReadArchive = std::unique_ptr<archive, decltype(&archive_read_free)>;
using WriteArchive = std::unique_ptr<archive, decltype(&archive_write_free)>;
using Entry = std::unique_ptr<archive_entry, decltype(&archive_entry_free)>;

// Write callback: appends each block to the std::string given as client data and reports the whole
// block as consumed, so libarchive never has to retry a partial write.
la_ssize_t appendToString(archive*, void* target, const void* bytes, size_t size) {
    static_cast<std::string*>(target)->append(static_cast<const char*>(bytes), size);
    return static_cast<la_ssize_t>(size);
}

void addEntry(archive* zip, const ZipMember& member, std::time_t time) {
    Entry entry(archive_entry_new(), &archive_entry_free);
    archive_entry_set_pathname(entry.get(), member.name.c_str());
    archive_entry_set_filetype(entry.get(), AE_IFREG);
    archive_entry_set_perm(entry.get(), 0644);
    archive_entry_set_size(entry.get(), static_cast<la_int64_t>(member.bytes.size()));
    archive_entry_set_mtime(entry.get(), time, 0);
    if (archive_write_header(zip, entry.get()) != ARCHIVE_OK ||
        archive_write_data(zip, member.bytes.data(), member.bytes.size()) !=
            static_cast<la_ssize_t>(member.bytes.size()))
        throw ArchiveError(ArchiveError::Kind::WriteFailed, archive_error_string(zip));
}

// The data of the current entry appended to `content`, counted against the bounds as it comes.
void readData(archive* zip, const std::string& name, std::string& content, std::size_t& total,
              const ArchiveLimits& limits) {
    char block[65536];
    for (;;) {
        const la_ssize_t got = archive_read_data(zip, block, sizeof block);
        if (got == 0) return;
        if (got < 0) throw ArchiveError(ArchiveError::Kind::NotAnArchive, "");
        const auto size = static_cast<std::size_t>(got);
        // The per-file bound uses the bytes gathered so far, so it also catches entries whose
        // header size is missing or understated; with fileBytes 100 and 80 bytes held, a 30-byte
        // block throws.
        if (content.size() + size > limits.fileBytes) throw ArchiveError(ArchiveError::Kind::TooLarge, name);
        // total is shared by every entry of one unpack, so the sum of all files is bounded as well
        // as each file.
        if ((total += size) > limits.totalBytes) throw ArchiveError(ArchiveError::Kind::TooLarge, "");
        content.append(block, size);
    }
}

class LibarchiveZipCodec : public ZipCodec {
  public:
    std::string pack(const std::vector<ZipMember>& members, std::time_t time) const override {
        std::string out;
        WriteArchive zip(archive_write_new(), &archive_write_free);
        archive_write_set_format_zip(zip.get());
        // Without this setting libarchive pads the final block, and the padding bytes would end up
        // in out.
        archive_write_set_bytes_in_last_block(zip.get(), 1);
        // The fastest deflate: project files shrink nearly as much, and archiving stays well within its time.
        archive_write_set_options(zip.get(), "zip:compression-level=1");
        if (archive_write_open(zip.get(), &out, nullptr, appendToString, nullptr) != ARCHIVE_OK)
            throw ArchiveError(ArchiveError::Kind::WriteFailed, archive_error_string(zip.get()));
        for (const ZipMember& member : members)
            addEntry(zip.get(), member, time);
        if (archive_write_close(zip.get()) != ARCHIVE_OK)
            throw ArchiveError(ArchiveError::Kind::WriteFailed, archive_error_string(zip.get()));
        return out;
    }

    std::map<std::string, std::string>
    unpack(std::string_view bytes, const ArchiveLimits& limits,
           const std::function<bool(std::string_view)>& acceptName) const override {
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
            // A bin directory entry, with or without the slash, is skipped after it has been
            // counted; any other directory is refused as unsafe.
            if (type == AE_IFDIR && (name == "bin/" || name == "bin")) continue;
            if (type != AE_IFREG || archive_entry_hardlink(entry) || archive_entry_symlink(entry) ||
                !acceptName(name))
                throw ArchiveError(ArchiveError::Kind::UnsafeEntry, name);
            // When the header states a size, an oversized file is refused before any of its data
            // is read.
            if (archive_entry_size_is_set(entry) &&
                archive_entry_size(entry) > static_cast<la_int64_t>(limits.fileBytes))
                throw ArchiveError(ArchiveError::Kind::TooLarge, name);
            // A repeated name throws rather than overwriting or extending the earlier content.
            if (files.contains(name)) throw ArchiveError(ArchiveError::Kind::AlteredFile, name);
            readData(zip.get(), name, files[name], total, limits);
        }
        return files;
    }
};

} // namespace

// A function-local static, built once on the first call; its initialisation is thread-safe under
// C++11.
const ZipCodec& libarchiveZipCodec() {
    static const LibarchiveZipCodec codec;
    return codec;
}

} // namespace corvane
