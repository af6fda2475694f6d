/*
 * Builds a JSON string literal byte by byte: ASCII is copied or escaped, and any byte from 0x80 up
 * goes to utf8StepAt, which decides whether its whole multibyte sequence is copied or replaced.
 */
#include "common/json_text.h"

#include "common/utf8.h"

#include <cstdio>

namespace corvane {

std::string jsonString(std::string_view text) {
    std::string json = "\"";
    json.reserve(text.size() + 2);
    for (std::size_t at = 0; at < text.size();) {
        const unsigned char byte = static_cast<unsigned char>(text[at]);
        if (byte >= 0x80) {
            const Utf8Step step = utf8StepAt(text, at);
            if (step.valid)
                json.append(text.substr(at, step.length));
            else
                json += "\\ufffd";
            // Valid or not, the step's length is skipped, so an ill-formed sequence becomes one
            // U+FFFD.
            at += step.length;
            continue;
        }
        if (byte == '"' || byte == '\\') {
            json += '\\';
            json += static_cast<char>(byte);
        } else if (byte == '\n') {
            json += "\\n";
        } else if (byte == '\t') {
            json += "\\t";
        } else if (byte == '\r') {
            json += "\\r";
        } else if (byte < 0x20 || byte == 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            json += escaped;
        } else {
            json += static_cast<char>(byte);
        }
        ++at;
    }
    return json + '"';
}

} // namespace corvane
