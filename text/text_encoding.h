#pragma once
// Decoding of text files to the UTF-8 used inside the program.
#include <optional>
#include <string>
#include <string_view>

namespace corvane {

// The bytes of a text file from outside the program (a language file, an EDE file) as UTF-8.
// A UTF-8, UTF-16 LE or UTF-16 BE byte-order mark selects that encoding (the mark is dropped; what is not
// well-formed after it becomes U+FFFD). A file without one is read as UTF-8 when its bytes are well-formed
// UTF-8 holding at least one non-ASCII character, and as Windows-1252, the 8-bit code page of Western
// Windows systems, otherwise.
std::string decodeTextFile(std::string_view bytes);

// UTF-16 without a byte-order mark, as some programs write it, as UTF-8: text in which every character's
// other byte is zero (the high byte of a Latin character), little-endian when the zeros come second. Nothing
// when the bytes do not read so (an 8-bit text, UTF-32, a binary file).
std::optional<std::string> decodeUnmarkedUtf16(std::string_view bytes);

// Well-formed UTF-8 as it is; each ill-formed part becomes U+FFFD.
std::string utf8WithReplacements(std::string_view bytes);

std::string windows1252ToUtf8(std::string_view bytes);

} // namespace corvane
