/*
 * Turns the bytes of an image into DecodedEntry records, one per line that inspect prints and that
 * the comparison matches. decodeImage chooses the image kind from the byte count alone. For kinds
 * with a settings block it decodes that block field by field, and for kinds with tables it hands
 * the rule, function and channel regions to decodeTables at that kind's offsets. Every decoder
 * appends to one shared entries vector in section order, skips fields and records that are all
 * zero, and adds a note entry where bytes that should be zero are not. Section names are pushed
 * before their entries, so an empty section still prints.
 */
#include "image/decoded_image.h"

#include "image/image_layout.h"
#include "image/little_endian.h"
#include "image/text_codes.h"

#include <algorithm>
#include <cstdio>

namespace corvane {

namespace {

// Entries and DecodedImage::sections hold string_views of these constants, and inspect groups
// entries under a section by comparing that text.
constexpr std::string_view kSettingsSection = "Settings block";
constexpr std::string_view kRulesSection = "Rules";
constexpr std::string_view kFunctionsSection = "Functions";
constexpr std::string_view kChannelsSection = "Channels";

// The `*` takes the width from `digits`, so hex(255) gives "0x000000FF" and hex(10, 3) gives
// "0x00A"; eight digits plus "0x" and the terminator fit the 16-byte buffer.
std::string hex(std::uint32_t value, int digits = 8) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%0*X", digits, value);
    return text;
}

// Nine significant digits are enough to tell any two distinct finite floats apart, so values that
// differ in the image also differ as text; %g drops trailing zeros, so 0.5f prints "0.5".
std::string number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    return text;
}

// An empty span counts as all zero.
bool allZero(std::span<const std::uint8_t> bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b == 0; });
}

// "name (code)" when the table knows the code, else the code alone.
std::string decoded(std::span<const TextCode> table, int code) {
    // For example, code 3 gives "name (3)" when the table has a text for 3, and "3" when it has
    // none.
    const auto text = textOf(table, code);
    return text ? std::string(*text) + " (" + std::to_string(code) + ")" : std::to_string(code);
}

// Reads the field at its offset according to its kind, multi-byte integers little-endian. U32
// fields named "…Address" or OptionFlags print as hex, other U32 fields in decimal. I32
// reinterprets the bits, so 0xFFFFFFFF prints -1. Address4 prints four dotted bytes. Text8 stops
// at the first zero byte or after 8, shows non-printable bytes as '?', and adds quotes. Bytes8
// prints eight decimals separated by spaces.
std::string fieldValue(const SettingsField& field, std::span<const std::uint8_t> block) {
    const std::size_t at = field.offset;
    switch (field.kind) {
    case SettingsFieldKind::U8:
        return std::to_string(block[at]);
    case SettingsFieldKind::U16:
        return std::to_string(le::getU16(block, at));
    case SettingsFieldKind::U32:
        if (field.name.ends_with("Address") || field.name == "OptionFlags") return hex(le::getU32(block, at));
        return std::to_string(le::getU32(block, at));
    case SettingsFieldKind::I32:
        return std::to_string(static_cast<std::int32_t>(le::getU32(block, at)));
    case SettingsFieldKind::Address4:
        return std::to_string(block[at]) + "." + std::to_string(block[at + 1]) + "." +
               std::to_string(block[at + 2]) + "." + std::to_string(block[at + 3]);
    case SettingsFieldKind::Text8: {
        std::string text;
        for (std::size_t i = 0; i < 8 && block[at + i] != 0; ++i)
            text += block[at + i] >= 0x20 && block[at + i] < 0x7F ? static_cast<char>(block[at + i]) : '?';
        return "\"" + text + "\"";
    }
    case SettingsFieldKind::Bytes8: {
        std::string bytes;
        for (std::size_t i = 0; i < 8; ++i)
            bytes += (i ? " " : "") + std::to_string(block[at + i]);
        return bytes;
    }
    }
    // Reached only for a kind value that no case handles.
    return {};
}

