// Any bytes given as BACnet_Master_Access.xml either read as its two tables, checked and written again, or
// raise FileError. The BACnet type (which decides the key column and the address checks) follows the input's
// length.
#include "editors/bacnet_snmp/bacnet_master_access_file.h"
#include "fuzz/table_file_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const corvane::TableFileSpec specs[] = {corvane::bacnetMasterAccessFile({0, {"10", "20"}}),
                                                   corvane::bacnetMasterAccessFile({1, {}}),
                                                   corvane::bacnetMasterAccessFile({2, {}})};
    corvane::fuzz::readCheckAndWrite(specs[size % 3], data, size);
    return 0;
}
