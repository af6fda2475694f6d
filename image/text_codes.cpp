/*
 * Looks up the DALI-2 text tables in both directions by a linear scan in which the first matching
 * row wins. Also converts DALI target texts to and from the one-byte address that function rows
 * use.
 */
#include "image/text_codes.h"

#include "common/text_util.h"

namespace corvane {

std::optional<int> codeOf(std::span<const TextCode> table, std::string_view text) {
    for (const TextCode& row : table)
        if (row.text == text) return row.code;
    return std::nullopt;
}

std::optional<int> codeOfIgnoringCase(std::span<const TextCode> table, std::string_view text) {
    for (const TextCode& row : table)
        if (equalsIgnoringCase(row.text, text)) return row.code;
    return std::nullopt;
}

std::optional<float> valueOf(std::span<const TextValue> table, std::string_view text) {
    for (const TextValue& row : table)
        if (row.text == text) return row.value;
    return std::nullopt;
}

std::optional<std::string_view> textOf(std::span<const TextCode> table, int code) {
    for (const TextCode& row : table)
        if (row.code == code) return row.text;
    return std::nullopt;
}

std::vector<std::string_view> textsOf(std::span<const TextValue> table, float value) {
    std::vector<std::string_view> texts;
    // Values are compared with float equality, and the table holds small whole numbers that floats
    // store exactly. A value of 8 gives the two texts of the last pair.
    for (const TextValue& row : table)
        if (row.value == value) texts.push_back(row.text);
    return texts;
}

std::uint8_t channelAddressOf(std::string_view text) {
    // One pass over the occurrences of "DALI ": the first "DALI Channel " wins outright, else the first
    // "DALI Group ", else any "DALI Broadcast".
    constexpr std::string_view kDali = "DALI ";
    std::optional<std::string_view> group;
    bool broadcast = false;
    // Searching again from at + 1 finds every occurrence, overlapping ones included. A channel
    // returns at once even after a group has been seen, so "DALI Group 5 DALI Channel 2" gives 2.
    for (auto at = text.find(kDali); at != std::string_view::npos; at = text.find(kDali, at + 1)) {
        const std::string_view rest = text.substr(at + kDali.size());
        if (rest.starts_with("Channel ")) return static_cast<std::uint8_t>(parseIntOr(rest.substr(8), 0));
        if (!group && rest.starts_with("Group "))
            group = rest.substr(6);
        else if (rest.starts_with("Broadcast"))
            broadcast = true;
    }
    // A group with no number counts as 1 and gives 64, and "DALI Group 3" gives 66. The byte cast
    // wraps, so "DALI Group 200" gives 263, which is kept as 7.
    if (group) return static_cast<std::uint8_t>(63u + static_cast<std::uint32_t>(parseIntOr(*group, 1)));
    return broadcast ? kBroadcastAddress : 0;
}

std::string channelTextOf(std::uint8_t address) {
    // The ranges are 0–63 for a channel, 64–79 for groups 1–16, 80 for broadcast, and 81–255 for a
    // raw address.
    if (address < kFirstGroupAddress) return "DALI Channel " + std::to_string(address);
    if (address < kBroadcastAddress) return "DALI Group " + std::to_string(address - 63);
    if (address == kBroadcastAddress) return "DALI Broadcast";
    return "address " + std::to_string(address);
}

} // namespace corvane
