#include "text/text_encoding.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(TextEncoding, Windows1252MapsItsHighBytes) {
    EXPECT_EQ(windows1252ToUtf8("\xB6"), "\xC2\xB6");
    EXPECT_EQ(windows1252ToUtf8("\x80"), "\xE2\x82\xAC"); // euro sign
    EXPECT_EQ(windows1252ToUtf8("\xE0"), "\xC3\xA0");
    EXPECT_EQ(windows1252ToUtf8("plain"), "plain");
}

TEST(TextEncoding, Utf16SurrogatePairsAndBrokenUnits) {
    EXPECT_EQ(decodeTextFile(std::string("\xFF\xFE\x3D\xD8\x00\xDE", 6)), "\xF0\x9F\x98\x80");
    EXPECT_EQ(decodeTextFile(std::string("\xFF\xFE\x3D\xD8", 4)), "\xEF\xBF\xBD"); // lone high surrogate
    EXPECT_EQ(decodeTextFile(std::string("\xFF\xFE"
                                         "A",
                                         3)),
              ""); // odd trailing byte
}

TEST(TextEncoding, Utf8MarkIsDropped) {
    EXPECT_EQ(decodeTextFile("\xEF\xBB\xBFSTR1 = x"), "STR1 = x");
}

// Without a mark, well-formed UTF-8 is taken as UTF-8 (an editor's default) and anything else as
// Windows-1252; after a UTF-8 mark, what is not well-formed becomes U+FFFD, never raw bytes.
TEST(TextEncoding, EachFileIsReadInTheEncodingItsBytesShow) {
    const struct {
        std::string_view bytes, utf8;
    } cases[] = {
        {"STR1 = \xC3\xA8 \xC2\xB6", "STR1 = \xC3\xA8 \xC2\xB6"},             // UTF-8, no mark
        {"STR1 = \xE8 \xB6", "STR1 = \xC3\xA8 \xC2\xB6"},                     // Windows-1252
        {"STR1 = \xC3\xA8 and \xE8", "STR1 = \xC3\x83\xC2\xA8 and \xC3\xA8"}, // one stray byte: all 1252
        {"plain ASCII", "plain ASCII"},
        {"\xEF\xBB\xBF\xC3\xA8\xE8x", "\xC3\xA8\xEF\xBF\xBDx"}, // stray byte after a mark
        {"\xEF\xBB\xBF\xE2\x82x", "\xEF\xBF\xBDx"},             // cut-short sequence: one U+FFFD
        {"\xEF\xBB\xBF\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"}, // an encoded surrogate
        {"\xEF\xBB\xBF\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},                 // overlong
    };
    for (const auto& c : cases)
        EXPECT_EQ(decodeTextFile(c.bytes), c.utf8) << c.bytes;
}

} // namespace
} // namespace corvane
