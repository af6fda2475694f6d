/*
 * Gives each test its own temporary configuration folder, with helpers that write ParGen.xml and
 * DALI2_Access.xml into it and build the three images from it. Tests write their input files
 * first, then call build(), then read the result through the readers below. The readers slice
 * fields out of the main image's used bytes at the offsets given by config_image_offset.
 */
#pragma once
// A configuration folder for one test and readers of the built images' fields.
#include "common/file_error.h"
#include "image/image_build_error.h"
#include "image/image_builder.h"
#include "image/image_layout.h"
#include "image/little_endian.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace corvane::testing {

class ConfigurationFolder : public ::testing::Test {
  protected:
    // Each fixture instance gets its own folder, so one test's files never reach another test.
    TempDir folder;

    void write(std::string_view name, std::string_view content) { folder.write(name, content); }
    // ParGen.xml holding the given elements inside its root.
    void writeParGen(std::string_view elements) {
        // Every ParGen.xml written here ends with the same SW_VERSION comment after its root
        // element.
        write("ParGen.xml", "<Par_Gen>" + std::string(elements) + "</Par_Gen><!--SW_VERSION = 1.300-->");
    }
    // DALI2_Access.xml with the given rows in each section.
    void writeDali2(std::string_view functionRows, std::string_view ruleRows) {
        write("DALI2_Access.xml", "<DALI2_Access><DALI2_Functions_Rules>" + std::string(functionRows) +
                                      "</DALI2_Functions_Rules><DALI2_SetAccess_Rules>" +
                                      std::string(ruleRows) + "</DALI2_SetAccess_Rules></DALI2_Access>");
    }
    // Reads the project files from the folder at the moment it is called, so all writes must come
    // before it.
    BuiltImages build(char separator = '.') {
        return BuildImages(ProjectFileSet::inside(folder.path()), separator);
    }
};

inline std::span<const std::uint8_t> settingsOf(const BuiltImages& images) {
    // Settings offsets used below are relative to this block. For example, settingsU32(images,
    // 0x628) reads four little-endian bytes at Settings + 0x628.
    return images.ConfigImage.usedBytes().subspan(config_image_offset::Settings, kSettingsBlockSize);
}
inline std::uint32_t settingsU32(const BuiltImages& images, std::size_t offset) {
    return le::getU32(settingsOf(images), offset);
}
inline std::vector<std::uint8_t> settingsBytes(const BuiltImages& images, std::size_t offset,
                                               std::size_t count) {
    auto bytes = settingsOf(images).subspan(offset, count);
    return {bytes.begin(), bytes.end()};
}
// Entry n starts at Rules + n * kSerializedSize. first<> fixes the span's size at compile time,
// which is the form deserializeRule takes.
inline std::span<const std::uint8_t, RuleRecord::kSerializedSize> ruleBytesOf(const BuiltImages& images,
                                                                              std::size_t entry) {
    return images.ConfigImage.usedBytes()
        .subspan(config_image_offset::Rules + entry * RuleRecord::kSerializedSize)
        .first<RuleRecord::kSerializedSize>();
}
inline RuleRecord ruleOf(const BuiltImages& images, std::size_t entry) {
    return deserializeRule(ruleBytesOf(images, entry));
}
inline std::span<const std::uint8_t, FunctionRecord::kSerializedSize>
functionBytesOf(const BuiltImages& images, std::size_t entry) {
    return images.ConfigImage.usedBytes()
        .subspan(config_image_offset::Functions + entry * FunctionRecord::kSerializedSize)
        .first<FunctionRecord::kSerializedSize>();
}
inline FunctionRecord functionOf(const BuiltImages& images, std::size_t entry) {
    return deserializeFunction(functionBytesOf(images, entry));
}
inline std::uint16_t flagWordOf(const BuiltImages& images, std::size_t word) {
    // The channel area starts with 4 bytes, then holds 2-byte little-endian flag words, so word w
    // lies at Channels + 4 + 2w.
    return le::getU16(images.ConfigImage.usedBytes(), config_image_offset::Channels + 4 + 2 * word);
}
// Returns true for an empty span.
inline bool allZero(std::span<const std::uint8_t> bytes) {
    for (std::uint8_t b : bytes)
        if (b) return false;
    return true;
}

} // namespace corvane::testing
