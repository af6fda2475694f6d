#pragma once
// The cells of a row of the CAN and CANopen editors' tables, in column order: position 0 holds column 1.
#include <cstddef>

namespace corvane {

// CAN_Rec_Frames.xml: one raw CAN frame the gateway receives.
enum class CanReceiveColumn : std::size_t {
    Enable,
    CobId,
    Type,
    Dimension,
    TimeOut,
    Byte1,
    Mnemonic = Byte1 + 8,
    Count
};

// CAN_Send_Frames.xml: one raw CAN frame the gateway sends.
enum class CanTransmitColumn : std::size_t {
    Enable,
    CobId,
    Type,
    Dimension,
    OnChange,
    OnCmd,
    OnTimer,
    Time,
    Byte1,
    Mnemonic = Byte1 + 8,
    Count
};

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

// "SDO Read" of the SDO client editor: one SDO request reading an entry of another device.
enum class SdoClientReadColumn : std::size_t {
    DeviceId,
    Index,
    SubIndex,
    NByte,
    PollTime,
    AddressB1,
    AddressB2,
    AddressB3,
    AddressB4,
    Mnemonic,
    Count
};

// "SDO Write" of the SDO client editor: one SDO request writing an entry of another device.
enum class SdoClientWriteColumn : std::size_t {
    DeviceId,
    Index,
    SubIndex,
    NByte,
    PollTime,
    OnChange,
    AddressB1,
    AddressB2,
    AddressB3,
    AddressB4,
    Mnemonic,
    Count
};

// The table column of a cell: column 0 holds the row number.
template <class Cell> constexpr int columnOf(Cell cell) {
    return 1 + static_cast<int>(cell);
}

} // namespace corvane
