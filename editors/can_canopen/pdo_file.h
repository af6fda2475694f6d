#pragma once
// PDO_CANopen.xml: the CANopen process data objects a gateway receives and sends, 30 a direction, each with
// its COB-ID, Dimension, the positions of the data array its bytes map to, and its timing. The rows have no
// defaults: a row without one of its attributes, or a file without one of the two sections, cannot be loaded.
#include "common/table/table_spec.h"

namespace corvane {

inline constexpr int kPdoRows = 30;
// PROFINET_NByte_IN and PROFINET_NByte_OUT: the data arrays the PDO bytes map to.
inline constexpr int kCanopenArraySize = 1440;

enum PdoTable { ReceivePdoTable, TransmitPdoTable };

TableFileSpec pdoFile();
TableFileSpec pdoDeclaration(const TableFileContext& context);

} // namespace corvane
