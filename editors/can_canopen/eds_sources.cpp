/*
 * Loads the PDO and SDO server files with the same table specs their editors use, and passes the
 * rows to the row-based EDS writer. readPdoRows widens each PDO table by one row so that an
 * overlong section reaches the writer, while readServerSdoRows rejects rows beyond the SDO table
 * itself with an EdsError. The file-set overload reads both files before it writes, so a throw
 * from either read leaves the EDS file untouched.
 */
#include "editors/can_canopen/eds_sources.h"

#include "common/table/table_file.h"
#include "editors/can_canopen/eds_error.h"
#include "editors/can_canopen/eds_writer.h"
#include "editors/can_canopen/pdo_file.h"
#include "editors/can_canopen/sdo_files.h"

namespace corvane {

namespace {

namespace fs = std::filesystem;

// Takes only as many rows from grid `table` as the load reported reading for it; `table` is a
// PdoTable or SdoTable value and indexes both the grids and the outcome's counts.
std::vector<TableRow> rowsRead(const std::vector<TableGrid>& tables, const LoadOutcome& outcome, int table) {
    const auto t = static_cast<std::size_t>(table);
    return tables[t].rows(outcome.rowsRead[t]);
}

} // namespace

PdoRows readPdoRows(const fs::path& path) {
    TableFileSpec spec = pdoFile();
    // One row beyond the table: the writer names it rather than the EDS silently leaving it out.
    for (TableSpec& table : spec.tables)
        table.dataRows = kPdoRows + 1;
    std::vector<TableGrid> tables;
    const LoadOutcome outcome = loadTableFile(spec, path, tables);
    // Receive rows come first and transmit rows second; the path goes along so that the writer can
    // name the source.
    return {rowsRead(tables, outcome, ReceivePdoTable), rowsRead(tables, outcome, TransmitPdoTable), path};
}

ServerSdoRows readServerSdoRows(const fs::path& path) {
    const TableFileSpec spec = sdoServerFile();
    std::vector<TableGrid> tables;
    const LoadOutcome outcome = loadTableFile(spec, path, tables);
    // Indexed by SdoTable value, so the order must match the enum. A file with any row past 500
    // fails at row 501, the first row the table cannot hold, however many rows lie beyond.
    static const char* const kTableNames[] = {"SDO in Read", "SDO in Write"};
    for (int table : {SdoReadTable, SdoWriteTable})
        if (outcome.rowsBeyond[static_cast<std::size_t>(table)] > 0)
            throw EdsError(path, std::string(kTableNames[table]) + " row " +
                                     std::to_string(kSdoServerRows + 1) + ": more than " +
                                     std::to_string(kSdoServerRows) + " rows, the most the table holds");
    return {rowsRead(tables, outcome, SdoReadTable), rowsRead(tables, outcome, SdoWriteTable), path};
}

void WriteEdsFile(const fs::path& fileName, const ProjectFileSet& files, const EdsTime& localTime) {
    // The PDO file is read first, so when both files are faulty the PDO error is the one reported.
    const PdoRows pdos = readPdoRows(files.path(ProjectFile::Pdo));
    const ServerSdoRows server = readServerSdoRows(files.path(ProjectFile::SdoServer));
    WriteEdsFile(fileName, pdos, server, localTime);
}

} // namespace corvane