// Each set bit adds ", name", and substr(2) drops the first ", ". Both bits give " (DALI scan
// disabled, DALI-2 enabled)"; with neither set the result is empty.
std::string optionNames(std::uint32_t options) {
    std::string names;
    if (options & option_flag::DaliScanDisabled) names += ", DALI scan disabled";
    if (options & option_flag::Dali2Enabled) names += ", DALI-2 enabled";
    return names.empty() ? names : " (" + names.substr(2) + ")";
}

// Linear search that returns the first field whose range [offset, offset + width) holds the byte,
// or nullptr when no field covers it.
const SettingsField* fieldCovering(std::size_t offset) {
    for (const SettingsField& field : kSettingsFields)
        if (offset >= field.offset && offset < field.offset + widthOf(field.kind)) return &field;
    return nullptr;
}

// An entry of one named value, printed "name = value" (a settings field) or as `line` (a note).
DecodedEntry single(std::string_view section, std::string name, std::string value, std::string line = {}) {
    // The entry has no table or row, so identity() names it by this one field.
    if (line.empty()) line = name + " = " + value;
    return {section, {}, {}, {{std::move(name), std::move(value)}}, std::move(line)};
}

void decodeSettings(std::span<const std::uint8_t> block, std::vector<DecodedEntry>& entries) {
    for (const SettingsField& field : kSettingsFields) {
        // Zero fields give no entry, and the comparison then reads them as "zero". Checksum is
        // left out here so that it comes last, with its check.
        if (field.name == "Checksum" || allZero(block.subspan(field.offset, widthOf(field.kind)))) continue;
        std::string value = fieldValue(field, block);
        if (field.name == "OptionFlags") value += optionNames(le::getU32(block, field.offset));
        entries.push_back(single(kSettingsSection, std::string(field.name), std::move(value)));
    }
    // Catches any nonzero byte outside every field; a 7 at offset 18 gives "unnamed byte at 0x012
    // = 7".
    for (std::size_t offset = 0; offset < kSettingsBlockSize; ++offset)
        if (block[offset] != 0 && !fieldCovering(offset))
            entries.push_back(single(kSettingsSection,
                                     "unnamed byte at " + hex(static_cast<std::uint32_t>(offset), 3),
                                     std::to_string(block[offset])));
    // The checksum entry is added even when zero, pairing the stored value with settingsChecksum
    // over the whole block.
    const std::uint32_t stored = le::getU32(block, settings_offset::Checksum);
    const std::uint32_t computed = settingsChecksum(block);
    entries.push_back(
        single(kSettingsSection, "Checksum",
               hex(stored) + " (" + std::to_string(stored) + "), " +
                   (stored == computed ? "matches" : "does not match the computed " + hex(computed))));
}

// IsSensor equal to 1 picks the input type names; any other value picks the device type names.
DecodedEntry ruleEntry(std::size_t index, const RuleRecord& rule) {
    const bool sensor = rule.IsSensor == 1;
    const auto types =
        sensor ? std::span<const TextCode>(kInputTypeCodes) : std::span<const TextCode>(kDeviceTypeCodes);
    DecodedEntry entry{kRulesSection, "rule", std::to_string(index), {}, {}};
    entry.fields = {
        {"Dev/Sen", sensor ? "Sensor" : "Device"},
        {"Type", decoded(types, rule.TypeCode)},
        {"ChannelNumber", std::to_string(rule.ChannelNumber)},
        {"Instance", std::to_string(rule.Instance)},
        {"Event", decoded(kEventCodes, rule.EventCode)},
        {"Bytes", rule.TwoByteValue ? "2" : "1"},
        {"TimeSend", std::to_string(rule.TimeSend) + " ms"},
        {"TimeOut", std::to_string(rule.TimeOut) + " ms"},
        {"Position", std::to_string(rule.Position)},
        {"Command", std::to_string(rule.Command)},
        {"FunctionNumber", std::to_string(rule.FunctionNumber)},
        {"header", hex(rule.PackedHeader)},
    };
    // The line reads fields by position, f[0] to f[11], so reordering or inserting fields must be
    // mirrored here. Bytes (f[5]) is not printed; ", two bytes" appears only when TwoByteValue is
    // set.
    const auto& f = entry.fields;
    entry.line = "rule " + entry.row + ": " + f[0].value + ", Type " + f[1].value + ", ChannelNumber " +
                 f[2].value + ", Instance " + f[3].value + ", Event " + f[4].value +
                 (rule.TwoByteValue ? ", two bytes" : "") + ", TimeSend " + f[6].value + ", TimeOut " +
                 f[7].value + ", Position " + f[8].value + ", Command " + f[9].value + ", FunctionNumber " +
                 f[10].value + " (header " + f[11].value + ")";
    return entry;
}

