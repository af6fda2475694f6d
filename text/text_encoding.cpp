/*
 * Turns the raw bytes of a text file into UTF-8 text. decodeTextFile chooses the decoding: a
 * byte-order mark selects UTF-8, with malformed sequences replaced by U+FFFD, or UTF-16 in either
 * byte order. Unmarked bytes that are already well-formed UTF-8 pass through unchanged, and
 * anything else is read as Windows-1252. decodeUnmarkedUtf16 is a separate guesser for UTF-16
 * without a mark, and it returns nothing when the pattern of zero bytes is unclear.
 */
#include "text/text_encoding.h"

#include "common/utf8.h"

#include <cstdint>

namespace corvane {

namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

// Windows-1252 bytes 0x80-0x9F; the five undefined ones map to the C1 controls as Windows does.
constexpr char16_t kHighControls[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                        0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Reads pairs of bytes as UTF-16 code units, so a trailing odd byte is dropped. A high surrogate
// followed by a low one gives a code point above 0xFFFF: 0xD83D then 0xDE00 gives 0x10000 + (0x3D
// << 10) + 0x200 = 0x1F600.
std::string utf16ToUtf8(std::string_view bytes, bool bigEndian) {
    std::string out;
    out.reserve(bytes.size());
    auto unit = [&](size_t i) -> char16_t {
        auto a = static_cast<unsigned char>(bytes[i]);
        auto b = static_cast<unsigned char>(bytes[i + 1]);
        return bigEndian ? static_cast<char16_t>(a << 8 | b) : static_cast<char16_t>(b << 8 | a);
    };
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        char32_t c = unit(i);
        if (c >= 0xD800 && c < 0xDC00 && i + 3 < bytes.size()) {
            char32_t low = unit(i + 2);
            if (low >= 0xDC00 && low < 0xE000) {
                c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                i += 2;
            } else {
                // The low unit is not consumed here, so the next pass decodes it as its own unit.
                c = kReplacementCharacter;
            }
        } else if (c >= 0xD800 && c < 0xE000) {
            c = kReplacementCharacter;
        }
        appendUtf8(out, c);
    }
    return out;
}

} // namespace

std::string windows1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    for (char ch : bytes) {
        auto b = static_cast<unsigned char>(ch);
        // Bytes from 0xA0 up equal their code points, so only 0x80-0x9F need the table.
        if (b < 0x80)
            out += ch;
        else if (b < 0xA0)
            appendUtf8(out, kHighControls[b - 0x80]);
        else
            appendUtf8(out, b);
    }
    return out;
}

std::string utf8WithReplacements(std::string_view bytes) {
    // The valid prefix is copied in one piece, and the loop steps one character at a time only
    // from the first bad byte. Each invalid step adds one U+FFFD and skips the length utf8StepAt
    // reports.
    std::size_t bad = firstInvalidUtf8(bytes);
    if (bad == std::string_view::npos) return std::string(bytes);
    std::string out(bytes.substr(0, bad));
    out.reserve(bytes.size() + bytes.size() / 8);
    for (std::size_t at = bad; at < bytes.size();) {
        const Utf8Step step = utf8StepAt(bytes, at);
        if (step.valid)
            out.append(bytes.substr(at, step.length));
        else
            appendUtf8(out, kReplacementCharacter);
        at += step.length;
    }
    return out;
}

std::optional<std::string> decodeUnmarkedUtf16(std::string_view bytes) {
    if (bytes.empty() || bytes.size() % 2 != 0) return std::nullopt;
    std::size_t zeroSecond = 0, zeroFirst = 0;
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        const bool first = bytes[i] == '\0', second = bytes[i + 1] == '\0';
        if (first && second) return std::nullopt; // U+0000: UTF-32, or no text at all
        zeroFirst += first ? 1 : 0;
        zeroSecond += second ? 1 : 0;
    }
    const std::size_t units = bytes.size() / 2;
    // Most characters Latin, and the zeros on one side (a character of another script may have either).
    if (zeroSecond * 2 > units && zeroFirst * 10 < zeroSecond) return utf16ToUtf8(bytes, false);
    if (zeroFirst * 2 > units && zeroSecond * 10 < zeroFirst) return utf16ToUtf8(bytes, true);
    return std::nullopt;
}

std::string decodeTextFile(std::string_view bytes) {
    // A mark decides the encoding outright and is stripped before decoding.
    if (bytes.starts_with("\xEF\xBB\xBF")) return utf8WithReplacements(bytes.substr(3));
    if (bytes.starts_with("\xFF\xFE")) return utf16ToUtf8(bytes.substr(2), false);
    if (bytes.starts_with("\xFE\xFF")) return utf16ToUtf8(bytes.substr(2), true);
    // Without a mark: UTF-8 when the bytes are well-formed UTF-8 (Windows-1252 text with accented letters
    // almost never is), otherwise the 8-bit code page. Plain ASCII reads the same either way.
    if (firstInvalidUtf8(bytes) == std::string_view::npos) return std::string(bytes);
    return windows1252ToUtf8(bytes);
}

} // namespace corvane
