#pragma once
// The moment an EDS is written, as its CreationDate/ModificationDate and CreationTime/ModificationTime
// lines show it.
#include <optional>
#include <string>
#include <string_view>

namespace corvane {

// A local date and time to the minute.
struct EdsTime {
    int year = 2000;
    int month = 1; // 1 … 12
    int day = 1;   // 1 … 31
    int hour = 0;  // 0 … 23
    int minute = 0;
};

// "MM-DD-YYYY": 07-03-2025 on 3 July 2025.
std::string EdsDateText(const EdsTime& time);

// "hh:mmAM" / "hh:mmPM" on a 12-hour clock: 00:15AM, 09:07AM, 12:30PM, 01:05PM.
std::string EdsTimeText(const EdsTime& time);

// The local time now.
EdsTime EdsTimeNow();

// "YYYY-MM-DDTHH:MM" (a real date, hours 00 … 23); nothing for any other text.
std::optional<EdsTime> ParseEdsTime(std::string_view text);

} // namespace corvane
