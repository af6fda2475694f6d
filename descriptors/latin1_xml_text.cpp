/*
 * Converts program text from UTF-8 into the value of a double-quoted XML attribute in an
 * ISO-8859-1 document. The exported function decodes one character at a time with nextCharacter,
 * drops characters XML 1.0 forbids, turns markup, tab and line breaks into references, writes code
 * points up to U+00FF as their own byte and writes anything higher as a decimal reference. Every
 * bad byte becomes U+FFFD, so it comes out as "&#65533;".
 */
#include "descriptors/latin1_xml_text.h"

#include <cstddef>

namespace corvane {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The character at `at`, advancing `at` past it; a malformed, overlong or surrogate sequence yields
// U+FFFD and advances one byte.
char32_t nextCharacter(std::string_view text, std::size_t& at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    // ASCII is its own code point and needs no continuation bytes.
    if (lead < 0x80) {
        ++at;
        return lead;
    }
    std::size_t length = 0;
    char32_t c = 0;
    char32_t least = 0;
    if ((lead & 0xE0) == 0xC0)
        length = 2, c = lead & 0x1F, least = 0x80;
    else if ((lead & 0xF0) == 0xE0)
        length = 3, c = lead & 0x0F, least = 0x800;
    else if ((lead & 0xF8) == 0xF0)
        length = 4, c = lead & 0x07, least = 0x10000;
    // A stray continuation byte (0x80–0xBF), a lead byte of 0xF8 or more, or a sequence cut short
    // by the end of the text leaves length 0 or runs past the end. Only one byte is consumed, so
    // each remaining byte is decoded again on its own.
    if (length == 0 || at + length > text.size()) {
        ++at;
        return kReplacement;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) {
            ++at;
            return kReplacement;
        }
        c = c << 6 | (byte(at + i) & 0x3F);
    }
    // Overlong forms are rejected here: C0 80 decodes to 0, which is below the 0x80 a two-byte
    // form needs. Surrogates are rejected too: ED A0 80 gives 0xD800. A valid C3 A9 gives 0x03 <<
    // 6 | 0x29 = 0xE9.
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c < 0xE000)) {
        ++at;
        return kReplacement;
    }
    at += length;
    return c;
}

// The characters XML 1.0 allows in a document.
bool allowedInXml(char32_t c) {
    // Below U+0020 only tab, LF and CR may appear. Surrogates never reach here because
    // nextCharacter has already replaced them.
    if (c < 0x20) return c == 0x09 || c == 0x0A || c == 0x0D;
    return c != 0xFFFE && c != 0xFFFF;
}

} // namespace

std::string latin1AttributeValue(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        const char32_t c = nextCharacter(utf8, at);
        // A forbidden character is dropped without leaving a trace. A U+FFFD from a bad byte is
        // allowed and is kept.
        if (!allowedInXml(c)) continue;
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        // In an attribute a parser would normalise literal tab, LF and CR to spaces. Writing them
        // as references keeps them.
        case '\t':
            out += "&#9;";
            break;
        case '\n':
            out += "&#10;";
            break;
        case '\r':
            out += "&#13;";
            break;
        default:
            // In ISO-8859-1 the byte equals the code point, so U+00E9 is the single byte 0xE9.
            // U+20AC becomes "&#8364;". The apostrophe is not escaped because the value sits in
            // double quotes.
            if (c <= 0xFF)
                out += static_cast<char>(c);
            else
                out += "&#" + std::to_string(static_cast<unsigned long>(c)) + ";";
        }
    }
    return out;
}

} // namespace corvane
