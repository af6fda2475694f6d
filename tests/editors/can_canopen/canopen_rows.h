/*
 * Builds whole rows for the PDO receive, PDO transmit and SDO server tables, the list of EDS cases
 * built from them, and the files those rows become in a configuration folder. Each row helper
 * starts from one "0" per column, sized by the column enum's Count, and sets only the cells a case
 * varies, so each table column is filled whatever its meaning. An EdsCase bundles PDO rows, server
 * rows and an EdsTime, and writeEdsSources turns its rows into table grids and writes each side
 * through its editor's TableFileSpec.
 */
#pragma once
// Rows of the PDO and SDO server editors' tables as the EDS writer receives them, and the cases the EDS
// tests write.
#include "common/table/table_file.h"
#include "editors/can_canopen/canopen_columns.h"
#include "editors/can_canopen/eds_objects.h"
#include "editors/can_canopen/eds_time.h"
#include "editors/can_canopen/pdo_file.h"
#include "editors/can_canopen/sdo_files.h"

#include <string>
#include <vector>

namespace corvane::testing {

// Every cell is "0" but COB-ID, Dimension and the Mnemonic "rx", so the caller's two strings are
// the only cells that change.
inline TableRow receivePdoRow(std::string cobId, std::string dimension) {
    TableRow row(std::size_t(PdoReceiveColumn::Count), "0");
    row[std::size_t(PdoReceiveColumn::CobId)] = std::move(cobId);
    row[std::size_t(PdoReceiveColumn::Dimension)] = std::move(dimension);
    row[std::size_t(PdoReceiveColumn::Mnemonic)] = "rx";
    return row;
}

// Like the receive row, with OnChange set to "Y" and the Mnemonic "tx".
inline TableRow transmitPdoRow(std::string cobId, std::string dimension) {
    TableRow row(std::size_t(PdoTransmitColumn::Count), "0");
    row[std::size_t(PdoTransmitColumn::CobId)] = std::move(cobId);
    row[std::size_t(PdoTransmitColumn::Dimension)] = std::move(dimension);
    row[std::size_t(PdoTransmitColumn::OnChange)] = "Y";
    row[std::size_t(PdoTransmitColumn::Mnemonic)] = "tx";
    return row;
}

// Index, SubIndex and NByte are passed as text as written, decimal or "0x", and the Mnemonic is
// always "value".
inline TableRow serverRow(std::string index, std::string subIndex, std::string nByte) {
    TableRow row(std::size_t(SdoServerColumn::Count), "0");
    row[std::size_t(SdoServerColumn::Index)] = std::move(index);
    row[std::size_t(SdoServerColumn::SubIndex)] = std::move(subIndex);
    row[std::size_t(SdoServerColumn::NByte)] = std::move(nByte);
    row[std::size_t(SdoServerColumn::Mnemonic)] = "value";
    return row;
}

struct EdsCase {
    const char* name;
    PdoRows pdos;
    ServerSdoRows server;
    EdsTime time;
};

// The EDS files the tests write: each has its golden file <name>.eds.
inline std::vector<EdsCase> edsCases() {
    std::vector<EdsCase> cases;
    cases.push_back({"no_project_files", {}, {}, {2025, 12, 9, 13, 5}});
    // Only the receive side has a row; the empty transmit list and the file name follow it.
    cases.push_back(
        {"one_receive_pdo", {{receivePdoRow("385", "2")}, {}, "PDO_CANopen.xml"}, {}, {2025, 7, 3, 0, 15}});
    // 0x2000 = 8192, 0x2100 = 8448, 0x2200 = 8704, 0x2300 = 8960.
    cases.push_back({"server_rows",
                     {},
                     {{serverRow("8192", "3", "1"), serverRow("8448", "1", "3"), serverRow("8448", "0", "4"),
                       serverRow("8704", "2", "2")},
                      {serverRow("8960", "1", "1"), serverRow("8192", "1", "2"), serverRow("8704", "1", "4")},
                      "SDO_Server_CANopen.xml"},
                     {2025, 7, 3, 12, 30}});
    // Subindexes whose decimal and hexadecimal names differ (10, 15, 16, 255 become A, F, 10, FF),
    // all under the same index written as "0x2000".
    cases.push_back(
        {"subindex_ten_and_more",
         {},
         {{serverRow("0x2000", "9", "1"), serverRow("0x2000", "10", "2"), serverRow("0x2000", "255", "4")},
          {serverRow("0x2000", "16", "1"), serverRow("0x2000", "15", "1")},
          "SDO_Server_CANopen.xml"},
         {2024, 2, 29, 12, 0}});
    // Bad cells on purpose: Dimension "0" and "x", COB-IDs "-1" and "no"; the server index 24575
    // is 0x5FFF.
    cases.push_back({"both_directions",
                     {{receivePdoRow("0x201", "8"), receivePdoRow("515", "0")},
                      {transmitPdoRow("0x181", "x"), transmitPdoRow("-1", "1"), transmitPdoRow("no", "3")},
                      "PDO_CANopen.xml"},
                     {{serverRow("24575", "0", "1")}, {}, "SDO_Server_CANopen.xml"},
                     {2025, 1, 31, 23, 59}});
    return cases;
}

// The largest EDS the rows allow: 30 PDOs of 8 bytes a direction and server objects with many subentries.
inline EdsCase fullEdsCase() {
    EdsCase full{"full", {{}, {}, "PDO_CANopen.xml"}, {{}, {}, "SDO_Server_CANopen.xml"}, {2025, 6, 1, 8, 0}};
    for (int n = 0; n < 30; ++n) {
        // COB-IDs 0x200 to 0x21D receive and 0x180 to 0x19D transmit, passed in decimal.
        full.pdos.receive.push_back(receivePdoRow(std::to_string(0x200 + n), "8"));
        full.pdos.transmit.push_back(transmitPdoRow(std::to_string(0x180 + n), "8"));
    }
    // Indexes 0x2000 to 0x200F with subindexes 0, 3, ... 39, 14 each, so 224 rows; NByte cycles as
    // 1 + sub % 4, e.g. sub 3 gives 4, sub 6 gives 3.
    for (int index = 0x2000; index < 0x2010; ++index)
        for (int sub = 0; sub < 40; sub += 3)
            (index % 2 ? full.server.write : full.server.read)
                .push_back(
                    serverRow(std::to_string(index), std::to_string(sub), std::to_string(1 + sub % 4)));
    return full;
}

// The PDO and SDO server files of a configuration folder holding the rows of `c`, as their editors write
// them; a side without rows has no file.
inline void writeEdsSources(const std::filesystem::path& folder, const EdsCase& c) {
    const ProjectFileSet files = ProjectFileSet::inside(folder);
    auto write = [](const TableFileSpec& spec, const std::vector<std::vector<TableRow>>& rows,
                    const std::filesystem::path& path) {
        // Table t takes rows[t], so the first list (receive or read) fills the first grid; grid
        // rows start at 1, hence r + 1.
        std::vector<TableGrid> tables = makeTables(spec);
        for (std::size_t t = 0; t < rows.size(); ++t)
            for (std::size_t r = 0; r < rows[t].size(); ++r)
                tables[t].setRowCells(int(r) + 1, rows[t][r]);
        writeTableFile(spec, tables, path);
    };
    // A side with no rows writes no file at all, so a case with empty PdoRows leaves the folder
    // without a PDO file.
    if (!c.pdos.receive.empty() || !c.pdos.transmit.empty())
        write(pdoFile(), {c.pdos.receive, c.pdos.transmit}, files.path(ProjectFile::Pdo));
    if (!c.server.read.empty() || !c.server.write.empty())
        write(sdoServerFile(), {c.server.read, c.server.write}, files.path(ProjectFile::SdoServer));
}

} // namespace corvane::testing
