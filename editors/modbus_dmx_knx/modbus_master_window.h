#pragma once
// "Set Modbus Access": edits the read and write requests of a gateway acting as Modbus master on a serial
// line (ModbusM_SetAccess.xml), one page each; every opening shows the read page first. No button of this
// product opens it.
#include "common/table/editor_declaration.h"

namespace corvane {

extern const EditorDeclaration kModbusMasterEditor;

} // namespace corvane
