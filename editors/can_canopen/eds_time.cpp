/*
 * Turns an EdsTime into the month-day-year date and 12-hour time texts that an EDS carries, reads
 * the current local time, and parses the fixed "YYYY-MM-DDTHH:MM" form. Parsing checks the
 * separators, the digits and the hour and minute ranges, then asks the calendar to reject
 * impossible dates.
 */
#include "editors/can_canopen/eds_time.h"

#include <chrono>
#include <ctime>

namespace corvane {

namespace {

// Keeps only the last two decimal digits: 7 gives "07" and 2025 gives "25".
std::string twoDigits(int value) {
    return std::string(1, char('0' + value / 10 % 10)) + char('0' + value % 10);
}

// The digits of text[from, from + count) as a number; nothing when one is no digit.
std::optional<int> digitsAt(std::string_view text, std::size_t from, std::size_t count) {
    // The caller must keep from + count within the text; ParseEdsTime checks for 16 characters
    // first.
    int value = 0;
    for (std::size_t i = from; i < from + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

} // namespace

std::string EdsDateText(const EdsTime& time) {
    // The year goes through to_string unpadded, while month and day always take two digits: 3 July
    // 2025 gives 07-03-2025.
    return twoDigits(time.month) + "-" + twoDigits(time.day) + "-" + std::to_string(time.year);
}

std::string EdsTimeText(const EdsTime& time) {
    // 0:00 to 11:59 are morning hours as they stand; from noon on, 12 is written as 12 and 13 to 23 less 12.
    const bool afternoon = time.hour >= 12;
    const int hour = time.hour > 12 ? time.hour - 12 : time.hour;
    return twoDigits(hour) + ":" + twoDigits(time.minute) + (afternoon ? "PM" : "AM");
}

EdsTime EdsTimeNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    // The Windows and POSIX calls take their arguments in opposite order; both fill `local`
    // instead of a shared static buffer.
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    // tm_year counts from 1900 and tm_mon from 0, hence the corrections.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min};
}

std::optional<EdsTime> ParseEdsTime(std::string_view text) {
    // "2025-07-03T14:05" has '-' at 4 and 7, 'T' at 10 and ':' at 13.
    if (text.size() != 16 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':')
        return std::nullopt;
    const auto year = digitsAt(text, 0, 4), month = digitsAt(text, 5, 2), day = digitsAt(text, 8, 2);
    const auto hour = digitsAt(text, 11, 2), minute = digitsAt(text, 14, 2);
    if (!year || !month || !day || !hour || !minute || *hour > 23 || *minute > 59) return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year(*year), std::chrono::month(unsigned(*month)),
                                           std::chrono::day(unsigned(*day))};
    // Rejects month 0 or 13 and days past the end of the month: 2023-02-29 fails, 2024-02-29
    // passes.
    if (!date.ok()) return std::nullopt;
    return EdsTime{*year, *month, *day, *hour, *minute};
}

} // namespace corvane
