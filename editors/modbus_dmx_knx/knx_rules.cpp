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

std::optional<RuleFailure> fail(int message, std::string tail = {}) {
    return RuleFailure{.message = message, .tail = std::move(tail)};
}

bool inRange(long long value, long long min, long long max) {
    return value >= min && value <= max;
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
    const std::string_view address = trim(row.cell(KxDestination));
    if (HasNoDot(address))
        return CheckKnxAddress(address, true, true) == 0 ? std::nullopt : fail(kGroupDestinationText);
    return CheckKnxAddress(address, false, true) == 0 ? std::nullopt : fail(kIndividualDestinationText);
}

std::optional<RuleFailure> apci(const RowView& row) {
    if (isUpper(row, KxApci, "READ") || isUpper(row, KxApci, "WRITE")) return std::nullopt;
    return inRange(cellInteger(row.cell(KxApci)), 0, kMaxApci) ? std::nullopt : fail(kApciText);
}

std::optional<RuleFailure> pollTime(const RowView& row) {
    if (!isUpper(row, KxOnTimer, "Y")) return std::nullopt;
    return inRange(cellInteger(row.cell(KxPollTime)), 1, kMaxPollTime) ? std::nullopt : fail(kPollTimeText);
}

std::optional<RuleFailure> bitMode(const RowView& row) {
    if (isByteMode(row)) return std::nullopt;
    return inRange(cellInteger(row.cell(KxBitMode)), 0, kBitsPerByte - 1) ? std::nullopt : fail(kBitModeText);
}

std::optional<RuleFailure> length(const RowView& row) {
    const int limit = knxLengthLimit(!isByteMode(row), isUpper(row, KxExtended, "Y"));
    if (inRange(cellInteger(row.cell(KxLength)), 1, limit)) return std::nullopt;
    return fail(kLengthText, std::to_string(limit));
}

std::optional<RuleFailure> arrayEnd(const RowView& row) {
    const long long bytes =
        knxBytes(!isByteMode(row), cellInteger(row.cell(KxLength)), cellInteger(row.cell(KxBitMode)));
    if (cellInteger(row.cell(KxPosition)) + bytes <= kKnxDataBytes) return std::nullopt;
    return fail(kArrayEndText, std::to_string(kKnxDataBytes));
}

} // namespace

int knxLengthLimit(bool bitMode, bool extended) {
    const int bytes = extended ? 255 : 14;
    return bitMode ? bytes * kBitsPerByte : bytes;
}

long long knxBytes(bool bitMode, long long length, long long startBit) {
    return bitMode ? (length + startBit + kBitsPerByte - 1) / kBitsPerByte : length;
}

std::vector<RulePass> knxChecks() {
    return {{.rows = {.enableColumn = KxEnable, .trimmed = true},
             .rules = {
                 knxAddress(KxSource, false, true, kSourceText),
                 customRule(KxDestination, destination),
                 customRule(KxApci, apci),
                 oneOf(KxPriority, {kKnxPriorities.begin(), kKnxPriorities.end()}, kPriorityText),
                 notBlank(KxFormat, kFormatText),
                 customRule(KxPollTime, pollTime),
                 intRange(KxPosition, 0, kKnxDataBytes - 1, kPositionText).thenMax(),
                 customRule(KxBitMode, bitMode),
                 customRule(KxLength, length),
                 customRule(KxPosition, arrayEnd),
             }}};
}

} // namespace corvane
