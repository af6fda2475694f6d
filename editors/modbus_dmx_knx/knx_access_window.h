#pragma once
// "KNX Set Access": edits the telegrams a gateway sends on the KNX bus (KNX_SetAccess.xml), with a hint
// over every column header.
#include "common/table/editor_declaration.h"

namespace corvane {

extern const EditorDeclaration kKnxAccessEditor;

} // namespace corvane
