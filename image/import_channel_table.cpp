/*
 * Translates the DALI channel table into the 16-bit flag words of the channel-flags block, one
 * word per channel.
 */
#include "image/import_steps.h"

namespace corvane {

namespace {

std::uint16_t flagWordOf(const DaliChannel& channel) {
    std::uint16_t word = 0;
    if (channel.enabled) word |= channel_flag::Enabled;
    // Only this exact text sets the flag.
    if (channel.dimmingMode == "Start Break") word |= channel_flag::StartBreak;
    if (channel.minMaxValue) word |= channel_flag::MinMaxValue;
    // kRecallLevels[0], or any text matching neither entry, sets no recall flag.
    if (channel.recallLevel == kRecallLevels[1])
        word |= channel_flag::RecallMinMaxLevel;
    else if (channel.recallLevel == kRecallLevels[2])
        word |= channel_flag::RecallOldValueLevel;
    return word;
}

} // namespace

// A channel's options are stored whether or not the channel is enabled.
void ImportChannelTable(ChannelFlags& flags, const std::optional<DaliChannelTable>& channels) {
    // Without a table the words keep their reset values.
    if (!channels) return;
    for (std::size_t id = 0; id < ChannelFlags::kChannels; ++id)
        flags.words[id] = flagWordOf((*channels)[id]);
}

} // namespace corvane
