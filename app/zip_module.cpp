/*
 * Loads the zip codec from its module beside the program at run time and returns that codec.
 * loadZipModule checks that the file exists, has the platform's entryOf open it and look up the
 * entry symbol, then calls that symbol to get the codec. Each failure becomes a FileError naming
 * the module. No library handle is ever closed, so the returned reference stays valid.
 */
#include "app/zip_module.h"

#include "common/file_error.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace corvane {

namespace {

using Entry = const ZipCodec* (*)();

#ifdef _WIN32
// The entry point, or null with the reason in `why`.
void* entryOf(const std::filesystem::path& module, std::string& why) {
    HMODULE library = LoadLibraryW(module.c_str());
    if (!library) {
        why = "cannot be loaded (error " + std::to_string(GetLastError()) + ")";
        return nullptr;
    }
    return reinterpret_cast<void*>(GetProcAddress(library, kZipModuleEntry));
}
#else
void* entryOf(const std::filesystem::path& module, std::string& why) {
    // RTLD_NOW resolves every symbol at load, so a module missing a dependency fails here with
    // dlerror's reason rather than at its first call.
    void* library = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* reason = dlerror();
        why = std::string("cannot be loaded: ") + (reason ? reason : "unknown reason");
        return nullptr;
    }
    return dlsym(library, kZipModuleEntry);
}
#endif

} // namespace

const ZipCodec& loadZipModule(const std::filesystem::path& folder) {
    const std::filesystem::path module = folder / kZipModuleFile;
    std::error_code error;
    // The error_code overload makes an unreadable path count as missing instead of throwing.
    if (!std::filesystem::is_regular_file(module, error))
        throw FileError(module, "is missing: exporting and importing archives need it beside the program");
    std::string why;
    void* entry = entryOf(module, why);
    // `why` is set only when loading failed; a module without the entry leaves it empty and
    // `entry` null, which the next lines turn into their own error.
    if (!why.empty()) throw FileError(module, why);
    const ZipCodec* codec = entry ? reinterpret_cast<Entry>(entry)() : nullptr;
    if (!codec) throw FileError(module, std::string("is not the zip module: it has no ") + kZipModuleEntry);
    return *codec;
}

} // namespace corvane
