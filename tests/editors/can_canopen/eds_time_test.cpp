// The date and time texts of the EDS and the time text `corvane-cli eds --time` takes.
#include "editors/can_canopen/eds_time.h"

#include <gtest/gtest.h>

namespace corvane::testing {
namespace {

// Checks EdsTimeText, which writes a twelve-hour clock with AM or PM, keeping hour 0 as 00 and
// noon as 12PM. Checks EdsDateText, which writes month, day and the unpadded year, and
// ParseEdsTime, which accepts only YYYY-MM-DDTHH:MM on real calendar dates. EdsTimeNow is checked
// only for plausible ranges.
TEST(EdsTime, TwelveHourClockWithNoonAsTwelvePm) {
    struct Case {
        int hour, minute;
        const char* text;
    };
    const Case cases[] = {{0, 0, "00:00AM"},   {0, 15, "00:15AM"}, {9, 7, "09:07AM"},
                          {11, 59, "11:59AM"}, {12, 0, "12:00PM"}, {12, 30, "12:30PM"},
                          {12, 59, "12:59PM"}, {13, 5, "01:05PM"}, {23, 59, "11:59PM"}};
    for (const Case& c : cases)
        EXPECT_EQ(EdsTimeText({2025, 1, 1, c.hour, c.minute}), c.text) << c.hour << ":" << c.minute;
}

TEST(EdsTime, DateIsMonthDayAndFullYear) {
    EXPECT_EQ(EdsDateText({2025, 7, 3, 0, 0}), "07-03-2025");
    EXPECT_EQ(EdsDateText({2025, 12, 9, 13, 5}), "12-09-2025");
    // The year is not padded: 999 stays three digits.
    EXPECT_EQ(EdsDateText({999, 1, 31, 0, 0}), "01-31-999");
}

TEST(EdsTime, ParsesOnlyRealDatesAndTimes) {
    const auto parsed = ParseEdsTime("2025-12-09T13:05");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(EdsTimeText(*parsed), "01:05PM");
    EXPECT_EQ(EdsDateText(*parsed), "12-09-2025");
    // 2024 is a leap year. The same day in 2025 is among the rejected texts below.
    EXPECT_TRUE(ParseEdsTime("2024-02-29T00:00"));
    for (const char* bad :
         {"", "2025-12-09", "2025-12-09 13:05", "2025-13-01T00:00", "2025-02-29T00:00", "2025-04-31T10:00",
          "2025-12-09T24:00", "2025-12-09T12:60", "2025-1-09T12:00", "+025-12-09T12:00", "2025-12-09T13:05 "})
        EXPECT_FALSE(ParseEdsTime(bad)) << bad;
}

TEST(EdsTime, NowIsAValidLocalTime) {
    const EdsTime now = EdsTimeNow();
    EXPECT_GE(now.year, 2024);
    EXPECT_TRUE(now.month >= 1 && now.month <= 12 && now.day >= 1 && now.day <= 31);
    EXPECT_TRUE(now.hour >= 0 && now.hour <= 23 && now.minute >= 0 && now.minute <= 59);
}

} // namespace
} // namespace corvane::testing
