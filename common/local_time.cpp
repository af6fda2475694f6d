#include "common/local_time.h"

#include <cstdio>
#include <ctime>

namespace corvane {

namespace {

bool toLocal(std::time_t time, std::tm& local) {
#ifdef _WIN32
    return localtime_s(&local, &time) == 0;
#else
    return localtime_r(&time, &local) != nullptr;
#endif
}

// The local calendar fields read back as if they were UTC, less the moment itself, is the offset.
long offsetSeconds(std::time_t time, std::tm local) {
#ifdef _WIN32
    const std::time_t asUtc = _mkgmtime(&local);
#else
    const std::time_t asUtc = timegm(&local);
#endif
    return static_cast<long>(asUtc - time);
}

} // namespace

std::string localTimestamp(std::chrono::system_clock::time_point moment) {
    const std::time_t time = std::chrono::system_clock::to_time_t(moment);
    std::tm local{};
    if (!toLocal(time, local)) return "";
    const long offset = offsetSeconds(time, local);
    const long minutes = (offset < 0 ? -offset : offset) / 60;
    char text[96]; // the widest the format can write, whatever the fields hold
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d%c%02ld:%02ld", local.tm_year + 1900,
                  local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
                  offset < 0 ? '-' : '+', minutes / 60, minutes % 60);
    return text;
}

} // namespace corvane
