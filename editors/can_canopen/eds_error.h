#pragma once
// PDO or SDO server rows the EDS cannot describe: the writer stops, names the file and the row, and
// writes nothing. It is a FileError, so whoever reports file problems reports these too.
#include "common/file_error.h"

namespace corvane {

class EdsError : public FileError {
  public:
    using FileError::FileError;
};

} // namespace corvane
