#pragma once
// The zip codec on libarchive: linked by corvane-cli and the tests, and inside the configurator's zip module.
#include "app/zip_codec.h"

namespace corvane {

const ZipCodec& libarchiveZipCodec();

} // namespace corvane
