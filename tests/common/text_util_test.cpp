#include "common/text_util.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

struct IntCase {
    const char* text;
    std::optional<std::int32_t> expected;
};

class ParseIntTest : public ::testing::TestWithParam<IntCase> {};

TEST_P(ParseIntTest, ReadsAsThePlatformDid) {
    EXPECT_EQ(parseInt(GetParam().text), GetParam().expected) << '"' << GetParam().text << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParseIntTest,
    ::testing::Values(IntCase{"0", 0}, IntCase{"255", 255}, IntCase{"-1", -1}, IntCase{"+7", 7},
                      IntCase{"  12", 12},          // leading blanks are allowed
                      IntCase{"12 ", std::nullopt}, // trailing ones are not
                      IntCase{"1a", std::nullopt}, IntCase{"", std::nullopt}, IntCase{" ", std::nullopt},
                      IntCase{"-", std::nullopt}, IntCase{"1.5", std::nullopt}, IntCase{"\t1", std::nullopt},
                      IntCase{"2147483647", 2147483647}, IntCase{"2147483648", std::nullopt},
                      IntCase{"-2147483648", INT32_MIN}, IntCase{"-2147483649", std::nullopt},
                      IntCase{"99999999999999999999", std::nullopt}, IntCase{"$FF", 255}, IntCase{"0x10", 16},
                      IntCase{"0X1f", 31}, IntCase{"x1F", 31}, IntCase{"-$10", -16}, IntCase{"$FFFFFFFF", -1},
                      IntCase{"$100000000", std::nullopt}, IntCase{"$", std::nullopt},
                      IntCase{"0x", std::nullopt}, IntCase{"$G1", std::nullopt}, IntCase{"007", 7}));

TEST(TextUtil, TrimRemovesBlanksAndControlCharacters) {
    EXPECT_EQ(trim(" \t\r\n a b \x01"), "a b");
    EXPECT_EQ(trim("   "), "");
    EXPECT_EQ(trim("\xC2\xB6"), "\xC2\xB6"); // UTF-8 bytes are never trimmed
}

TEST(TextUtil, BeforeAndAfterSplitAtTheFirstSeparator) {
    EXPECT_EQ(before("a.b.c", "."), "a");
    EXPECT_EQ(after("a.b.c", "."), "b.c");
    EXPECT_EQ(before("abc", "."), "abc");
    EXPECT_EQ(after("abc", "."), "");
}

// A catalogue text's "%s" take the values in order; a value holding "%s" is never filled itself.
TEST(TextUtil, FillPlaceholdersInOrder) {
    EXPECT_EQ(fillPlaceholders("Row %s: %s", {"3", "Type"}), "Row 3: Type");
    EXPECT_EQ(fillPlaceholders("Row %s: %s", {"3"}), "Row 3: %s");  // a place beyond the values stays
    EXPECT_EQ(fillPlaceholders("Row %s", {"3", "spare"}), "Row 3"); // a value beyond the places is left out
    EXPECT_EQ(fillPlaceholders("%s and %s", {"50%s", "x"}), "50%s and x"); // a value is never read as a place
    EXPECT_EQ(fillPlaceholders("no place", {"x"}), "no place");
}

} // namespace
} // namespace corvane
