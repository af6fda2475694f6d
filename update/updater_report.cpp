/*
 * Reads the updater's report file for its last write time and for the text of its closing lines.
 * Both functions return an empty result instead of failing when the file is absent, is not a
 * regular file or cannot be read.
 */
#include "update/updater_report.h"

#include <fstream>
#include <system_error>

namespace corvane {

namespace {

constexpr std::streamoff kTailBytes = 4096;

} // namespace

std::optional<std::filesystem::file_time_type> reportWritten(const std::filesystem::path& report) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(report, error)) return std::nullopt;
    const auto written = std::filesystem::last_write_time(report, error);
    if (error) return std::nullopt;
    return written;
}

std::string lastReportLines(const std::filesystem::path& report, int count) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(report, error)) return {};
    std::ifstream in(report, std::ios::binary | std::ios::ate);
    if (!in) return {};
    const std::streamoff size = in.tellg();
    // For example, a 10000-byte report is read from offset 5904, and a 300-byte one from 0.
    const std::streamoff from = size > kTailBytes ? size - kTailBytes : 0;
    in.seekg(from);
    std::string tail(static_cast<std::size_t>(size - from), '\0');
    in.read(tail.data(), static_cast<std::streamsize>(tail.size()));
    tail.resize(static_cast<std::size_t>(in.gcount()));
    // Trailing line breaks are dropped so that a final newline does not count as an empty last
    // line.
    while (!tail.empty() && (tail.back() == '\n' || tail.back() == '\r'))
        tail.pop_back();
    std::size_t start = tail.size();
    // Each step moves start back to the previous newline. For a tail of "a\nb\nc" and a count of
    // 2, start goes 5, 3, 1, and the result is "b\nc".
    for (int lines = 0; lines < count && start != std::string::npos && start > 0; ++lines)
        start = tail.rfind('\n', start - 1);
    // A cut line at the start of the window is not shown.
    if (start == std::string::npos) start = from > 0 ? tail.find('\n') : std::string::npos;
    // When the whole file holds fewer lines than asked for, start is npos and the entire tail is
    // returned.
    return start == std::string::npos ? tail : tail.substr(start + 1);
}

} // namespace corvane
