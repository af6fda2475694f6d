#pragma once
// The name of a GSDML file: a fixed part, the user's part, and the date with the extension.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace corvane {

inline constexpr std::string_view kGsdmlFixedPart = "GSDML-V2.31-Telvor-QD51330";

// The catalogue text shown when the user part cannot be part of a file name.
inline constexpr int kTextUserPartRefused = 1012;

// Today in the computer's time zone.
std::chrono::year_month_day localDateToday();

// "YYYYMMDD" as a date; nullopt unless eight digits forming a real date.
std::optional<std::chrono::year_month_day> parseCompactDate(std::string_view text);

// "-YYYYMMDD.xml", the fixed part after the user's.
std::string gsdmlDatePart(std::chrono::year_month_day date);

// True when the user part holds what no file name may: a path separator, a control character, or one of
// the characters Windows forbids in file names.
bool userPartRefused(std::string_view userPart);

// The fixed part, then the user part (untrimmed) after a "_" unless it begins with one, then `datePart`;
// only the two fixed parts when the user part is blank. Nullopt when the user part is refused.
std::optional<std::string> composeGsdmlFileName(std::string_view userPart, std::string_view datePart);

} // namespace corvane
