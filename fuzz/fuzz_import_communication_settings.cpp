// Any bytes as ParGen.xml, taken into the settings block as the image builder does and serialised with its
// checksum: a block or a file error, never a crash.
#include "common/file_error.h"
#include "image/image_buffer.h"
#include "image/image_build_error.h"
#include "image/image_layout.h"
#include "image/import_steps.h"

#include <cstddef>
#include <cstdint>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static auto blocks = std::make_unique<corvane::ImageBlocks>();
    static auto image = std::make_unique<corvane::ImageBuffer>();
    blocks->reset();
    try {
        const auto parGen =
            corvane::parseParGenXml({reinterpret_cast<const char*>(data), size}, "ParGen.xml");
        corvane::ImportCommunicationSettings(blocks->Settings, parGen);
        corvane::SerializeConfigImage(*blocks, *image);
    } catch (const corvane::FileError&) {
    } catch (const corvane::ImageBuildError&) {
    }
    return 0;
}
