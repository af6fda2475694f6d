// Any bytes given as SDO_Client_CANopen.xml either read as its tables, checked and written again, or raise
// FileError.
#include "editors/can_canopen/sdo_files.h"
#include "fuzz/table_file_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const corvane::TableFileSpec spec = corvane::sdoClientFile();
    corvane::fuzz::readCheckAndWrite(spec, data, size);
    return 0;
}
