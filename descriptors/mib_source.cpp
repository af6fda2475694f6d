/*
 * Loads SNMP_Trap.xml through the same table file spec the SNMP trap editor uses, and returns the
 * rows of the read and write tables together with the path. A file that is found but holds rows
 * past a table's dataRows is refused with MibError. Without the file, each table takes its content
 * rows instead.
 */
#include "descriptors/mib_source.h"

#include "common/table/table_file.h"
#include "descriptors/mib_error.h"
#include "editors/bacnet_snmp/snmp_trap_file.h"

namespace corvane {

SnmpTrapTables loadMibSource(const std::filesystem::path& snmpTrapPath) {
    const TableFileSpec spec = snmpTrapFile();
    std::vector<TableGrid> tables;
    const LoadOutcome outcome = loadTableFile(spec, snmpTrapPath, tables);
    // The check applies only to a found file; rowsBeyond[t] counts the rows past table t's
    // dataRows.
    for (std::size_t t = 0; t < spec.tables.size(); ++t)
        if (outcome.fileFound && outcome.rowsBeyond[t] > 0)
            throw MibError(snmpTrapPath, "\"" + std::string(spec.tables[t].section) + "\" holds " +
                                             std::to_string(outcome.rowsBeyond[t]) + " rows beyond the " +
                                             std::to_string(spec.tables[t].dataRows) +
                                             " the SNMP trap editor shows; the module cannot describe them");
    // With the file, a table keeps as many rows as were read; without it, contentRows decides how
    // many of the grid's rows count.
    auto rows = [&](int t) {
        const TableSpec& table = spec.tables[static_cast<std::size_t>(t)];
        const TableGrid& grid = tables[static_cast<std::size_t>(t)];
        return grid.rows(outcome.fileFound ? outcome.rowsRead[static_cast<std::size_t>(t)]
                                           : contentRows(table, grid));
    };
    return {rows(SnmpReadTable), rows(SnmpWriteTable), snmpTrapPath};
}

} // namespace corvane
