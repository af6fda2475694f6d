/*
 * Assembles the three images from a configuration's project files. fillBlocks reads all sources
 * and fills one ImageBlocks with settings, channels, rules and functions. BuildImages then
 * serialises the config image and records its checksum, switches the settings to the aux
 * addresses, and serialises both aux images from the same blocks.
 */
#include "image/image_builder.h"

#include "image/image_layout.h"
#include "image/import_steps.h"

#include <algorithm>
#include <memory>

namespace corvane {

namespace {

// Only the first kChannels words count; words beyond them are not channels.
int countEnabledChannels(const ChannelFlags& flags) {
    return static_cast<int>(
        std::count_if(flags.words.begin(), flags.words.begin() + ChannelFlags::kChannels,
                      [](std::uint16_t word) { return (word & channel_flag::Enabled) != 0; }));
}

// Every file is read before any block is filled, so a file that stops the build leaves nothing half-done.
void fillBlocks(ImageBlocks& blocks, const ProjectFileSet& files, char decimalSeparator,
                BuiltImages& images) {
    const auto parGen = readParGenFile(files.path(ProjectFile::ParGen));
    const auto channels = readDaliAccessFile(files.path(ProjectFile::DaliAccess));
    const auto dali2 = loadDali2Document(files.path(ProjectFile::Dali2Access));

    // Reset only after all three reads have succeeded, so a throwing read leaves the blocks as
    // they were.
    blocks.reset();
    ImportCommunicationSettings(blocks.Settings, parGen);
    ImportChannelTable(blocks.Channels, channels);
    images.EnabledRules = ImportInputRules(blocks.Rules, blocks.Settings, dali2.get());
    // The rule count goes into the settings only after the rules are imported, since
    // ImportInputRules also receives the settings block.
    blocks.Settings.putI32(settings_offset::RuleCount, images.EnabledRules);
    images.Functions = ImportFunctionRules(blocks.Functions, dali2.get(), decimalSeparator);
    images.EnabledChannels = countEnabledChannels(blocks.Channels);
}

} // namespace

BuiltImages BuildImages(const ProjectFileSet& files, char decimalSeparator) {
    BuiltImages images;
    auto blocks = std::make_unique<ImageBlocks>();
    fillBlocks(*blocks, files, decimalSeparator, images);

    SerializeConfigImage(*blocks, images.ConfigImage);
    // Read after serialising, and again after the address switch, so each checksum belongs to the
    // settings as they stood for that image.
    images.ConfigChecksum = blocks->Settings.u32(settings_offset::Checksum);

    // Must follow the config serialisation, so bank.bin keeps its own addresses while both aux
    // images get kAuxImageAddresses.
    blocks->Settings.setAddresses(kAuxImageAddresses);
    SerializeAuxSettingsImage(*blocks, images.AuxSettingsImage);
    images.AuxChecksum = blocks->Settings.u32(settings_offset::Checksum);
    SerializeAuxTablesImage(*blocks, images.AuxTablesImage);
    return images;
}

} // namespace corvane
