#pragma once
// Texts as JSON strings, for the command line's machine-readable reports.
#include <string>
#include <string_view>

namespace corvane {

// `text` quoted as a JSON string: quotes, backslashes and control characters escaped, a byte that is not
// well-formed UTF-8 replaced by U+FFFD, so any cell of any file gives valid JSON.
std::string jsonString(std::string_view text);

} // namespace corvane
