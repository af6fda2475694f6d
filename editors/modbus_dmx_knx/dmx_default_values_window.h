#pragma once
// "DMX Default Value": edits the default value and mnemonic of every DMX channel
// (DMX_Default_Values.xml), as many as the communication settings give. No row commands: a row is a channel.
#include "common/table/editor_declaration.h"

namespace corvane {

extern const EditorDeclaration kDmxDefaultValuesEditor;

} // namespace corvane
