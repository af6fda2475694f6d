#pragma once
// Rows of the SNMP trap editor's tables as the MIB writer receives them.
#include "descriptors/mib_objects.h"
#include "editors/bacnet_snmp/snmp_trap_columns.h"

#include <string>

namespace corvane::testing {

inline TableRow readRow(std::string enable, std::string type, std::string description) {
    TableRow row(std::size_t(SnmpReadColumn::Count));
    row[std::size_t(SnmpReadColumn::Enable)] = std::move(enable);
    row[std::size_t(SnmpReadColumn::Type)] = std::move(type);
    row[std::size_t(SnmpReadColumn::Description)] = std::move(description);
    return row;
}

inline TableRow writeRow(std::string enable, std::string type, std::string description) {
    TableRow row(std::size_t(SnmpWriteColumn::Count));
    row[std::size_t(SnmpWriteColumn::Enable)] = std::move(enable);
    row[std::size_t(SnmpWriteColumn::Type)] = std::move(type);
    row[std::size_t(SnmpWriteColumn::Description)] = std::move(description);
    return row;
}

// The trap editor's tables without SNMP_Trap.xml: one read and one write row per DALI channel.
inline SnmpTrapTables editorDefaultTables() {
    SnmpTrapTables tables;
    tables.source = "SNMP_Trap.xml";
    for (int n = 0; n < 64; ++n) {
        const std::string input = "lampADV" + std::to_string(n);
        const std::string output = "lamp" + std::to_string(n);
        tables.read.push_back({"Y", "wondra", "Int", "N", "N", "N", "1000", std::to_string(8 * n), "0", "8",
                               input, "192.168.2.16", "None", input});
        tables.write.push_back({"Y", "wondra", "Int", std::to_string(n), "0", "8", output, "None", output});
    }
    return tables;
}

// Enabled and disabled entries, entries without description (numbered names) and octet strings.
inline SnmpTrapTables mixedTables() {
    SnmpTrapTables tables;
    tables.source = "SNMP_Trap.xml";
    tables.read = {readRow("Y", "Int", "temp1"), readRow("N", "Int", "off1"), readRow("Y", "String", ""),
                   readRow("y", "int", "level-a"), readRow("Y", "String", "name1")};
    tables.write = {writeRow("Y", "Int", "setpoint1"), writeRow("N", "String", "unused1"),
                    writeRow("Y", "String", ""), writeRow("Y", "Int", "")};
    return tables;
}

} // namespace corvane::testing
