#pragma once
// The entries the MIB module describes: the configuration's SNMP_Trap.xml read as the SNMP trap editor
// reads it, so the module and the editor never disagree about a file.
#include "descriptors/mib_objects.h"

#include <filesystem>

namespace corvane {

// The rows of both tables as loaded: every row the file holds, or, without the file, the editor's default
// rows (64 inputs and 64 outputs). Throws FileError with the editor's message for a file the editor cannot
// load, and MibError for a file holding more rows than the editor's tables (entries the module would leave
// out).
SnmpTrapTables loadMibSource(const std::filesystem::path& snmpTrapPath);

} // namespace corvane