// `bytes` must hold kEntries records. first<N> gives the fixed extent that deserializeRule takes.
// All-zero records are skipped but keep their index as the row, so row numbers can have gaps.
void decodeRules(std::span<const std::uint8_t> bytes, std::vector<DecodedEntry>& entries) {
    for (std::size_t i = 0; i < RuleTable::kEntries; ++i) {
        const auto record =
            bytes.subspan(i * RuleRecord::kSerializedSize).first<RuleRecord::kSerializedSize>();
        if (!allZero(record)) entries.push_back(ruleEntry(i, deserializeRule(record)));
    }
}

DecodedEntry functionEntry(std::size_t index, const FunctionRecord& function) {
    std::string events;
    // textsOf may give several event names for one Value, and they are joined as "a / b".
    for (std::string_view text : textsOf(kEventValues, function.Value))
        events += (events.empty() ? "" : " / ") + std::string(text);
    DecodedEntry entry{kFunctionsSection, "function", std::to_string(index), {}, {}};
    entry.fields = {
        {"Function", decoded(kFunctionCodes, function.FunctionCode)},
        {"Condition", decoded(kConditionCodes, function.ConditionCode)},
        {"Value", number(function.Value) + (events.empty() ? "" : " (" + events + ")")},
        {"Channel",
         channelTextOf(function.ChannelAddress) + " (" + std::to_string(function.ChannelAddress) + ")"},
        {"Brightness", std::to_string(function.Brightness)},
        {"NextFunction", std::to_string(function.NextFunction)},
    };
    const auto& f = entry.fields;
    entry.line = "function " + entry.row + ": " + f[0].value + ", " + f[1].value + ", Value " + f[2].value +
                 ", Channel " + f[3].value + ", Brightness " + f[4].value + ", NextFunction " + f[5].value;
    return entry;
}

void decodeFunctions(std::span<const std::uint8_t> bytes, std::vector<DecodedEntry>& entries) {
    for (std::size_t i = 0; i < FunctionTable::kEntries; ++i) {
        const auto record =
            bytes.subspan(i * FunctionRecord::kSerializedSize).first<FunctionRecord::kSerializedSize>();
        if (allZero(record)) continue;
        // The note is pushed before entry 0 itself, which is still listed; its identity is its
        // field name "function entry 0".
        if (i == 0)
            entries.push_back(single(kFunctionsSection, "function entry 0", "not zero",
                                     "entry 0 is not zero, but it must be"));
        entries.push_back(functionEntry(i, deserializeFunction(record)));
    }
}

std::string flagNames(std::uint16_t word) {
    // The Enabled bit always sets the first word; the other bits follow in this fixed order.
    std::string names = word & channel_flag::Enabled ? "enabled" : "disabled";
    if (word & channel_flag::StartBreak) names += ", Start Break";
    if (word & channel_flag::MinMaxValue) names += ", Min-Max Value";
    if (word & channel_flag::RecallMinMaxLevel) names += ", Recall Min-Max Level for Switch";
    if (word & channel_flag::RecallOldValueLevel) names += ", Recall Old Value Level for Switch";
    return names;
}

