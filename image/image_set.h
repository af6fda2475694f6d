#pragma once
// The three images of a bin folder as one build's set: written under the folder's lock and a journal,
// finished when a build was killed between its renames, and refused as mixed when their shared blocks
// disagree.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace corvane {

// In the bin folder while a build renames its images into place; a kill leaves it behind.
inline constexpr std::string_view kImageSetJournalFile = "images.journal";

// How the images of one folder show they come from different builds: bank.bin and bank_ESP32_1.bin carry
// different settings (outside the block addresses and the checksum), or bank_ESP32_2.bin other tables than
// bank.bin. nullopt when they agree or when an image has not its size (other checks name that).
std::optional<std::string> imageSetMismatch(std::span<const std::uint8_t> config,
                                            std::span<const std::uint8_t> auxSettings,
                                            std::span<const std::uint8_t> auxTables);

// Finishes the renames of a build killed between them, as its journal in `bin` records; false when there is
// none. The caller holds the folder's lock. Throws FileError when the journal cannot be finished.
bool finishInterruptedBuild(const std::filesystem::path& bin);

// For those about to use the images (an update, a job): finishes the renames a killed build left, under the
// folder's lock, then checks the set. Throws FileError when a build is writing the folder, when the journal
// cannot be finished, or when the images present are a mixed set.
void settleImageSet(const std::filesystem::path& projectDir);

// For those that only read the images: throws FileError when a journal shows an unfinished build or when the
// images present are a mixed set; never changes the folder.
void checkImageSet(const std::filesystem::path& projectDir);

} // namespace corvane
