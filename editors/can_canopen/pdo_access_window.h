#pragma once
// "Set PDO Access": the CANopen PDOs a gateway receives and sends (PDO_CANopen.xml), on two pages of 30 rows;
// every opening shows the receive page first.
#include "common/table/editor_declaration.h"

namespace corvane {

extern const EditorDeclaration kPdoAccessEditor;

} // namespace corvane
