#include "common/utf8.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace corvane {

namespace {

struct ByteRange {
    unsigned char low, high;
};

constexpr ByteRange kContinuation{0x80, 0xBF};

// How many of the eight bytes from `at` are ASCII before the first that is not (8 when all are): the
// texts checked are nearly all ASCII, so they are taken a word at a time (the language file read at
// every start among them).
std::size_t asciiBytesInWord(std::string_view text, std::size_t at) {
    if constexpr (std::endian::native == std::endian::little) {
        std::uint64_t word = 0;
        std::memcpy(&word, text.data() + at, sizeof word);
        const std::uint64_t high = word & 0x8080808080808080u;
        return high == 0 ? 8 : static_cast<std::size_t>(std::countr_zero(high)) / 8;
    } else {
        std::size_t ascii = 0;
        while (ascii < 8 && static_cast<unsigned char>(text[at + ascii]) < 0x80)
            ++ascii;
        return ascii;
    }
}

// The number of bytes a sequence starting with `lead` takes, and the range its second byte must lie in (which
// excludes overlong forms, surrogates and code points past U+10FFFF); 0 for a byte no sequence starts with.
std::size_t sequenceLength(unsigned char lead, ByteRange& second) {
    second = kContinuation;
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead == 0xE0) return second = {0xA0, 0xBF}, 3;
    if (lead == 0xED) return second = {0x80, 0x9F}, 3;
    if (lead >= 0xE1 && lead <= 0xEF) return 3;
    if (lead == 0xF0) return second = {0x90, 0xBF}, 4;
    if (lead == 0xF4) return second = {0x80, 0x8F}, 4;
    if (lead >= 0xF1 && lead <= 0xF3) return 4;
    return 0;
}

} // namespace

Utf8Step utf8StepAt(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    ByteRange second{};
    const std::size_t length = sequenceLength(byte(at), second);
    if (length == 0) return {false, 0, 1};
    if (length == 1) return {true, byte(at), 1};
    char32_t codePoint = byte(at) & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const ByteRange range = i == 1 ? second : kContinuation;
        if (at + i >= text.size() || byte(at + i) < range.low || byte(at + i) > range.high)
            return {false, 0, i};
        codePoint = codePoint << 6 | (byte(at + i) & 0x3F);
    }
    return {true, codePoint, length};
}

std::size_t firstInvalidUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        if (at + 8 <= text.size()) {
            const std::size_t ascii = asciiBytesInWord(text, at);
            at += ascii;
            if (ascii == 8) continue;
        } else if (static_cast<unsigned char>(text[at]) < 0x80) {
            ++at;
            continue;
        }
        const Utf8Step step = utf8StepAt(text, at);
        if (!step.valid) return at;
        at += step.length;
    }
    return std::string_view::npos;
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace corvane
