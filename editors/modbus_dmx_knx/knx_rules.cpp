/*
 * Builds the checks of the KNX telegram table as one pass over the rows whose trimmed Enable is
 * "Y". It holds rules for the source and destination addresses, APCI, priority, format, poll time,
 * position and bit mode, then four length rules, one per mode and frame, and last the array-end
 * rule. The length-limit and byte-count arithmetic it uses is exported, so other code can share
 * it.
 */
#include "editors/modbus_dmx_knx/knx_rules.h"

#include "common/field_parsers.h"
#include "common/text_util.h"
#include "editors/modbus_dmx_knx/knx_access_file.h"

namespace corvane {

namespace {

constexpr long long kMaxPollTime = 100000000; // milliseconds
constexpr int kMaxApci = 1023;
constexpr int kBitsPerByte = 8;

enum Message {
    kSourceText = 2649,
    kIndividualDestinationText = 2650,
    kGroupDestinationText = 2651,
    kApciText = 2652,
    kPriorityText = 2653,
    kFormatText = 2654,
    kPollTimeText = 2655,
    kPositionText = 2656,
    kBitModeText = 2657,
    kLengthText = 2658,
    kArrayEndText = 2659,
};

// The tail is text added after the catalogue message; the array-end check passes "1500".
std::optional<RuleFailure> fail(int message, std::string tail = {}) {
    return RuleFailure{.message = message, .tail = std::move(tail)};
}

// The cells read in upper case, untrimmed.
bool isUpper(const RowView& row, int col, std::string_view text) {
    return toUpperAscii(row.cell(col)) == text;
}
bool isByteMode(const RowView& row) {
    return isUpper(row, KxBitMode, "NO");
}

// A destination without a '.' is a group address (slash form), else an individual one (dot form).
std::optional<RuleFailure> destination(const RowView& row) {
    // CheckKnxAddress returns 0 for a valid address, and its second argument selects the group
    // form. For example "1/2/3" is checked as a group address and "1.1.5" as an individual one.
    const std::string_view address = trim(row.cell(KxDestination));
    if (HasNoDot(address))
        return CheckKnxAddress(address, true, true) == 0 ? std::nullopt : fail(kGroupDestinationText);
    return CheckKnxAddress(address, false, true) == 0 ? std::nullopt : fail(kIndividualDestinationText);
}

std::optional<RuleFailure> arrayEnd(const RowView& row) {
    // Bit mode is any Bit_Mode other than "NO". In byte mode the start bit is passed but not used.
    // Example: bit mode, Position 1499, Length 3, start bit 6 gives (3+6+7)/8 = 2 bytes; 1499+2 =
    // 1501 exceeds 1500, so the check fails.
    const long long bytes =
        knxBytes(!isByteMode(row), cellInteger(row.cell(KxLength)), cellInteger(row.cell(KxBitMode)));
    if (cellInteger(row.cell(KxPosition)) + bytes <= kKnxDataBytes) return std::nullopt;
    return fail(kArrayEndText, std::to_string(kKnxDataBytes));
}

} // namespace

// Standard frames allow 14 and extended frames 255, in bytes, or 112 and 2040 in bits.
int knxLengthLimit(bool bitMode, bool extended) {
    const int bytes = extended ? 255 : 14;
    return bitMode ? bytes * kBitsPerByte : bytes;
}

// In bit mode this is the ceiling of (length+startBit)/8. Length 1 at start bit 7 needs (1+7+7)/8
// = 1 byte; length 2 at start bit 7 needs 16/8 = 2 bytes.
long long knxBytes(bool bitMode, long long length, long long startBit) {
    return bitMode ? (length + startBit + kBitsPerByte - 1) / kBitsPerByte : length;
}

namespace {

// Length from 1 to the limit of the row's mode (bits, or bytes when Bit Mode is "NO") and frame (extended
// when ticked); the limit follows the message.
RowRule lengthRule(bool bitMode, bool extended) {
    // The two conditions split the rows by Bit_Mode "NO" and Extended "Y". For any row exactly one
    // of the four length rules applies.
    return intRange(KxLength, 1, knxLengthLimit(bitMode, extended), kLengthText)
        .thenMax()
        .when(allOf(
            {bitMode ? notEquals(KxBitMode, "NO", Match::AnyCase) : equals(KxBitMode, "NO", Match::AnyCase),
             extended ? equals(KxExtended, "Y", Match::AnyCase)
                      : notEquals(KxExtended, "Y", Match::AnyCase)}));
}

} // namespace

// Rules are listed in report order. APCI must be a number from 0 to 1023 only when it is neither
// Read nor Write. Poll time is checked only when On_Timer is "Y".
std::vector<RulePass> knxChecks() {
    std::vector<RulePass> passes = {
        {.rows = {.enableColumn = KxEnable, .trimmed = true},
         .rules = {
             knxAddress(KxSource, false, true, kSourceText),
             customRule(KxDestination, destination),
             intRange(KxApci, 0, kMaxApci, kApciText)
                 .when(allOf({notEquals(KxApci, "READ", Match::AnyCase),
                              notEquals(KxApci, "WRITE", Match::AnyCase)})),
             oneOf(KxPriority, {kKnxPriorities.begin(), kKnxPriorities.end()}, kPriorityText),
             notBlank(KxFormat, kFormatText),
             intRange(KxPollTime, 1, kMaxPollTime, kPollTimeText)
                 .when(equals(KxOnTimer, "Y", Match::AnyCase)),
             intRange(KxPosition, 0, kKnxDataBytes - 1, kPositionText).thenMax(),
             intRange(KxBitMode, 0, kBitsPerByte - 1, kBitModeText)
                 .when(notEquals(KxBitMode, "NO", Match::AnyCase)),
         }}};
    // The loop appends the length rules as byte/standard, byte/extended, bit/standard,
    // bit/extended. The array-end rule comes after them, so it follows the checks of the cells it
    // combines.
    std::vector<RowRule>& rules = passes.front().rules;
    for (bool bitMode : {false, true})
        for (bool extended : {false, true})
            rules.push_back(lengthRule(bitMode, extended));
    rules.push_back(customRule(KxPosition, arrayEnd));
    return passes;
}

} // namespace corvane
