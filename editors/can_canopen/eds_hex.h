#pragma once
// Numbers as an EDS writes them: upper-case hexadecimal with leading zeros to a width (more digits where
// the value needs them), and plain decimal.
#include <cstdint>
#include <cstdio>
#include <string>

namespace corvane {

inline std::string edsHex(std::uint32_t value, int digits) {
    char text[16];
    std::snprintf(text, sizeof text, "%0*X", digits, static_cast<unsigned>(value));
    return text;
}

inline std::string edsDec(std::int64_t value) {
    return std::to_string(value);
}

} // namespace corvane
