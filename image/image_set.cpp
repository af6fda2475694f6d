/*
 * Checks and settles the three images of a project's bin folder as one build's set. checkImageSet
 * refuses a folder that still holds a journal file. It then reads each image that exists and, when
 * bank.bin is present, compares the blocks it shares with the auxiliary images through
 * imageSetMismatch. settleImageSet first finishes a journaled build under the folder's lock,
 * unless another holder has that lock, and then runs the same check.
 */
#include "image/image_set.h"

#include "common/bounded_read.h"
#include "common/file_error.h"
#include "common/file_set_journal.h"
#include "common/folder_lock.h"
#include "image/image_layout.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <system_error>

namespace corvane {

namespace fs = std::filesystem;

namespace {

// Index 0 is bank.bin, then the auxiliary settings and tables images; checkImageSet and
// imageSetMismatch rely on this order, and finishInterruptedSet gets the same list.
constexpr std::array<std::string_view, 3> kImageNames = {kConfigImageFile, kAuxSettingsImageFile,
                                                         kAuxTablesImageFile};

// Where the two settings blocks may differ: the four block addresses and the checksum.
constexpr std::array<std::size_t, 5> kOwnFields = {
    settings_offset::ChannelFlagsAddress, settings_offset::RuleTableAddress,
    settings_offset::FunctionTableAddress, settings_offset::WebFilesAddress, settings_offset::Checksum};

// True when offset lies inside one of the 4-byte fields of kOwnFields: for a field at F, offsets F
// to F+3 match.
bool ownField(std::size_t offset) {
    return std::any_of(kOwnFields.begin(), kOwnFields.end(),
                       [offset](std::size_t field) { return offset >= field && offset < field + 4; });
}

std::string hex(std::size_t offset) {
    char text[16];
    // At least three uppercase hex digits, so 10 gives "0x00A"; the 16-byte buffer holds "0x" and
    // the eight digits of any unsigned value.
    std::snprintf(text, sizeof text, "0x%03X", static_cast<unsigned>(offset));
    return text;
}

std::optional<std::size_t> settingsDifference(std::span<const std::uint8_t> config,
                                              std::span<const std::uint8_t> auxSettings) {
    // bank.bin's settings block starts at 0x2000, while the auxiliary settings image holds it from
    // byte 0; imageSetMismatch calls this only after checking both sizes, and the first differing
    // byte outside the own fields is returned.
    const auto settings = config.subspan(config_image_offset::Settings, kSettingsBlockSize);
    for (std::size_t offset = 0; offset < kSettingsBlockSize; ++offset)
        if (settings[offset] != auxSettings[offset] && !ownField(offset)) return offset;
    return std::nullopt;
}

// bank_ESP32_2.bin is bank.bin without its settings block.
std::optional<std::size_t> tablesDifference(std::span<const std::uint8_t> config,
                                            std::span<const std::uint8_t> auxTables) {
    for (std::size_t offset = 0; offset < kAuxTablesImageSize; ++offset) {
        // Below 0x2000 (rules and functions) both files agree byte for byte; from 0x2000 the
        // auxiliary channel flags map to bank.bin's 0x2800, so 0x2004 compares with 0x2804 and the
        // last byte 0x20FF with 0x28FF, inside the 0x2900-byte bank.bin.
        const std::size_t inConfig =
            offset < aux_tables_offset::Channels
                ? offset
                : offset - aux_tables_offset::Channels + config_image_offset::Channels;
        if (config[inConfig] != auxTables[offset]) return offset;
    }
    return std::nullopt;
}

// present tells a missing file from an empty one; span views bytes without copying, so it lasts
// only as long as the ImageFile.
struct ImageFile {
    bool present = false;
    std::string bytes;
    std::span<const std::uint8_t> span() const {
        return {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()};
    }
};

ImageFile readImage(const fs::path& path) {
    std::error_code error;
    // Only a not_found status reads as absent; any other status goes to readWholeFile, capped at
    // kImageFileLimit.
    if (fs::symlink_status(path, error).type() == fs::file_type::not_found) return {};
    return {true, readWholeFile(path, kImageFileLimit)};
}

FileError unfinishedBuild(const fs::path& journal) {
    return FileError(journal,
                     "records a build whose images are not all in place yet (it is still writing them, "
                     "or it was stopped): build again, or update the device, to finish it");
}

} // namespace

std::optional<std::string> imageSetMismatch(std::span<const std::uint8_t> config,
                                            std::span<const std::uint8_t> auxSettings,
                                            std::span<const std::uint8_t> auxTables) {
    // Each auxiliary image is compared only at its exact size, and the settings comparison runs
    // first, so when both differ only the settings difference is reported.
    if (config.size() != kConfigImageSize) return std::nullopt;
    if (auxSettings.size() == kAuxSettingsImageSize)
        if (const auto offset = settingsDifference(config, auxSettings))
            return std::string(kConfigImageFile) + " and " + std::string(kAuxSettingsImageFile) +
                   " carry different settings (byte " + hex(*offset) + " of the settings block)";
    if (auxTables.size() == kAuxTablesImageSize)
        if (const auto offset = tablesDifference(config, auxTables))
            return std::string(kConfigImageFile) + " and " + std::string(kAuxTablesImageFile) +
                   " carry different tables (byte " + hex(*offset) + " of " +
                   std::string(kAuxTablesImageFile) + ")";
    return std::nullopt;
}

void checkImageSet(const fs::path& projectDir) {
    const fs::path bin = projectDir / kBinFolder;
    std::error_code error;
    // Any status but not_found, an error status included, counts as an unfinished build.
    if (fs::symlink_status(bin / kImageSetJournalFile, error).type() != fs::file_type::not_found)
        throw unfinishedBuild(bin / kImageSetJournalFile);
    std::array<ImageFile, 3> images;
    for (std::size_t i = 0; i < images.size(); ++i)
        images[i] = readImage(bin / kImageNames[i]);
    // Without bank.bin nothing is compared; a missing auxiliary image gives an empty span, which
    // fails its size test in imageSetMismatch.
    if (!images[0].present) return;
    if (const auto mismatch = imageSetMismatch(images[0].span(), images[1].span(), images[2].span()))
        throw FileError(bin, "holds images of different builds, not one set: " + *mismatch +
                                 "; build the configuration again");
}

bool finishInterruptedBuild(const fs::path& bin) {
    return finishInterruptedSet(bin / kImageSetJournalFile, kImageNames);
}

void settleImageSet(const fs::path& projectDir) {
    const fs::path bin = projectDir / kBinFolder;
    const fs::path journal = bin / kImageSetJournalFile;
    std::error_code error;
    if (fs::symlink_status(journal, error).type() != fs::file_type::not_found) {
        // The lock is taken only when a journal exists and is released before the check; while
        // another holder has it, the journal belongs to a running build and is left alone.
        const FolderLock lock(bin);
        if (lock.heldElsewhere())
            throw FileError(bin, "is being written by a build: wait until it has ended");
        finishInterruptedBuild(bin);
    }
    // If the journal is still there after finishing, this check throws the unfinished-build error.
    checkImageSet(projectDir);
}

} // namespace corvane
