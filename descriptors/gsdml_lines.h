#pragma once
// The lines of the gateway's PROFINET device description (GSDML), as its engineering tools expect them.
#include <array>
#include <string_view>

namespace corvane {

// One line: its leading white space, kept as it is (tabs and blanks), and its text. The text may hold the
// fields {VendorId}, {DeviceId}, {StationName}, {InputLength} and {OutputLength}, filled in when written.
struct GsdmlLine {
    std::string_view indent;
    std::string_view text;
};

inline constexpr std::size_t kGsdmlLineCount = 167;
extern const std::array<GsdmlLine, kGsdmlLineCount> kGsdmlLines;

} // namespace corvane
