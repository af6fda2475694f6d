#pragma once
// "Set SNMP Manager Access": the requests of a gateway acting as SNMP manager (hidden in this product), one
// table stored in SNMP_Manager.xml. The SNMPv3 passwords show as bullets except while a cell is edited.
#include "common/table/editor_declaration.h"

namespace corvane {

extern const EditorDeclaration kSnmpManagerEditor;

} // namespace corvane
