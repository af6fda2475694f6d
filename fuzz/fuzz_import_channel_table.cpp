// Any bytes as DALI_Access.xml, taken into the channel flag words as the image builder does: flags or a file
// error, never a crash, and never a word beyond the 64 channels touched.
#include "common/file_error.h"
#include "image/image_build_error.h"
#include "image/import_steps.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    corvane::ChannelFlags flags{};
    try {
        const auto channels =
            corvane::parseDaliAccess({reinterpret_cast<const char*>(data), size}, "DALI_Access.xml");
        corvane::ImportChannelTable(flags, channels);
    } catch (const corvane::FileError&) {
    } catch (const corvane::ImageBuildError&) {
    }
    for (std::size_t word = corvane::ChannelFlags::kChannels; word < flags.words.size(); ++word)
        if (flags.words[word] != 0) std::abort();
    return 0;
}
