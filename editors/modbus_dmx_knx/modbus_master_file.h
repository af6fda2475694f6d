#pragma once
// ModbusM_SetAccess.xml: the requests a gateway acting as Modbus master sends on its serial line, the
// slaves addressed by their ID alone; one table of read requests and one of write requests.
#include "common/table/table_spec.h"

namespace corvane {

// The tables in file order.
enum ModbusMasterTable { ModbusReadTable, ModbusWriteTable };

enum ModbusReadColumn {
    MrEnable = 1,
    MrSlaveId,
    MrType,
    MrAddress,
    MrNPoint,
    MrPollTime,
    MrMaxError,
    MrPosition,
    MrStartBit,
    MrSwap,
    MrMnemonic
};
// Columns of the write table: those of the read table with On Change and On CMD after Poll Time.
enum ModbusWriteColumn {
    MwEnable = 1,
    MwSlaveId,
    MwType,
    MwAddress,
    MwNPoint,
    MwPollTime,
    MwOnChange,
    MwOnCmd,
    MwMaxError,
    MwPosition,
    MwStartBit,
    MwSwap,
    MwMnemonic
};

TableFileSpec modbusMasterAccessFile();
TableFileSpec modbusMasterAccessDeclaration(const TableFileContext& context);

} // namespace corvane
