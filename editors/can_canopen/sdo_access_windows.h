#pragma once
// "Set SDO Client Access" and "Set SDO Server Access": the SDO requests a gateway sends as client
// (SDO_Client_CANopen.xml, 256 rows a page) and the object dictionary entries it serves as server
// (SDO_Server_CANopen.xml, 500 rows a page), each on a read and a write page; every opening shows the read
// page first.
#include "common/table/editor_declaration.h"

namespace corvane {

extern const EditorDeclaration kSdoClientEditor;
extern const EditorDeclaration kSdoServerEditor;

} // namespace corvane
