// Any bytes given as DMX_Default_Values.xml either read as its table, checked and written again, or raise
// FileError. The first byte picks the channel count the settings would give (1 to 512).
#include "editors/modbus_dmx_knx/dmx_default_values_file.h"
#include "fuzz/table_file_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const int channels = 1 + data[0] * 2 + (data[0] == 255);
    corvane::fuzz::readCheckAndWrite(corvane::dmxDefaultValuesFile(channels), data + 1, size - 1);
    return 0;
}
