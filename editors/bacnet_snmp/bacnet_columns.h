#pragma once
// The columns of the BACnet access tables, by their place in the table (column 0 holds the row number).
namespace corvane {

// The read table (ACG1): objects the gateway reads, each value going to a DALI channel.
enum ReadColumn : int {
    RdEnable = 1,
    RdAddress,
    RdObjectType,
    RdInstance,
    RdProperty,
    RdNumByte,
    RdEnableDestination,
    RdDestinationNetwork,
    RdDestinationLength,
    RdDestinationAddress,
    RdPollTime,
    RdMaxError,
    RdPosition,
    RdStartBit,
    RdSwap,
    RdConvertFrom,
    RdMnemonic,
    kReadColumns
};

// The write table (ACG2): objects the gateway writes, each value coming from a DALI channel or a position
// of the DALI-2 data array.
enum WriteColumn : int {
    WrEnable = 1,
    WrAddress,
    WrObjectType,
    WrDataType,
    WrInstance,
    WrProperty,
    WrPriority,
    WrNumByte,
    WrEnableDestination,
    WrDestinationNetwork,
    WrDestinationLength,
    WrDestinationAddress,
    WrOnChange,
    WrOnTimer,
    WrPollTime,
    WrMaxError,
    WrPosition,
    WrStartBit,
    WrSwap,
    WrConvertFrom,
    WrMnemonic,
    kWriteColumns
};

// Both tables start alike: Enable, the device address, the object type.
static_assert(int(RdEnable) == int(WrEnable) && int(RdAddress) == int(WrAddress) &&
              int(RdObjectType) == int(WrObjectType));

} // namespace corvane
