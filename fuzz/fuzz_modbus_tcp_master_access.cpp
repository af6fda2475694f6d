// Any bytes given as ModbusTCPM_SetAccess.xml either read as its tables, checked and written again, or raise
// FileError.
#include "editors/modbus_dmx_knx/modbus_tcp_master_file.h"
#include "fuzz/table_file_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const corvane::TableFileSpec spec = corvane::modbusTcpMasterAccessFile();
    corvane::fuzz::readCheckAndWrite(spec, data, size);
    return 0;
}
