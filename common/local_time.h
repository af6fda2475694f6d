#pragma once
// A moment as the engineer's clock showed it, with the offset from UTC, so that a record read in another
// time zone or after a change of summer time still names one moment.
#include <chrono>
#include <string>

namespace corvane {

// "2026-12-13T17:45:03+01:00": local date and time to the second and the offset of the local zone then.
std::string localTimestamp(std::chrono::system_clock::time_point moment);

} // namespace corvane
