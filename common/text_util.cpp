/*
 * Text helpers over string_view: trim drops blank and control bytes at both ends, parseInt reads
 * the platform's integer forms once the inline plain-decimal path declines, and the rest fold
 * ASCII case, split at a separator or fill "%s" places. Views from trim, before and after point
 * into the caller's text, which must outlive them.
 */
#include "common/text_util.h"

#include <algorithm>
#include <cctype>

namespace corvane {

namespace {
bool isBlankOrControl(char c) {
    // The unsigned cast keeps bytes of 0x80 and above, such as UTF-8 sequences, from reading as
    // negative values and so as blanks.
    return static_cast<unsigned char>(c) <= 0x20;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
} // namespace

std::string_view trim(std::string_view text) {
    while (!text.empty() && isBlankOrControl(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlankOrControl(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string trimmed(std::string_view text) {
    return std::string(trim(text));
}

std::optional<std::int32_t> parseInt(std::string_view text) {
    // Plain digits, up to nine of them, are read inline; anything else, such as "-5" or "$1F",
    // takes the general path below.
    if (std::int32_t value; parsePlainDecimal(text, value)) return value;
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    bool hex = false;
    if (!text.empty() && text.front() == '$') {
        hex = true;
        text.remove_prefix(1);
    } else if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        hex = true;
        text.remove_prefix(2);
    } else if (!text.empty() && (text.front() == 'x' || text.front() == 'X')) {
        hex = true;
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;

    std::uint64_t value = 0;
    if (hex) {
        // Leading zeros do not count towards the 8-digit limit.
        while (text.size() > 1 && text.front() == '0')
            text.remove_prefix(1);
        // With its zeros stripped, "$000000FF" passes the 8-digit limit as "FF"; nine significant
        // digits cannot fit 32 bits.
        if (text.size() > 8) return std::nullopt;
        for (char c : text) {
            int digit = hexDigit(c);
            if (digit < 0) return std::nullopt;
            value = value * 16 + static_cast<unsigned>(digit);
        }
        auto bits = static_cast<std::uint32_t>(value);
        // Negation wraps in 32 bits: "-$1" gives 0xFFFFFFFF, read back as -1, and "$FFFFFFFF" also
        // gives -1.
        if (negative) bits = 0u - bits;
        return static_cast<std::int32_t>(bits);
    }
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<unsigned>(c - '0');
        // The check runs on each digit, so a long digit string stops before the 64-bit value can
        // overflow; 2147483648 is let through for the negative minimum.
        if (value > 2147483648ull) return std::nullopt;
    }
    if (negative) return static_cast<std::int32_t>(-static_cast<std::int64_t>(value));
    // The positive limit is one less: "2147483648" without a sign is no integer.
    if (value > 2147483647ull) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::string toUpperAscii(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return result;
}

// Folded inline: std::toupper is a library call for each character, and follows the user's locale.
bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return upper(x) == upper(y); });
}

std::string_view before(std::string_view text, std::string_view separator) {
    auto pos = text.find(separator);
    return pos == std::string_view::npos ? text : text.substr(0, pos);
}

std::string_view after(std::string_view text, std::string_view separator) {
    auto pos = text.find(separator);
    return pos == std::string_view::npos ? std::string_view{} : text.substr(pos + separator.size());
}

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string fillPlaceholders(std::string text, std::initializer_list<std::string> values) {
    std::size_t from = 0;
    for (const std::string& value : values) {
        const std::size_t at = text.find("%s", from);
        if (at == std::string::npos) break;
        text.replace(at, 2, value);
        // Resuming after the inserted value keeps a "%s" inside it from being filled: "%s of %s"
        // with "a%s" and "b" gives "a%s of b".
        from = at + value.size();
    }
    return text;
}

} // namespace corvane
