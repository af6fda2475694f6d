// The stand-in updater's checks of the images a job names: any job (sections, files, start addresses) over
// image files of any content, mostly of their right sizes so the checksum and address checks are reached.
// A verdict for every operation, never a crash.
#include "fuzz_folder.h"
#include "image/image_layout.h"
#include "update/job_check.h"
#include "update/update_job_layout.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

struct ImageFile {
    std::string_view name;
    std::size_t size;
};
constexpr std::array<ImageFile, 4> kFiles = {{
    {corvane::kConfigImageFile, corvane::kConfigImageSize},
    {corvane::kAuxSettingsImageFile, corvane::kAuxSettingsImageSize},
    {corvane::kAuxTablesImageFile, corvane::kAuxTablesImageSize},
    {corvane::kWebFilesImageFile, 0},
}};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    corvane::ReadJob job;
    job.ipAddress = "192.168.0.10";
    const int operations = input.ConsumeIntegralInRange(0, 8);
    for (int number = 1; number <= operations; ++number) {
        const auto& file = kFiles[input.ConsumeIntegralInRange<std::size_t>(0, kFiles.size() - 1)];
        job.operations.push_back({input.ConsumeBool() ? "main" : "ESP32", number,
                                  corvane::fuzzing::fuzzFolder() / file.name,
                                  input.ConsumeIntegral<std::uint32_t>()});
    }
    for (const ImageFile& file : kFiles) {
        std::error_code ignored;
        std::filesystem::remove(corvane::fuzzing::fuzzFolder() / file.name, ignored);
        if (!input.ConsumeBool()) continue;
        std::string bytes = input.ConsumeRandomLengthString(2 * corvane::kConfigImageSize);
        if (file.size && input.ConsumeBool()) bytes.resize(file.size); // the right size, content as given
        corvane::fuzzing::fuzzFile(file.name, bytes);
    }
    const auto checks = corvane::checkUpdateJob(job);
    if (checks.size() != job.operations.size()) std::abort();
    for (const auto& check : checks)
        (void)corvane::describe(check);
    return 0;
}
