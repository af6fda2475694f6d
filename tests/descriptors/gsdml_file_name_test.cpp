// The GSDML file's name: the fixed parts, the user's part with its underscore, the date, and the user
// parts no file name may hold.
#include "descriptors/gsdml_file_name.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

using namespace std::chrono;

// A fixed date part keeps the composed names independent of the day they are run.
constexpr std::string_view kDatePart = "-20240131.xml";

// A blank user part gives no underscore; otherwise one underscore joins it. A single leading
// underscore is taken as that joiner, but a second is kept. Blanks inside or around the part are
// kept, and UTF-8 bytes pass unchanged.
TEST(GsdmlFileName, ComposedAroundTheUserPart) {
    const struct {
        std::string user, name;
    } cases[] = {
        {"", "GSDML-V2.31-Telvor-QD51330-20240131.xml"},
        {"  \t ", "GSDML-V2.31-Telvor-QD51330-20240131.xml"},
        {"Plant", "GSDML-V2.31-Telvor-QD51330_Plant-20240131.xml"},
        {"_Plant", "GSDML-V2.31-Telvor-QD51330_Plant-20240131.xml"},
        {"__Plant", "GSDML-V2.31-Telvor-QD51330__Plant-20240131.xml"},
        {" Plant ", "GSDML-V2.31-Telvor-QD51330_ Plant -20240131.xml"}, // untrimmed
        {" _Plant", "GSDML-V2.31-Telvor-QD51330_ _Plant-20240131.xml"},
        {"Halle S\xC3\xBC"
         "d.v2",
         "GSDML-V2.31-Telvor-QD51330_Halle S\xC3\xBC"
         "d.v2-20240131.xml"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(composeGsdmlFileName(c.user, kDatePart), c.name) << c.user;
}

TEST(GsdmlFileName, AUserPartNoFileNameMayHoldIsRefused) {
    // Path separators, a drive colon, the characters Windows forbids in file names and control
    // characters are each refused. Composition then gives nullopt instead of a name.
    const std::string refused[] = {"a/b",
                                   "a\\b",
                                   "..\\..\\x",
                                   "C:",
                                   "a*",
                                   "a?",
                                   "a\"b",
                                   "a<b",
                                   "a>b",
                                   "a|b",
                                   "a\tb",
                                   "a\nb",
                                   "a\x01",
                                   "a\x7F",
                                   "a\xC2\x85"
                                   "b"};
    for (const std::string& user : refused) {
        EXPECT_TRUE(userPartRefused(user)) << user;
        EXPECT_EQ(composeGsdmlFileName(user, kDatePart), std::nullopt) << user;
    }
    // Dots, spaces, hyphens, underscores and letters beyond ASCII stay allowed.
    for (const std::string user : {"a.b", "a b", "a-b_c", "\xC3\xA9t\xC3\xA9",
                                   "a\xC2\xA0"
                                   "b"})
        EXPECT_FALSE(userPartRefused(user)) << user;
}

TEST(GsdmlFileName, DatePartAsEightDigits) {
    // Month and day are padded to two digits: 5 December 2031 gives 20311205.
    EXPECT_EQ(gsdmlDatePart(2024y / 1 / 31), "-20240131.xml");
    EXPECT_EQ(gsdmlDatePart(2031y / 12 / 5), "-20311205.xml");
    const year_month_day today = localDateToday();
    EXPECT_TRUE(today.ok());
    // The eight digits after the leading hyphen parse back to the day they were made from.
    EXPECT_EQ(parseCompactDate(gsdmlDatePart(today).substr(1, 8)), today);
}

TEST(GsdmlFileName, CompactDatesParsedOnlyWhenReal) {
    // Only eight digits naming a real date parse: 29 February passes in 2024 but not in 2023.
    // Month 13, day 0, seven or nine digits, separators, a sign and the empty string all give
    // nullopt.
    EXPECT_EQ(parseCompactDate("20240229"), 2024y / 2 / 29);
    EXPECT_EQ(parseCompactDate("19991231"), 1999y / 12 / 31);
    for (const char* text :
         {"20230229", "20241301", "20240100", "2024013", "202401311", "2024-1-31", "+2024013", ""})
        EXPECT_EQ(parseCompactDate(text), std::nullopt) << text;
}

} // namespace
} // namespace corvane
