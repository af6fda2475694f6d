// The date the deployment record and the report give a moment: local time with the zone's offset then,
// across summer time and for zones west of UTC and off the hour.
#include "common/local_time.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

namespace corvane {
namespace {

#ifndef _WIN32
// Sets TZ for one test and restores it after.
class ZoneGuard {
  public:
    explicit ZoneGuard(const char* zone) {
        if (const char* old = std::getenv("TZ")) old_ = old, hadOld_ = true;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~ZoneGuard() {
        hadOld_ ? ::setenv("TZ", old_.c_str(), 1) : ::unsetenv("TZ");
        ::tzset();
    }

  private:
    std::string old_;
    bool hadOld_ = false;
};
#endif

TEST(LocalTime, TimestampCarriesTheOffsetOfItsMoment) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows takes the time zone from its own settings, not from POSIX rules in TZ";
#else
    const auto winter = std::chrono::system_clock::from_time_t(1797180303); // 2026-12-13 16:45:03 UTC
    const auto summer = std::chrono::system_clock::from_time_t(1783961103); // 2026-07-13 16:45:03 UTC
    const struct {
        const char* zone;
        std::chrono::system_clock::time_point moment;
        const char* expected;
    } cases[] = {
        {"UTC0", winter, "2026-12-13T16:45:03+00:00"},
        {"CET-1CEST,M3.5.0,M10.5.0/3", winter, "2026-12-13T17:45:03+01:00"},
        {"CET-1CEST,M3.5.0,M10.5.0/3", summer, "2026-07-13T18:45:03+02:00"},
        {"EST5EDT,M3.2.0,M11.1.0", winter, "2026-12-13T11:45:03-05:00"},
        {"<-0330>3:30", winter, "2026-12-13T13:15:03-03:30"},
        {"<+0545>-5:45", winter, "2026-12-13T22:30:03+05:45"},
    };
    for (const auto& c : cases) {
        ZoneGuard zone(c.zone);
        EXPECT_EQ(localTimestamp(c.moment), c.expected) << c.zone;
    }
#endif
}

} // namespace
} // namespace corvane
