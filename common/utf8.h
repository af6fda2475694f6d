#pragma once
// Stepping through UTF-8 text held in bytes, strictly: no overlong forms, no surrogates, nothing past
// U+10FFFF.
#include <cstddef>
#include <string>
#include <string_view>

namespace corvane {

// What the bytes at one position of a text hold.
struct Utf8Step {
    bool valid = false;
    char32_t codePoint = 0; // when valid
    std::size_t length = 1; // bytes taken; when not valid, the longest start of a sequence that was
                            // well-formed (at least one byte), which a reader replaces with one U+FFFD
};

// The character starting at `at` (< text.size()).
Utf8Step utf8StepAt(std::string_view text, std::size_t at);

// The offset of the first byte that does not belong to well-formed UTF-8, or npos.
std::size_t firstInvalidUtf8(std::string_view text);

void appendUtf8(std::string& out, char32_t codePoint);

} // namespace corvane
