// Any bytes as an EDE file: never a crash, and every object offered is of a kept type, starts imported
// and read, and is written only when commandable.
#include "editors/bacnet_snmp/ede_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (const corvane::TBACnet_Var& object :
         corvane::parseEdeBytes({reinterpret_cast<const char*>(data), size})) {
        if (!corvane::edeObjectTypeKept(object.object_type) || !object.import || !object.read ||
            object.write != object.commandable)
            std::abort();
    }
    return 0;
}
