#pragma once
// A picture that a test makes for docs/screenshots replaces the kept one only when their bytes differ, so
// that a run of the tests leaves the source tree as it found it.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace corvane::testing {

inline std::string fileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Moves `made` over `kept` when they differ, else removes `made`. True when `kept` now holds the picture.
inline bool keepPicture(const std::filesystem::path& made, const std::filesystem::path& kept) {
    std::error_code error;
    if (!std::filesystem::exists(made, error)) return false;
    if (std::filesystem::exists(kept, error) && fileBytes(made) == fileBytes(kept)) {
        std::filesystem::remove(made, error);
        return true;
    }
    std::filesystem::copy_file(made, kept, std::filesystem::copy_options::overwrite_existing, error);
    std::filesystem::remove(made);
    return !error;
}

} // namespace corvane::testing
