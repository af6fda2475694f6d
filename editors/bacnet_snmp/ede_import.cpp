/*
 * Turns the EDE objects picked for import into rows of the BACnet read and write tables and
 * reports what did not fit. importEdeObjects runs fill once per table. For each wanted object,
 * fill asks readRow or writeRow for its cells, cuts them to the cell lengths through cutToCells
 * and writes them from the first blank row on, counting objects past the table's end. The outcome
 * it returns is what importProblems and importCutMessages turn into page-prefixed messages, so
 * those must get that same outcome and the same grids. edeAddressProblem separately checks the
 * device address typed for the import.
 */
#include "editors/bacnet_snmp/ede_import.h"

#include "common/field_parsers.h"
#include "common/table/cell_length.h"
#include "common/table/row_rules.h"
#include "editors/bacnet_snmp/bacnet_columns.h"
#include "editors/bacnet_snmp/bacnet_configuration.h"
#include "editors/bacnet_snmp/bacnet_lists.h"

namespace corvane {

namespace {

constexpr int kReadPageText = 1406, kWritePageText = 1407;
// Highest MS/TP station accepted: 0 to 254 pass, while 255 and negative numbers are refused.
constexpr long long kMaxSlaveId = 254;

// What an imported row starts with besides the object's own cells.
constexpr const char* kPollTime = "1000";
constexpr const char* kNoErrors = "0";
constexpr const char* kFirstBit = "0";
constexpr const char* kPriority = "0";

// Joined with " - ", so the name "AI1" and the description "Room" give "AI1 - Room". When the pair
// is longer than the mnemonic cell holds, cutToCells shortens it.
std::string mnemonicOf(const TBACnet_Var& object) {
    return object.object_name + " - " + object.description;
}

TableRow readRow(const TBACnet_Var& object, const std::string& address) {
    // Slot 0 holds column 1, hence the col - 1 in the setter. Columns never set, such as Position,
    // keep the text the row was built with.
    TableRow cells(kReadColumns - 1);
    auto set = [&](ReadColumn col, std::string text) {
        cells[static_cast<std::size_t>(col - 1)] = std::move(text);
    };
    set(RdEnable, "Y");
    set(RdAddress, address);
    set(RdObjectType, std::string(edeObjectTypeName(object.object_type)));
    set(RdInstance, std::to_string(object.object_instance));
    set(RdProperty, std::string(kPresentValue));
    set(RdNumByte, std::to_string(edeNumberOfBytes(object.object_type)));
    set(RdEnableDestination, "N");
    set(RdPollTime, kPollTime);
    set(RdMaxError, kNoErrors);
    set(RdStartBit, kFirstBit);
    set(RdSwap, "N");
    set(RdMnemonic, mnemonicOf(object));
    return cells;
}

TableRow writeRow(const TBACnet_Var& object, const std::string& address) {
    TableRow cells(kWriteColumns - 1);
    auto set = [&](WriteColumn col, std::string text) {
        cells[static_cast<std::size_t>(col - 1)] = std::move(text);
    };
    set(WrEnable, "Y");
    set(WrAddress, address);
    set(WrObjectType, std::string(edeObjectTypeName(object.object_type)));
    set(WrDataType, std::string(edeDataType(object.object_type)));
    set(WrInstance, std::to_string(object.object_instance));
    set(WrProperty, std::string(kPresentValue));
    set(WrPriority, kPriority);
    set(WrNumByte, std::to_string(edeNumberOfBytes(object.object_type)));
    set(WrEnableDestination, "N");
    set(WrOnChange, "N");
    set(WrOnTimer, "N");
    set(WrPollTime, kPollTime);
    set(WrMaxError, kNoErrors);
    set(WrStartBit, kFirstBit);
    set(WrSwap, "N");
    set(WrMnemonic, mnemonicOf(object));
    return cells;
}

// Fills the table from its first blank row with the rows of the objects `wanted` picks; returns the rows
// filled and counts the objects left out.
// The row's texts cut to what their cells hold, each cut cell noted.
TableRow cutToCells(TableRow cells, const TableGrid& grid, int row, std::vector<CellPosition>& cut) {
    // Index i is column i + 1, matching the col - 1 mapping of readRow and writeRow.
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const int col = static_cast<int>(i) + 1;
        // cutToCellLength shortens the text in place to the column's limit and reports whether it
        // cut. Each cut cell's row and column are kept for importCutMessages.
        if (cutToCellLength(cells[i], grid.column(col))) cut.push_back({row, col});
    }
    return cells;
}

template <class Wanted, class MakeRow>
int fill(TableGrid& grid, int keyColumn, const std::vector<TBACnet_Var>& objects, Wanted wanted,
         MakeRow makeRow, int& leftOut, std::vector<CellPosition>& cut) {
    // Filling starts right below the last row that extent finds in keyColumn, e.g. extent 10 gives
    // row 11. Rows from there down are overwritten whatever they hold.
    int row = grid.extent(keyColumn) + 1;
    int filled = 0;
    for (const TBACnet_Var& object : objects) {
        if (!wanted(object)) continue;
        // Rows from RowCount() on count as beyond the table. With RowCount 13 and start row 11,
        // rows 11 and 12 are filled and each further wanted object only raises leftOut. The loop
        // goes on so that all left-out objects are counted.
        if (row >= grid.RowCount()) {
            // leftOut is added to, not reset, so a fresh count needs the caller's outcome to start
            // at zero.
            ++leftOut;
            continue;
        }
        grid.setRowCells(row, cutToCells(makeRow(object), grid, row, cut));
        ++row;
        ++filled;
    }
    return filled;
}

} // namespace