// The words start at kFirstWordOffset, and any nonzero byte before them gives one note. Words
// below kChannels are channel flags; later words up to kWords are reserved words, with their row
// as their index k. The note has identity "reserved word", while each word entry is "reserved word
// k", so the two never match each other.
void decodeChannels(std::span<const std::uint8_t> bytes, std::vector<DecodedEntry>& entries) {
    if (!allZero(bytes.first(ChannelFlags::kFirstWordOffset)))
        entries.push_back(single(kChannelsSection, "reserved word", "not zero", "reserved word is not zero"));
    for (std::size_t k = 0; k < ChannelFlags::kWords; ++k) {
        const std::uint16_t word = le::getU16(bytes, ChannelFlags::kFirstWordOffset + 2 * k);
        if (word == 0) continue;
        const std::string row = std::to_string(k);
        if (k < ChannelFlags::kChannels) {
            const std::string flags = flagNames(word) + " (" + hex(word, 4) + ")";
            entries.push_back(
                {kChannelsSection, "channel", row, {{"flags", flags}}, "channel " + row + ": " + flags});
        } else {
            entries.push_back({kChannelsSection,
                               "reserved word",
                               row,
                               {{"value", hex(word, 4)}},
                               "reserved word " + row + " = " + hex(word, 4)});
        }
    }
    // Every byte after the last word up to the region's end must be zero, or one note is added.
    if (!allZero(bytes.subspan(ChannelFlags::kFirstWordOffset + 2 * ChannelFlags::kWords)))
        entries.push_back(single(kChannelsSection, "zero fill", "not zero", "zero fill is not zero"));
}

void decodeTables(std::span<const std::uint8_t> image, std::size_t rules, std::size_t functions,
                  std::size_t channels, DecodedImage& decoded) {
    // The three sections are named before any entry, so they print even when empty; the calls
    // below fill entries in the same order.
    decoded.sections.insert(decoded.sections.end(), {kRulesSection, kFunctionsSection, kChannelsSection});
    decodeRules(image.subspan(rules, RuleTable::kSerializedSize), decoded.entries);
    decodeFunctions(image.subspan(functions, FunctionTable::kSerializedSize), decoded.entries);
    decodeChannels(image.subspan(channels, ChannelFlags::kSerializedSize), decoded.entries);
}

} // namespace

std::string DecodedEntry::identity() const {
    // For example "rule 12", or "Checksum" for a settings field. Table-less entries come from
    // single(), which always gives one field, so front() has an element.
    return table.empty() ? fields.front().name : table + " " + row;
}

// Any size that is not exactly one image's gives nullopt. Config decodes its settings at
// config_image_offset::Settings and then its tables. AuxSettings has only settings, at offset 0.
// AuxTables has only tables and no settings section.
std::optional<DecodedImage> decodeImage(std::span<const std::uint8_t> bytes) {
    const auto kind = imageKindOfSize(bytes.size());
    if (!kind) return std::nullopt;
    DecodedImage decoded{*kind, {}, {}};
    if (*kind != ImageKind::AuxTables) {
        decoded.sections.push_back(kSettingsSection);
        const std::size_t at = *kind == ImageKind::Config ? config_image_offset::Settings : 0;
        decodeSettings(bytes.subspan(at, kSettingsBlockSize), decoded.entries);
    }
    if (*kind == ImageKind::Config)
        decodeTables(bytes, config_image_offset::Rules, config_image_offset::Functions,
                     config_image_offset::Channels, decoded);
    if (*kind == ImageKind::AuxTables)
        decodeTables(bytes, aux_tables_offset::Rules, aux_tables_offset::Functions,
                     aux_tables_offset::Channels, decoded);
    return decoded;
}

} // namespace corvane
