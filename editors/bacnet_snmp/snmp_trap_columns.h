#pragma once
// The cells of a row of the SNMP trap editor's two tables, in column order: position 0 holds column 1.
#include <cstddef>

namespace corvane {

// "SNMP Read": the values sent to a manager as traps.
enum class SnmpReadColumn : std::size_t {
    Enable,
    CommunityName,
    Type,
    OnChange,
    OnCommand,
    OnTimer,
    Time,
    Position,
    Bit,
    NumBits,
    Description,
    IpAddress,
    Conversion,
    Mnemonic,
    Count
};

// "SNMP Write": the values a manager may write.
enum class SnmpWriteColumn : std::size_t {
    Enable,
    CommunityName,
    Type,
    Position,
    Bit,
    NumBits,
    Description,
    Conversion,
    Mnemonic,
    Count
};

} // namespace corvane
