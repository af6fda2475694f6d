/*
 * Reads the PDO and SDO server editors' rows into the lists the EDS writer uses, and stops with an
 * EdsError at the first row it cannot accept. LoadPdoLists must run first, because
 * LoadServerSdoList needs the PDO counts to tell which indexes the EDS already uses.
 * LoadServerSdoList groups the server rows into one record per index through AddSdoEntry and
 * FindSdoIndex. SortSubIndexes then orders each record's subentries, as the EDS lines expect.
 */
#include "editors/can_canopen/eds_objects.h"

#include "common/table/row_cell.h"
#include "common/text_util.h"
#include "editors/can_canopen/canopen_columns.h"
#include "editors/can_canopen/eds_error.h"
#include "editors/can_canopen/eds_hex.h"
#include "editors/can_canopen/eds_layout.h"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

namespace corvane {

namespace {

std::string rowText(std::string_view table, std::size_t r) {
    // Row numbers in messages count from 1, so r = 0 gives "Receive PDO row 1".
    return std::string(table) + " row " + std::to_string(r + 1);
}

std::vector<PdoEntry> loadPdoDirection(const std::vector<TableRow>& rows, std::string_view table,
                                       const std::filesystem::path& source) {
    // Both PDO tables hold COB-ID and Dimension in the same two columns.
    static_assert(std::size_t(PdoReceiveColumn::CobId) == std::size_t(PdoTransmitColumn::CobId));
    static_assert(std::size_t(PdoReceiveColumn::Dimension) == std::size_t(PdoTransmitColumn::Dimension));
    // The row count is checked before any parsing. The row named is the first one past the limit:
    // 31 rows give "row 31".
    if (rows.size() > kMaxPdos)
        throw EdsError(source, rowText(table, kMaxPdos) + ": more than " + std::to_string(kMaxPdos) +
                                   " PDOs, the most a direction holds");
    std::vector<PdoEntry> entries;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        PdoEntry entry;
        // A bad COB-ID is not reported. Only the Dimension is range-checked below.
        entry.cobId = parseIntOr(cellAt(rows[r], std::size_t(PdoReceiveColumn::CobId)), 0);
        entry.dimension =
            parseIntOr(cellAt(rows[r], std::size_t(PdoReceiveColumn::Dimension)), kMaxPdoDimension);
        // A Dimension that parses but lies out of range, such as 9 or -1, stops the whole load.
        if (entry.dimension < 0 || entry.dimension > kMaxPdoDimension)
            throw EdsError(source, rowText(table, r) + ": the Dimension " + std::to_string(entry.dimension) +
                                       " lies outside 0 to " + std::to_string(kMaxPdoDimension));
        entries.push_back(entry);
    }
    return entries;
}

// Holds a reference to its rows, so it must not outlive the ServerSdoRows it was built from.
struct ServerSection {
    const std::vector<TableRow>& rows;
    std::string_view table;
    bool readonly;
};

// Plain decimal is tried first, and parseInt only when that fails. Text that neither accepts names
// the row and the column in the error.
std::int32_t serverNumber(const TableRow& row, SdoServerColumn column, std::string_view name,
                          const std::string& where, const std::filesystem::path& source) {
    const std::string_view text = cellAt(row, std::size_t(column));
    std::int32_t value;
    if (parsePlainDecimal(text, value)) return value;
    if (auto parsed = parseInt(text)) return *parsed;
    throw EdsError(source,
                   where + ": the " + std::string(name) + " \"" + std::string(text) + "\" is not a number");
}

} // namespace

PdoTables LoadPdoLists(const PdoRows& rows) {
    PdoTables tables;
    tables.receive = loadPdoDirection(rows.receive, "Receive PDO", rows.source);
    tables.transmit = loadPdoDirection(rows.transmit, "Transmit PDO", rows.source);
    return tables;
}

