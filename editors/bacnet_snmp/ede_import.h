#pragma once
// The objects chosen in an EDE file, copied into the BACnet access tables: the device address the import
// dialog accepts, the rows made of each object, and what did not fit. The window's Import EDE button and
// `corvane-cli ede --import` both import through here.
#include "common/table/table_grid.h"
#include "common/table/table_navigation.h"
#include "common/text_source.h"
#include "editors/bacnet_snmp/ede_file.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

inline constexpr int kEdeIpAddressWrongText = 1616;
inline constexpr int kEdeSlaveIdWrongText = 1617;
inline constexpr int kObjectsLeftOutText = 1493;

// The catalogue message refusing a device address for a BACnet type: BACnet/IP needs four dot-separated
// numbers 0 to 255, MS/TP a station number 0 to 254; other types take any text. Nothing when accepted.
std::optional<int> edeAddressProblem(int bacnetType, std::string_view address);

struct EdeImportOutcome {
    int readRows = 0;                   // rows filled in the read table
    int writeRows = 0;                  // rows filled in the write table
    int readLeftOut = 0;                // objects to read that found no free row
    int writeLeftOut = 0;               // objects to write that found no free row
    std::vector<CellPosition> readCut;  // read cells whose text was cut to what the cell holds
    std::vector<CellPosition> writeCut; // the same in the write table
};

// Copies the objects to import and read into the read table and those to import and write into the write
// table, one row per object in file order, from the table's first row whose `keyColumn` cell is blank on
// (rows below it are overwritten). Objects beyond the last row are counted, not imported. The Position cell
// of a new row stays empty: the DALI channel is the engineer's choice.
EdeImportOutcome importEdeObjects(const std::vector<TBACnet_Var>& objects, const std::string& address,
                                  int keyColumn, TableGrid& read, TableGrid& write);

// One message per table that could not take every object: the page's name and how many were left out.
std::vector<std::string> importProblems(const EdeImportOutcome& outcome, const TextSource& texts);

// One message per table with texts longer than their cells hold (a name and description over 255
// characters): the page's name, then each cut cell by row and column. The import stands; these only tell.
std::vector<std::string> importCutMessages(const EdeImportOutcome& outcome, const TableGrid& read,
                                           const TableGrid& write, const TextSource& texts);

} // namespace corvane
