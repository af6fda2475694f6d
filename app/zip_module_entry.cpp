// The zip module's entry point, the only symbol it exports (its build hides the rest).
#include "app/libarchive_zip_codec.h"

#ifdef _WIN32
#define CORVANE_MODULE_EXPORT __declspec(dllexport)
#else
#define CORVANE_MODULE_EXPORT __attribute__((visibility("default")))
#endif

extern "C" CORVANE_MODULE_EXPORT const corvane::ZipCodec* corvane_zip_codec() {
    return &corvane::libarchiveZipCodec();
}
