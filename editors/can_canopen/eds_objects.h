#pragma once
// What the EDS describes besides its fixed objects: the PDOs of both directions and the object
// dictionary entries the gateway serves as SDO server, read from the editors' in-memory rows.
#include "common/table/table_row.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace corvane {

// A direction holds at most this many PDOs, the rows of the PDO editor's tables.
inline constexpr std::size_t kMaxPdos = 30;
// A PDO carries at most this many data bytes.
inline constexpr std::int32_t kMaxPdoDimension = 8;

struct PdoEntry {
    std::int32_t cobId = 0;
    std::int32_t dimension = kMaxPdoDimension; // data bytes, 0 … 8
};

struct PdoTables {
    std::vector<PdoEntry> receive;  // ReceivePdoTable; its size is ReceivePdoCount
    std::vector<PdoEntry> transmit; // TransmitPdoTable; its size is TransmitPdoCount
};

struct SdoSubType {
    std::uint8_t sub = 0;
    std::uint8_t quantity = 0; // data bytes: 1, 2, anything else counts as 4
    bool readonly = false;     // an "SDO in Read" entry
    std::string mnemonic;      // left empty
};

struct SdoIndex {
    std::uint16_t index = 0;
    std::vector<SdoSubType> subIndexes;
};

// One record per object index, in the order the index first occurs: "SDO in Read" rows before "SDO in Write".
using ServerObjectList = std::vector<SdoIndex>;

// The PDO editor's rows (cells as PdoReceiveColumn / PdoTransmitColumn); empty without PDO_CANopen.xml.
struct PdoRows {
    std::vector<TableRow> receive;
    std::vector<TableRow> transmit;
    std::filesystem::path source; // named in messages
};

// The SDO server editor's rows (cells as SdoServerColumn); empty without SDO_Server_CANopen.xml.
struct ServerSdoRows {
    std::vector<TableRow> read;
    std::vector<TableRow> write;
    std::filesystem::path source; // named in messages
};

// COB-ID and Dimension of every row; a COB-ID that is no integer reads 0, a Dimension that is none reads 8.
// Throws EdsError naming the source and the row for more than kMaxPdos rows in a direction or a Dimension
// outside 0 … 8.
PdoTables LoadPdoLists(const PdoRows& rows);

// The read rows, then the write rows, through AddSdoEntry. Throws EdsError naming the source and the row
// for an Index, SubIndex or NByte that is no integer, for an index and subindex listed twice, and for an
// index that the EDS's fixed or PDO objects (of `pdos`) already describe.
ServerObjectList LoadServerSdoList(const ServerSdoRows& rows, const PdoTables& pdos);

// Appends a subentry (the low 8 bits of SubIndex and NByte) to the record of the low 16 bits of Index,
// appending the record when the index is new.
void AddSdoEntry(ServerObjectList& list, std::int32_t index, std::int32_t subIndex, std::int32_t nByte,
                 bool readonly);

// The position of the first record of `index`; -1 when there is none.
int FindSdoIndex(const ServerObjectList& list, std::int32_t index);

// Orders each record's subentries by subindex, keeping the order of equal ones; the records keep their order.
void SortSubIndexes(ServerObjectList& list);

// Whether the EDS's fixed objects or the PDO objects of `pdos` use this index.
bool isEdsOwnIndex(std::uint16_t index, const PdoTables& pdos);

} // namespace corvane
