/*
 * Checks text for what XML 1.0 cannot hold: findXmlTextFault steps through it, taking printable
 * ASCII a byte at a time and everything else through utf8StepAt and allowedInXml, and reports only
 * the first fault; unwritableTextMessage words it and requireXmlText throws it.
 */
#include "common/xml_text.h"

#include "common/utf8.h"

#include <cstdio>

namespace corvane {

namespace {

bool allowedInXml(char32_t c) {
    // Below 0x20 only tab, line feed and carriage return pass, so NUL is refused too.
    if (c < 0x20) return c == '\t' || c == '\n' || c == '\r';
    return c != 0xFFFE && c != 0xFFFF;
}

std::string codePointName(char32_t c) {
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c));
    return text;
}

} // namespace

std::optional<XmlTextFault> findXmlTextFault(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte >= 0x20 && byte < 0x80) { // the common case, without the general step
            ++at;
            continue;
        }
        const Utf8Step step = utf8StepAt(text, at);
        if (!step.valid) return XmlTextFault{at, "bytes that are not UTF-8"};
        if (!allowedInXml(step.codePoint)) {
            const bool control = step.codePoint < 0x20;
            return XmlTextFault{at, (control ? "the control character " : "the character ") +
                                        codePointName(step.codePoint)};
        }
        at += step.length;
    }
    return std::nullopt;
}

std::string unwritableTextMessage(std::string_view place, const XmlTextFault& fault) {
    // Offsets count from 0 and the bytes in the message from 1: a fault at offset 3 reads "byte
    // 4".
    return std::string(place) + " holds " + fault.what + " (byte " + std::to_string(fault.offset + 1) +
           "), which an XML file cannot hold";
}

void requireXmlText(std::string_view text, std::string_view place) {
    if (auto fault = findXmlTextFault(text)) throw XmlTextError(unwritableTextMessage(place, *fault));
}

} // namespace corvane
