// Any bytes as a configuration's deployments.xml: read by history, or kept aside as damaged when an update
// appends to it; entries or FileError, never a crash, and what is appended reads back.
#include "common/file_error.h"
#include "fuzz/fuzz_folder.h"
#include "update/deployment_record.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        for (const corvane::Deployment& entry : corvane::parseDeployments(bytes, "deployments.xml"))
            (void)corvane::describeDeployment(entry);
    } catch (const corvane::FileError&) {
    }
    const auto& folder = corvane::fuzzing::fuzzFolder();
    corvane::fuzzing::fuzzFile("deployments.xml", bytes);
    corvane::Deployment entry;
    entry.date = "2026-12-13T17:45:03+01:00";
    entry.configuration = "fuzz";
    try {
        const std::size_t before = [&] {
            try {
                return corvane::readDeployments(folder).size();
            } catch (const corvane::FileError&) {
                return std::size_t(0);
            }
        }();
        corvane::appendDeployment(folder, entry);
        if (corvane::readDeployments(folder).size() != before + 1) std::abort();
    } catch (const corvane::FileError&) {
    }
    return 0;
}
