#pragma once
// SNMP_Trap.xml, the file of the SNMP trap editor: the "SNMP Read" table (values of the internal data array
// sent to a manager as traps) and the "SNMP Write" table (values a manager may write into it), 256 rows each.
// A configuration without the file starts with one read and one write row per DALI channel.
#include "common/table/table_spec.h"
#include "editors/bacnet_snmp/snmp_trap_columns.h"

namespace corvane {

// The tables of the file, in file order.
enum SnmpTrapTable { SnmpReadTable, SnmpWriteTable };

inline constexpr int kSnmpTrapRows = 256;
inline constexpr int kSnmpTrapPositions = 1440; // the internal data array, in bytes, both ways
inline constexpr const char* kSnmpTrapRoot = "SNMP_Trap";
inline constexpr const char* kSnmpReadSection = "SNMP_Trap_Read";
inline constexpr const char* kSnmpWriteSection = "SNMP_Trap_Write";

// The table column of a cell: column 0 holds the row number.
constexpr int column(SnmpReadColumn cell) {
    return 1 + static_cast<int>(cell);
}
constexpr int column(SnmpWriteColumn cell) {
    return 1 + static_cast<int>(cell);
}

TableFileSpec snmpTrapFile();
TableFileSpec snmpTrapDeclaration(const TableFileContext& context);

// A row is enabled when its Enable cell, upper-cased, is "Y".
bool isSnmpEntryEnabled(std::string_view enable);

// Column 0 of a table: the enabled rows of its content numbered 1, 2, … in row order (the numbers the traps
// and objects carry), every other row blank. True when a number changed.
bool Index_Row_Build(const TableSpec& spec, TableGrid& grid);

} // namespace corvane
