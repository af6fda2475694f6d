#pragma once
// SNMP trap entries the MIB module cannot describe: the writer stops, names the file and the entry, and
// writes nothing. It is a FileError, so whoever reports file problems reports these too.
#include "common/file_error.h"

namespace corvane {

class MibError : public FileError {
  public:
    using FileError::FileError;
};

} // namespace corvane