std::optional<int> edeAddressProblem(int bacnetType, std::string_view address) {
    // An address that ParseIpBytes does not accept yields the IP message; the parsed bytes are
    // discarded.
    if (bacnetType == kBacnetIp) {
        std::array<std::uint8_t, 4> bytes{};
        return ParseIpBytes(address, bytes) ? std::optional<int>(kEdeIpAddressWrongText) : std::nullopt;
    }
    if (bacnetType == kBacnetMstp) {
        // The number cellInteger reads is only range-checked here, so any text it maps outside
        // 0..254 draws the slave-ID message.
        const long long station = cellInteger(address);
        return station >= 0 && station <= kMaxSlaveId ? std::nullopt
                                                      : std::optional<int>(kEdeSlaveIdWrongText);
    }
    // Any other BACnet type accepts every address, an empty one included.
    return std::nullopt;
}

EdeImportOutcome importEdeObjects(const std::vector<TBACnet_Var>& objects, const std::string& address,
                                  int keyColumn, TableGrid& read, TableGrid& write) {
    EdeImportOutcome outcome;
    // Both tables use the same keyColumn and address. An object ticked for import, read and write
    // becomes a row in each table.
    outcome.readRows = fill(
        read, keyColumn, objects, [](const TBACnet_Var& object) { return object.import && object.read; },
        [&](const TBACnet_Var& object) { return readRow(object, address); }, outcome.readLeftOut,
        outcome.readCut);
    outcome.writeRows = fill(
        write, keyColumn, objects, [](const TBACnet_Var& object) { return object.import && object.write; },
        [&](const TBACnet_Var& object) { return writeRow(object, address); }, outcome.writeLeftOut,
        outcome.writeCut);
    return outcome;
}

std::vector<std::string> importProblems(const EdeImportOutcome& outcome, const TextSource& texts) {
    std::vector<std::string> problems;
    const struct {
        int leftOut;
        int page;
    } tables[] = {{outcome.readLeftOut, kReadPageText}, {outcome.writeLeftOut, kWritePageText}};
    // Read page first, then write. A table whose objects all fit adds nothing, so an empty result
    // means every object found a row.
    for (const auto& table : tables)
        if (table.leftOut > 0)
            problems.push_back(texts[table.page] + " - " +
                               formatRowMessage(texts[kObjectsLeftOutText], table.leftOut));
    return problems;
}

std::vector<std::string> importCutMessages(const EdeImportOutcome& outcome, const TableGrid& read,
                                           const TableGrid& write, const TextSource& texts) {
    std::vector<std::string> messages;
    const struct {
        const std::vector<CellPosition>& cut;
        const TableGrid& grid;
        int page;
    } tables[] = {{outcome.readCut, read, kReadPageText}, {outcome.writeCut, write, kWritePageText}};
    // Only a table with cut cells produces a message, listing the positions from its own grid.
    for (const auto& table : tables)
        if (!table.cut.empty())
            messages.push_back(texts[table.page] + " - " + cutCellsMessage(table.grid, table.cut, texts));
    return messages;
}

} // namespace corvane