ServerObjectList LoadServerSdoList(const ServerSdoRows& rows, const PdoTables& pdos) {
    ServerObjectList list;
    // Keyed by the truncated index and subindex, so duplicates are caught across both tables. The
    // stored text is the first row, quoted in the message.
    std::map<std::pair<std::uint16_t, std::uint8_t>, std::string> firstRows; // each entry's row, for messages
    for (const ServerSection& section :
         {ServerSection{rows.read, "SDO in Read", true}, ServerSection{rows.write, "SDO in Write", false}}) {
        for (std::size_t r = 0; r < section.rows.size(); ++r) {
            const TableRow& row = section.rows[r];
            const std::string where = rowText(section.table, r);
            const std::int32_t index = serverNumber(row, SdoServerColumn::Index, "Index", where, rows.source);
            const std::int32_t subIndex =
                serverNumber(row, SdoServerColumn::SubIndex, "SubIndex", where, rows.source);
            const std::int32_t nByte =
                serverNumber(row, SdoServerColumn::NByte, "N Byte", where, rows.source);
            // The casts keep the low 16 and 8 bits, so 0x12000 is checked as 0x2000. AddSdoEntry
            // stores the same truncated values.
            const auto object = static_cast<std::uint16_t>(index);
            const auto sub = static_cast<std::uint8_t>(subIndex);
            // The clash depends on the PDO counts. With two receive PDOs, 0x1401 is refused; with
            // one, it is accepted.
            if (isEdsOwnIndex(object, pdos))
                throw EdsError(rows.source, where + ": the index 0x" + edsHex(object, 4) +
                                                " is already a communication or PDO object of the EDS");
            // emplace keeps the existing entry, so `first` points at the earlier row when the key
            // repeats.
            auto [first, added] = firstRows.emplace(std::pair{object, sub}, where);
            if (!added)
                throw EdsError(rows.source, where + ": the index 0x" + edsHex(object, 4) + " subindex 0x" +
                                                edsHex(sub, 2) + " is already listed in " + first->second);
            // Raw numbers are passed on, and AddSdoEntry applies the same truncating casts.
            AddSdoEntry(list, index, subIndex, nByte, section.readonly);
        }
    }
    return list;
}

void AddSdoEntry(ServerObjectList& list, std::int32_t index, std::int32_t subIndex, std::int32_t nByte,
                 bool readonly) {
    SdoSubType entry{static_cast<std::uint8_t>(subIndex), static_cast<std::uint8_t>(nByte), readonly, {}};
    // A new index is appended at the end, so records keep the order in which each index first
    // appears.
    const int found = FindSdoIndex(list, static_cast<std::uint16_t>(index));
    if (found < 0)
        list.push_back({static_cast<std::uint16_t>(index), {std::move(entry)}});
    else
        list[static_cast<std::size_t>(found)].subIndexes.push_back(std::move(entry));
}

// Compares each 16-bit index with the full 32-bit argument. An argument outside 0 … 0xFFFF never
// matches and gives -1.
int FindSdoIndex(const ServerObjectList& list, std::int32_t index) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].index == index) return static_cast<int>(i);
    return -1;
}

// A stable sort leaves equal subindexes, if any got through, in the order they were added.
void SortSubIndexes(ServerObjectList& list) {
    for (SdoIndex& record : list)
        std::stable_sort(record.subIndexes.begin(), record.subIndexes.end(),
                         [](const SdoSubType& a, const SdoSubType& b) { return a.sub < b.sub; });
}

bool isEdsOwnIndex(std::uint16_t index, const PdoTables& pdos) {
    auto listed = [index](const auto& objects) {
        return std::find(objects.begin(), objects.end(), index) != objects.end();
    };
    // The fixed lists are checked first. With no PDOs, every range below is empty and only those
    // lists can match.
    if (listed(kMandatoryObjects) || listed(kFixedOptionalObjects)) return true;
    auto within = [index](std::uint16_t base, std::size_t count) {
        // The sum is formed in size_t, so a range never wraps. With one receive PDO, 0x1600 lies
        // within and 0x1601 does not.
        return index >= base && index < base + count;
    };
    const std::size_t nR = pdos.receive.size();
    const std::size_t nT = pdos.transmit.size();
    return within(kReceiveCommunicationBase, nR) || within(kReceiveMappingBase, nR) ||
           within(kTransmitCommunicationBase, nT) || within(kTransmitMappingBase, nT) ||
           within(kReceiveDataBase, nR) || within(kTransmitDataBase, nT);
}

} // namespace corvane
