#pragma once
// ModbusTCPM_SetAccess.xml: the requests a gateway acting as Modbus TCP master sends to its slaves, one
// table of read requests and one of write requests, each row a slave's address, port and ID, the coils or
// registers asked for and where their data lie in the gateway's areas.
#include "common/table/table_spec.h"

namespace corvane {

// The tables in file order.
enum ModbusTcpMasterTable { ModbusTcpReadTable, ModbusTcpWriteTable };

// Columns of the read table.
enum ModbusTcpReadColumn {
    TrEnable = 1,
    TrIpAddress,
    TrPort,
    TrSlaveId,
    TrType,
    TrAddress,
    TrNPoint,
    TrPollTime,
    TrMaxError,
    TrPosition,
    TrStartBit,
    TrSwap,
    TrMnemonic
};
// Columns of the write table: those of the read table with On Change and On CMD after Poll Time.
enum ModbusTcpWriteColumn {
    TwEnable = 1,
    TwIpAddress,
    TwPort,
    TwSlaveId,
    TwType,
    TwAddress,
    TwNPoint,
    TwPollTime,
    TwOnChange,
    TwOnCmd,
    TwMaxError,
    TwPosition,
    TwStartBit,
    TwSwap,
    TwMnemonic
};

TableFileSpec modbusTcpMasterAccessFile();
TableFileSpec modbusTcpMasterAccessDeclaration(const TableFileContext& context);

} // namespace corvane
