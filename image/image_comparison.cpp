/*
 * Compares images by decoded entry rather than byte by byte, so differences read like inspect's
 * output. compareWithBin reads each of bin's three images, decodes it together with the freshly
 * built one, and passes both to compareDecodedImages. That function matches entries by identity()
 * and appends field changes, added rows and removed rows to one shared vector. A file absent from
 * bin becomes a Missing difference. A file that cannot be read or decoded, or that decodes as
 * another kind, becomes a problem on side "a".
 */
#include "image/image_comparison.h"

#include "common/bounded_read.h"
#include "common/file_error.h"
#include "image/image_layout.h"

#include <algorithm>
#include <array>

namespace corvane {

namespace {

// Stands for a value absent on one side, since decoding leaves out zero fields.
constexpr std::string_view kZero = "zero";

// Views the string's bytes without copying; the span is valid only while the string lives, which
// inBin does through both decodes.
std::span<const std::uint8_t> bytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Linear search returning the first entry with this identity, or nullptr.
const DecodedEntry* find(const DecodedImage& image, const std::string& identity) {
    for (const DecodedEntry& entry : image.entries)
        if (entry.identity() == identity) return &entry;
    return nullptr;
}

void compareFields(std::string_view file, const DecodedEntry& before, const DecodedEntry& after,
                   std::vector<Difference>& differences) {
    // Fields are matched by position, which holds for entries made by the same decoder. A field
    // present on one side only is reported with "zero" on the other; table and row come from
    // `before`.
    for (std::size_t i = 0; i < std::max(before.fields.size(), after.fields.size()); ++i) {
        const DecodedField* a = i < before.fields.size() ? &before.fields[i] : nullptr;
        const DecodedField* b = i < after.fields.size() ? &after.fields[i] : nullptr;
        if (a && b && a->value == b->value) continue;
        differences.push_back({std::string(file),
                               before.table,
                               before.row,
                               {},
                               (a ? a : b)->name,
                               Change::Changed,
                               a ? a->value : std::string(kZero),
                               b ? b->value : std::string(kZero)});
    }
}

// An entry only one side has: a row of a table added or removed, a settings field or note zero on the other.
void onlyOneSide(std::string_view file, const DecodedEntry& entry, bool inAfter,
                 std::vector<Difference>& differences) {
    // A table row present on one side only is one Added or Removed difference, without its field
    // values.
    if (!entry.table.empty()) {
        differences.push_back({std::string(file),
                               entry.table,
                               entry.row,
                               {},
                               {},
                               inAfter ? Change::Added : Change::Removed,
                               {},
                               {}});
        return;
    }
    // A settings field or note is a change to or from "zero": one present only in `after` gives
    // "zero" then its value.
    const std::string& value = entry.fields.front().value;
    differences.push_back({std::string(file),
                           {},
                           {},
                           {},
                           entry.fields.front().name,
                           Change::Changed,
                           inAfter ? std::string(kZero) : value,
                           inAfter ? value : std::string(kZero)});
}

} // namespace

void compareDecodedImages(std::string_view file, const DecodedImage& before, const DecodedImage& after,
                          std::vector<Difference>& differences) {
    // Entries in the order inspect prints them, those only `after` has at their place in it.
    for (const DecodedEntry& entry : after.entries) {
        const DecodedEntry* old = find(before, entry.identity());
        if (old)
            compareFields(file, *old, entry, differences);
        else
            onlyOneSide(file, entry, true, differences);
    }
    for (const DecodedEntry& entry : before.entries)
        if (!find(after, entry.identity())) onlyOneSide(file, entry, false, differences);
}

Comparison compareWithBin(const BuiltImages& built, const std::filesystem::path& projectDir) {
    Comparison comparison;
    const std::array<const ImageBuffer*, 3> images = {&built.ConfigImage, &built.AuxSettingsImage,
                                                      &built.AuxTablesImage};
    const std::array<std::string_view, 3> names = {kConfigImageFile, kAuxSettingsImageFile,
                                                   kAuxTablesImageFile};
    for (std::size_t i = 0; i < images.size(); ++i) {
        const std::string file(names[i]);
        const std::filesystem::path path = projectDir / kBinFolder / file;
        std::error_code error;
        // exists reports false when the query fails, so a path that cannot be queried counts as
        // missing.
        if (!std::filesystem::exists(path, error)) {
            comparison.differences.push_back({file, {}, {}, {}, {}, Change::Missing, {}, {}});
            continue;
        }
        std::string inBin;
        try {
            inBin = readWholeFile(path, kImageFileLimit);
        } catch (const FileError& failure) {
            comparison.problems.push_back({file, "a", failure.reason()});
            continue;
        }
        const std::optional<DecodedImage> before = decodeImage(bytesOf(inBin));
        const std::optional<DecodedImage> after = decodeImage(images[i]->usedBytes());
        // A bin file of no image's size, or of another image's size, is a problem; the message
        // gives both byte counts.
        if (!before || before->kind != after->kind) {
            comparison.problems.push_back({file, "a",
                                           "holds " + std::to_string(inBin.size()) +
                                               " bytes, which is not the size of " + file + " (" +
                                               std::to_string(images[i]->usedBytes().size()) + " bytes)"});
            continue;
        }
        compareDecodedImages(file, *before, *after, comparison.differences);
    }
    return comparison;
}

} // namespace corvane
