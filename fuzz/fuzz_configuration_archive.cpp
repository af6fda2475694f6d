// Any bytes as a configuration archive given to restore: a new configuration or ArchiveError, never a crash,
// never a file outside the projects folder, and nothing left behind after a refusal.
#include "app/configuration_archive.h"
#include "app/libarchive_zip_codec.h"
#include "common/file_error.h"
#include "fuzz/fuzz_folder.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path projects = corvane::fuzzing::fuzzFolder() / "PROJECTS";
    std::filesystem::create_directories(projects);
    try {
        const std::string name = corvane::restoreConfiguration(
            corvane::libarchiveZipCodec(), {reinterpret_cast<const char*>(data), size}, projects, "restored");
        if (name != "restored") std::abort();
    } catch (const corvane::ArchiveError&) {
        if (!std::filesystem::is_empty(projects)) std::abort(); // a refusal leaves nothing
    }
    std::filesystem::remove_all(projects);
    // Nothing beside the projects folder: no entry wrote outside it.
    for (const auto& entry : std::filesystem::directory_iterator(corvane::fuzzing::fuzzFolder()))
        if (entry.path() != projects) std::abort();
    return 0;
}
