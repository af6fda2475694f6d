#pragma once
// The module that holds the zip codec beside the configurator. The configurator loads it on the first export
// or import, so that starting it loads no archive library and none of the libraries that one needs.
#include "app/zip_codec.h"

#include <filesystem>

namespace corvane {

#ifdef _WIN32
inline constexpr const char* kZipModuleFile = "corvane-zip.dll";
#else
inline constexpr const char* kZipModuleFile = "corvane-zip.so";
#endif
// The module's one exported function: extern "C" const ZipCodec* corvane_zip_codec().
inline constexpr const char* kZipModuleEntry = "corvane_zip_codec";

// The codec of the module in `folder`, which stays loaded until the program ends. Throws FileError naming the
// module when it is missing, cannot be loaded or is not the zip module.
const ZipCodec& loadZipModule(const std::filesystem::path& folder);

} // namespace corvane
