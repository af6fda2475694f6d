/*
 * Escapes configuration text for the report's HTML, SVG and CSS. markupEscaped turns the five
 * markup characters into references and disallowed control bytes into U+FFFD. cssString quotes the
 * text and writes every byte outside letters, digits, blanks and non-ASCII as a hex escape.
 */
#include "app/report_markup.h"

#include <cstdio>

namespace corvane {

namespace {

bool isUnwritableControl(unsigned char byte) {
    // DEL counts as a control byte along with those below 0x20.
    return (byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r') || byte == 0x7F;
}

} // namespace

std::string markupEscaped(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        case '\'':
            escaped += "&#39;";
            break;
        default:
            if (isUnwritableControl(static_cast<unsigned char>(c)))
                escaped += "\xEF\xBF\xBD";
            else
                escaped += c;
        }
    }
    return escaped;
}

std::string cssString(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == ' ' || byte >= 0x80;
        if (plain) {
            quoted += c;
            continue;
        }
        char escape[8];
        // The trailing blank ends the escape so that a following hex digit is not read into it:
        // '"' becomes "\22 ". The longest escape, "\FFFD " plus the null, fits in 8 bytes.
        std::snprintf(escape, sizeof escape, "\\%X ",
                      static_cast<unsigned>(isUnwritableControl(byte) ? 0xFFFDu : byte));
        quoted += escape;
    }
    return quoted + "\"";
}

} // namespace corvane
