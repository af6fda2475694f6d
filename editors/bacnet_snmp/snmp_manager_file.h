#pragma once
// SNMP_Manager.xml, the file of the SNMP manager editor: one table of 512 requests, each asking an SNMP agent
// (IP address, version 1, 2 or 3, community or SNMPv3 user) for one object by Get, Set or Trap and mapping
// its value to a position of the internal data array. The rows lie directly under the root.
#include "common/table/table_spec.h"

namespace corvane {

// The cells of a row, in column order: position 0 holds column 1.
enum class SnmpManagerColumn {
    Enable,
    IpAddress,
    Version,
    CommunityName,
    Oid,
    Type,
    Mode,
    OnChange,
    OnCommand,
    OnTimer,
    Time,
    Position,
    NumBytes,
    Conversion,
    Cancel,
    User,
    AuthPass,
    PrivPass,
    SecurityLevel,
    AuthMode,
    PrivMode,
    Mnemonic,
    Count
};

constexpr int column(SnmpManagerColumn cell) {
    return 1 + static_cast<int>(cell);
}

inline constexpr int kSnmpManagerRows = 512;
inline constexpr int kSnmpManagerPositions = 2000;
inline constexpr const char* kSnmpManagerRoot = "SNMP_Agent_Access";

TableFileSpec snmpManagerFile();
TableFileSpec snmpManagerDeclaration(const TableFileContext& context);

} // namespace corvane
