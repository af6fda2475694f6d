// Any bytes given as SNMP_Manager.xml either read as its tables, checked and written again, or raise
// FileError.
#include "editors/bacnet_snmp/snmp_manager_file.h"
#include "fuzz/table_file_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const corvane::TableFileSpec spec = corvane::snmpManagerFile();
    corvane::fuzz::readCheckAndWrite(spec, data, size);
    return 0;
}
