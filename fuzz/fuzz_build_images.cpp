// Any bytes cut into ParGen.xml, DALI_Access.xml and DALI2_Access.xml of a configuration folder on disk (each
// may be missing), built as the update button builds them: three images or an error, never a crash. This
// goes through the readers of real files: the bounded read and the in-place parse.
#include "common/file_error.h"
#include "fuzz_folder.h"
#include "image/image_build_error.h"
#include "image/image_builder.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const auto files = corvane::ProjectFileSet::inside(corvane::fuzzing::fuzzFolder());
    for (const auto* path :
         {&files.path(corvane::ProjectFile::ParGen), &files.path(corvane::ProjectFile::DaliAccess),
          &files.path(corvane::ProjectFile::Dali2Access)}) {
        std::error_code ignored;
        std::filesystem::remove(*path, ignored);
        if (input.ConsumeBool())
            corvane::fuzzing::fuzzFile(path->filename().string(), input.ConsumeRandomLengthString());
    }
    const char separator = input.ConsumeBool() ? ',' : '.';
    try {
        const corvane::BuiltImages images = corvane::BuildImages(files, separator);
        if (images.ConfigImage.usedBytes().size() != 10496 ||
            images.AuxSettingsImage.usedBytes().size() != 2048 ||
            images.AuxTablesImage.usedBytes().size() != 8448)
            std::abort();
    } catch (const corvane::FileError&) {
    } catch (const corvane::ImageBuildError&) {
    }
    return 0;
}
