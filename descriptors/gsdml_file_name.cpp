/*
 * Builds and checks the parts of a GSDML file name: today's local date, a date typed as eight
 * digits, the "-YYYYMMDD.xml" tail, and the user's part. composeGsdmlFileName joins
 * kGsdmlFixedPart, the user part when it is not blank, and the date part, and refuses user parts
 * holding characters no file name may contain.
 */
#include "descriptors/gsdml_file_name.h"

#include "common/text_util.h"

#include <cstdio>
#include <ctime>

namespace corvane {

namespace {

constexpr std::string_view kForbiddenInFileNames = "<>:\"/\\|?*";

// A C1 control is caught at its 0xC2 lead byte; bytes at 0x80 or above are otherwise accepted, so
// other UTF-8 text passes.
bool isControlCharacter(std::string_view text, std::size_t at) {
    const auto byte = static_cast<unsigned char>(text[at]);
    if (byte < 0x20 || byte == 0x7F) return true;
    // U+0080 to U+009F, the C1 controls, in UTF-8.
    return byte == 0xC2 && at + 1 < text.size() && static_cast<unsigned char>(text[at + 1]) >= 0x80 &&
           static_cast<unsigned char>(text[at + 1]) <= 0x9F;
}

} // namespace

// The two calls take their arguments in opposite order; tm_year counts from 1900 and tm_mon from
// 0, hence the corrections below.
std::chrono::year_month_day localDateToday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    return std::chrono::year{local.tm_year + 1900} /
           std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)} /
           std::chrono::day{static_cast<unsigned>(local.tm_mday)};
}

// Signs or blanks fail the digit check; eight digits naming no calendar day, such as month 13,
// fail date.ok().
std::optional<std::chrono::year_month_day> parseCompactDate(std::string_view text) {
    if (text.size() != 8) return std::nullopt;
    for (char c : text)
        if (c < '0' || c > '9') return std::nullopt;
    const auto number = [&](std::size_t from, std::size_t length) {
        unsigned value = 0;
        for (char c : text.substr(from, length))
            value = value * 10 + static_cast<unsigned>(c - '0');
        return value;
    };
    const std::chrono::year_month_day date{std::chrono::year{static_cast<int>(number(0, 4))},
                                           std::chrono::month{number(4, 2)}, std::chrono::day{number(6, 2)}};
    if (!date.ok()) return std::nullopt;
    return date;
}

std::string gsdmlDatePart(std::chrono::year_month_day date) {
    char text[32];
    std::snprintf(text, sizeof text, "-%04d%02u%02u.xml", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

bool userPartRefused(std::string_view userPart) {
    for (std::size_t at = 0; at < userPart.size(); ++at)
        if (isControlCharacter(userPart, at) ||
            kForbiddenInFileNames.find(userPart[at]) != std::string_view::npos)
            return true;
    return false;
}

// Blankness is judged on the trimmed text, but refusal and the appended text use it untrimmed: "
// x" becomes "_ x", while "_A" is appended as it is.
std::optional<std::string> composeGsdmlFileName(std::string_view userPart, std::string_view datePart) {
    std::string name(kGsdmlFixedPart);
    if (!trim(userPart).empty()) {
        if (userPartRefused(userPart)) return std::nullopt;
        if (!userPart.starts_with('_')) name += '_';
        name += userPart;
    }
    name += datePart;
    return name;
}

} // namespace corvane
