#pragma once
// The report the updater writes beside itself: whether this run wrote it, and its last lines, which the
// update window shows when the updater has ended.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace corvane {

inline constexpr std::string_view kUpdaterReportName = "Ethernet_Update.log";

// When the report was last written; nullopt when there is none.
std::optional<std::filesystem::file_time_type> reportWritten(const std::filesystem::path& report);

// The last `count` lines of the report, from at most its last 4 KiB (a report of any size costs little);
// empty when it cannot be read.
std::string lastReportLines(const std::filesystem::path& report, int count);

} // namespace corvane
