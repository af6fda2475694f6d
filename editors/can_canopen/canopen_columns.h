#pragma once
// The cells of a row of the CANopen PDO and SDO server editors' tables, in column order: position 0 holds
// column 1.
#include <cstddef>

namespace corvane {

// "Receive PDO": one PDO the gateway receives.
enum class PdoReceiveColumn : std::size_t {
    CobId,
    Dimension,
    AddressB1,
    AddressB2,
    AddressB3,
    AddressB4,
    AddressB5,
    AddressB6,
    AddressB7,
    AddressB8,
    TimeOut,
    Mnemonic,
    Count
};

// "Transmit PDO": one PDO the gateway sends.
enum class PdoTransmitColumn : std::size_t {
    CobId,
    Dimension,
    AddressB1,
    AddressB2,
    AddressB3,
    AddressB4,
    AddressB5,
    AddressB6,
    AddressB7,
    AddressB8,
    SendTime,
    OnChange,
    Mnemonic,
    Count
};

// "SDO in Read" and "SDO in Write" of the SDO server editor: one object dictionary entry the gateway serves.
enum class SdoServerColumn : std::size_t {
    Index,
    SubIndex,
    NByte,
    AddressB1,
    AddressB2,
    AddressB3,
    AddressB4,
    Mnemonic,
    Count
};

} // namespace corvane
