#pragma once
// "Receive CAN Frames Set Access" and "Transmit CAN Frames Set Access": the raw CAN frames a gateway
// receives (CAN_Rec_Frames.xml) and sends (CAN_Send_Frames.xml), one table of 512 frames each. Every opening
// reloads the file; OK checks the enabled frames and writes it.
#include "common/table/editor_declaration.h"

namespace corvane {

extern const EditorDeclaration kReceiveCanEditor;
extern const EditorDeclaration kTransmitCanEditor;

} // namespace corvane
