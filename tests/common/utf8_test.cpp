/*
 * Tests firstInvalidUtf8, which returns the offset of the first invalid byte or npos. Bad bytes
 * and valid sequences are placed at every offset of a 21-byte ASCII string, and sequences cut off
 * by the end are also tried.
 */
#include "common/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace corvane {
namespace {

// ASCII is checked a word at a time: whatever its place against the words, a fault is found where it is.
std::string asciiAround(std::string_view inserted, std::size_t at, std::size_t length = 21) {
    std::string text(length, 'a');
    // replace swaps out as many bytes as it inserts. When the insert runs past the end the string
    // grows, and the substr call cuts it back to length.
    text.replace(at, inserted.size(), inserted);
    return text.substr(0, length);
}

TEST(FirstInvalidUtf8, FindsAFaultAtEveryPlace) {
    // Offsets 0 to 20 put the bad byte at every place in the text.
    for (std::size_t at = 0; at < 21; ++at) {
        EXPECT_EQ(firstInvalidUtf8(asciiAround("\xFF", at)), at) << "0xFF at " << at;
        EXPECT_EQ(firstInvalidUtf8(asciiAround("\x80", at)), at) << "a lone continuation byte at " << at;
    }
}

TEST(FirstInvalidUtf8, AcceptsSequencesAcrossWords) {
    for (const std::string_view sequence : {"\xC3\xA8", "\xE2\x82\xAC", "\xF0\x9F\x98\x80"})
        for (std::size_t at = 0; at + sequence.size() <= 21; ++at)
            EXPECT_EQ(firstInvalidUtf8(asciiAround(sequence, at)), std::string_view::npos)
                << sequence.size() << " bytes at " << at;
}

TEST(FirstInvalidUtf8, FindsASequenceCutByTheEnd) {
    for (const std::string_view cut : {"\xC3", "\xE2\x82", "\xF0\x9F\x98"}) {
        // Seventeen bytes of ASCII, then a sequence missing its last byte. The fault is reported
        // at 17, where the sequence starts, not at the end.
        const std::string text = std::string(17, 'a') + std::string(cut);
        EXPECT_EQ(firstInvalidUtf8(text), 17u) << cut.size() << " bytes of a sequence";
    }
    EXPECT_EQ(firstInvalidUtf8(""), std::string_view::npos);
    // Both the empty text and 16 bytes of ASCII are valid.
    EXPECT_EQ(firstInvalidUtf8(std::string(16, 'a')), std::string_view::npos);
}

} // namespace
} // namespace corvane
