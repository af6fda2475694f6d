#pragma once
// SDO_Client_CANopen.xml and SDO_Server_CANopen.xml: the CANopen SDO requests a gateway sends as client (read
// and write, by device, index and subindex, with a poll time) and the object dictionary entries it serves as
// server, each mapping its up to four data bytes to positions of the data array. The rows have no defaults: a
// row without one of its attributes, or a file without one of the two sections, cannot be loaded.
#include "common/table/table_spec.h"

namespace corvane {

inline constexpr int kSdoClientRows = 256;
inline constexpr int kSdoServerRows = 500;

enum SdoTable { SdoReadTable, SdoWriteTable };

TableFileSpec sdoClientFile();
TableFileSpec sdoServerFile();
TableFileSpec sdoClientDeclaration(const TableFileContext& context);
TableFileSpec sdoServerDeclaration(const TableFileContext& context);

} // namespace corvane
