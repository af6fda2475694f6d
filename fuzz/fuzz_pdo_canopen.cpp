// Any bytes given as PDO_CANopen.xml either read as its tables, checked and written again, or raise
// FileError.
#include "editors/can_canopen/pdo_file.h"
#include "fuzz/table_file_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const corvane::TableFileSpec spec = corvane::pdoFile();
    corvane::fuzz::readCheckAndWrite(spec, data, size);
    return 0;
}
