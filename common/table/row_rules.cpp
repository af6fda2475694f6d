/*
 * Builds row rules as plain values and runs them. The factory functions fill one RowRule each and
 * the modifiers return a changed copy; check picks the rule's cell, dispatches on its kind and
 * returns a RuleFailure carrying the rule's message and tail. firstFailure stops at a row's first
 * failing rule and settles its column, and composeMessage turns that failure into text in a
 * table's style. Each integer a rule or condition reads goes through cellInteger with fallback -1,
 * so a non-number reads as -1.
 */
#include "common/table/row_rules.h"

#include "common/field_parsers.h"
#include "common/text_util.h"

#include <algorithm>

namespace corvane {

namespace {

// Decimal digits beyond 32 bits (an instance number reaches 4294967295): blanks, a sign, up to 18 digits.
std::optional<long long> wideDecimal(std::string_view text) {
    // Only leading blanks are skipped, so a trailing blank makes the text fail.
    std::size_t at = 0;
    while (at < text.size() && text[at] == ' ')
        ++at;
    // A sign is consumed only when present, and '+' leaves the value positive.
    bool negative = at < text.size() && (text[at] == '-' || text[at] == '+') && text[at++] == '-';
    std::string_view digits = text.substr(at);
    // At most 18 digits keep the value below 10^18, inside long long; " -4294967295" gives
    // -4294967295.
    if (digits.empty() || digits.size() > 18 ||
        digits.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    long long value = 0;
    for (char c : digits)
        value = value * 10 + (c - '0');
    return negative ? -value : value;
}

bool matches(std::string_view cell, std::string_view text, Match match) {
    switch (match) {
    case Match::TrimmedAnyCase:
        // Only the cell is trimmed; the condition's own text is compared as given.
        return equalsIgnoringCase(trim(cell), text);
    case Match::Trimmed:
        return trim(cell) == text;
    case Match::AnyCase:
        return equalsIgnoringCase(cell, text);
    }
    return false;
}

bool isOneOf(const RowRule& rule, std::string_view cell) {
    return std::any_of(rule.values.begin(), rule.values.end(), [&](const std::string& value) {
        // With ignoreCase the cell is trimmed first; without it the cell must equal a value
        // exactly, so " Y" does not match "Y".
        return rule.ignoreCase ? equalsIgnoringCase(trim(cell), value) : cell == value;
    });
}

// The failure of a ByteList rule: which message, if any.
int byteListFailure(const RowRule& rule, std::string_view cell) {
    // Each comma-separated part is trimmed and read; the first part outside 0 to 255, a
    // non-integer reading as -1, returns the bad-byte message at once. Only then is the count
    // compared with min: with min 3, "1,2,300" is a bad byte, "1,2" too few and "1,2,3,4" too
    // many; an empty cell has 0 parts.
    std::string_view rest = trim(cell);
    long long parts = 0;
    bool more = !rest.empty();
    while (more) {
        std::string_view part = trim(before(rest, ","));
        more = contains(rest, ",");
        rest = more ? after(rest, ",") : std::string_view();
        long long value = cellInteger(part);
        if (value < 0 || value > 255) return rule.message;
        ++parts;
    }
    if (parts > rule.min) return rule.tooManyMessage;
    if (parts < rule.min) return rule.tooFewMessage;
    // -1 means the list passed; failure turns it into no failure.
    return -1;
}

std::optional<RuleFailure> failure(const RowRule& rule, int message, long long limit) {
    if (message < 0) return std::nullopt;
    RuleFailure result{message};
    // With thenMax, the rule's max becomes both the tail and the second number: intRange(3, 1,
    // 65535, m).thenMax() failing gives tail "65535" and second 65535.
    if (rule.tailIsMax) {
        result.tail = std::to_string(limit);
        result.second = static_cast<int>(limit);
    }
    result.tailText = rule.tailText;
    return result;
}

std::optional<RuleFailure> check(const RowRule& rule, const RowView& row) {
    if (rule.applies && !rule.applies(row)) return std::nullopt;
    static const std::string kNoCell;
    // A Custom rule reads no cell; the static empty string gives the reference a value that
    // outlives the call.
    const std::string& cell = rule.kind == CheckKind::Custom ? kNoCell : row.cell(rule.column);
    switch (rule.kind) {
    case CheckKind::IntRange: {
        long long value = cellInteger(cell);
        // A cell that is no integer reads as -1, so it fails every range whose min is 0 or more.
        if (value >= rule.min && value <= rule.max) return std::nullopt;
        return failure(rule, rule.message, rule.max);
    }
    case CheckKind::OneOf:
        return isOneOf(rule, cell) ? std::nullopt : failure(rule, rule.message, rule.max);
    case CheckKind::IntegerOneOf: {
        const long long value = cellInteger(cell);
        const bool listed =
            std::find(rule.integers.begin(), rule.integers.end(), value) != rule.integers.end();
        return listed ? std::nullopt : failure(rule, rule.message, rule.max);
    }
    case CheckKind::NotBlank:
        return trim(cell).empty() ? failure(rule, rule.message, rule.max) : std::nullopt;
    case CheckKind::Ipv4:
        return isDottedAddress(trim(cell)) ? std::nullopt : failure(rule, rule.message, rule.max);
    case CheckKind::AddressAndPort: {
        std::array<std::uint8_t, 4> bytes{};
        std::uint16_t port = 0;
        return ParseIpPort(cell, bytes, port) ? std::nullopt : failure(rule, rule.message, rule.max);
    }
    case CheckKind::KnxAddress:
        return CheckKnxAddress(trim(cell), rule.slashForm, rule.allowZero) == 0
                   ? std::nullopt
                   : failure(rule, rule.message, rule.max);
    case CheckKind::Oid: {
        int code = CheckOid(cell);
        // CheckOid's nonzero code picks among consecutive catalogue messages: code 1 gives the
        // rule's first message, code 2 the next.
        return code == 0 ? std::nullopt : failure(rule, rule.message + code - 1, rule.max);
    }
    case CheckKind::ByteList:
        return failure(rule, byteListFailure(rule, cell), rule.max);
    case CheckKind::Custom:
        // The custom check's failure is returned as built, including any column it names.
        return rule.custom(row);
    }
    return std::nullopt;
}

} // namespace

RowRule RowRule::when(RowCondition condition) const {
    // Each modifier copies the rule, so a base rule can be reused; when replaces an earlier
    // condition instead of combining with it.
    RowRule rule = *this;
    rule.applies = std::move(condition);
    return rule;
}

RowRule RowRule::thenMax() const {
    RowRule rule = *this;
    rule.tailIsMax = true;
    return rule;
}

RowRule RowRule::thenText(int text) const {
    RowRule rule = *this;
    rule.tailText = text;
    return rule;
}

RowRule intRange(int column, long long min, long long max, int message) {
    return RowRule{.column = column, .kind = CheckKind::IntRange, .min = min, .max = max, .message = message};
}

RowRule oneOf(int column, std::vector<std::string> values, int message, bool ignoreCase) {
    return RowRule{.column = column,
                   .kind = CheckKind::OneOf,
                   .values = std::move(values),
                   .ignoreCase = ignoreCase,
                   .message = message};
}

RowRule integerOneOf(int column, std::vector<long long> values, int message) {
    return RowRule{
        .column = column, .kind = CheckKind::IntegerOneOf, .integers = std::move(values), .message = message};
}

RowRule notBlank(int column, int message) {
    return RowRule{.column = column, .kind = CheckKind::NotBlank, .message = message};
}

RowRule ipv4(int column, int message) {
    return RowRule{.column = column, .kind = CheckKind::Ipv4, .message = message};
}

RowRule addressAndPort(int column, int message) {
    return RowRule{.column = column, .kind = CheckKind::AddressAndPort, .message = message};
}

RowRule knxAddress(int column, bool slashForm, bool allowZero, int message) {
    return RowRule{.column = column,
                   .kind = CheckKind::KnxAddress,
                   .slashForm = slashForm,
                   .allowZero = allowZero,
                   .message = message};
}

RowRule oid(int column, int firstMessage) {
    return RowRule{.column = column, .kind = CheckKind::Oid, .message = firstMessage};
}

RowRule byteList(int column, int count, int badByte, int tooMany, int tooFew) {
    // The count lands in min; byteListFailure compares it both ways, so it is an exact count.
    return RowRule{.column = column,
                   .kind = CheckKind::ByteList,
                   .min = count,
                   .message = badByte,
                   .tooManyMessage = tooMany,
                   .tooFewMessage = tooFew};
}

RowRule customRule(int column, std::function<std::optional<RuleFailure>(const RowView&)> check) {
    return RowRule{.column = column, .kind = CheckKind::Custom, .custom = std::move(check)};
}

RowCondition ticked(int column) {
    // Conditions capture column and text by value, so they stay valid after the arguments are
    // gone.
    return [column](const RowView& row) { return isTicked(row.cell(column)); };
}

RowCondition equals(int column, std::string text, Match match) {
    return [column, text = std::move(text), match](const RowView& row) {
        return matches(row.cell(column), text, match);
    };
}

RowCondition notEquals(int column, std::string text, Match match) {
    return [column, text = std::move(text), match](const RowView& row) {
        return !matches(row.cell(column), text, match);
    };
}

RowCondition integerAtLeast(int column, long long value) {
    return [column, value](const RowView& row) { return cellInteger(row.cell(column)) >= value; };
}

RowCondition allOf(std::vector<RowCondition> conditions) {
    return [conditions = std::move(conditions)](const RowView& row) {
        // An empty allOf always holds; an empty anyOf never does.
        return std::all_of(conditions.begin(), conditions.end(),
                           [&](const RowCondition& c) { return c(row); });
    };
}

RowCondition anyOf(std::vector<RowCondition> conditions) {
    return [conditions = std::move(conditions)](const RowView& row) {
        return std::any_of(conditions.begin(), conditions.end(),
                           [&](const RowCondition& c) { return c(row); });
    };
}

std::optional<RuleFailure> firstFailure(const std::vector<RowRule>& rules, const RowView& row) {
    for (const RowRule& rule : rules)
        if (auto failed = check(rule, row)) {
            // A failure naming no column takes the rule's column when positive, otherwise -1, the
            // row as a whole: customRule(0, …) failing without a column marks the row.
            if (failed->column < 0) failed->column = rule.column > 0 ? rule.column : -1;
            return failed;
        }
    return std::nullopt;
}

std::string composeMessage(const MessageStyle& style, int row, const RuleFailure& failure,
                           const TextSource& texts) {
    // The tail text is appended in both styles; the Pattern style ignores the prefix and the tail.
    const std::string following = failure.tailText >= 0 ? texts[failure.tailText] : std::string();
    if (style.kind == MessageStyle::Pattern)
        return formatRowMessage(texts[failure.message], row, failure.second) + following;
    // Prefix "Error row ", row 5, message "!! Port must be " and tail "65535" give "Error row 5!!
    // Port must be 65535".
    return texts[style.prefix] + std::to_string(row) + texts[failure.message] + failure.tail + following;
}

std::string formatRowMessage(std::string_view pattern, int first, std::optional<int> second) {
    std::string message(pattern);
    int numbers[] = {first, second.value_or(0)};
    std::size_t from = 0;
    for (int i = 0; i < (second ? 2 : 1); ++i) {
        // Each search starts after the number just inserted, so each number fills the next
        // placeholder; without a second only the first is filled. "Row %d repeats row %d" with 7
        // and 3 gives "Row 7 repeats row 3".
        std::size_t at = message.find("%d", from);
        if (at == std::string::npos) break;
        std::string number = std::to_string(numbers[i]);
        message.replace(at, 2, number);
        from = at + number.size();
    }
    return message;
}

long long cellInteger(std::string_view text, long long fallback) {
    std::int32_t narrow;
    // Tries a 32-bit plain decimal, then the platform parse, then up to 18 digits, each given the
    // text untrimmed.
    if (parsePlainDecimal(text, narrow)) return narrow;
    if (auto value = parseInt(text)) return *value;
    return wideDecimal(text).value_or(fallback);
}

bool isTicked(std::string_view cell) {
    return equalsIgnoringCase(trim(cell), "Y");
}

} // namespace corvane
