#pragma once
// File names as UTF-8 text, as the program holds every text. On Windows a std::string given to
// std::filesystem::path is read in the ANSI code page, which cannot hold most names; these two convert
// through UTF-8 on every system (on POSIX systems the bytes stay as they are).
#include <filesystem>
#include <string>
#include <string_view>

namespace corvane {

inline std::filesystem::path utf8Path(std::string_view text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

inline std::string pathText(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

} // namespace corvane
