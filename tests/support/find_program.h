#pragma once
// Finds an outside program the tests check our files with; a test skips when it is missing.
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace corvane::testing {

// The first executable file `name` in a folder of PATH.
inline std::optional<std::filesystem::path> findProgram(std::string_view name) {
    const char* path = std::getenv("PATH");
    if (!path) return std::nullopt;
    std::string_view folders = path;
    while (!folders.empty()) {
        const std::size_t end = folders.find(':');
        const std::filesystem::path candidate = std::filesystem::path(folders.substr(0, end)) / name;
        std::error_code error;
        if (!candidate.parent_path().empty() && std::filesystem::is_regular_file(candidate, error) &&
            (std::filesystem::status(candidate, error).permissions() & std::filesystem::perms::owner_exec) !=
                std::filesystem::perms::none)
            return candidate;
        if (end == std::string_view::npos) break;
        folders.remove_prefix(end + 1);
    }
    return std::nullopt;
}

} // namespace corvane::testing
