#pragma once
// "Set Modbus TCP Master Access": edits the read and write requests of a gateway acting as Modbus TCP
// master (ModbusTCPM_SetAccess.xml), one page each; every opening shows the read page first.
#include "common/table/editor_declaration.h"

namespace corvane {

extern const EditorDeclaration kModbusTcpMasterEditor;

} // namespace corvane
