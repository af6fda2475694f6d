#pragma once
// A folder of this fuzzer process for the targets that read real files: in memory (/dev/shm) where there is
// one, removed when the process ends.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>

#include <unistd.h>

namespace corvane::fuzzing {

inline const std::filesystem::path& fuzzFolder() {
    static const std::filesystem::path folder = [] {
        std::error_code error;
        std::filesystem::path base = "/dev/shm";
        if (!std::filesystem::is_directory(base, error)) base = std::filesystem::temp_directory_path();
        auto made = base / ("corvane-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(made);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(fuzzFolder(), ignored);
        });
        return made;
    }();
    return folder;
}

// Writes `bytes` to `name` in the folder (replacing it) and returns its path.
inline std::filesystem::path fuzzFile(std::string_view name, std::string_view bytes) {
    const auto path = fuzzFolder() / name;
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
}

} // namespace corvane::fuzzing
