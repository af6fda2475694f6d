#pragma once
// The objects of the gateway's MIB module: one per enabled entry of the SNMP trap editor's read table
// (an input, also sent as a notification) and one per enabled entry of its write table (an output).
#include "common/table/table_row.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// The agent serves at most this many objects a direction.
inline constexpr std::size_t kMaxMibEntries = 256;

struct MibObject {
    std::string name; // the description, or "bufferinval"/"bufferoutval" + its number when that is empty
    std::string description; // as typed
    bool isInt = false;      // Type "INT" in any case; anything else is an octet string
    int row = 0;             // the table row it came from (1 = first), 0 for a default object
};

struct MibObjects {
    std::vector<MibObject> inputs;  // enabled read entries in table order: bufferinval 1, 2, …
    std::vector<MibObject> outputs; // enabled write entries in table order: bufferoutval 1, 2, …
};

// The trap editor's two tables as loaded from SNMP_Trap.xml (cells as SnmpReadColumn / SnmpWriteColumn).
struct SnmpTrapTables {
    std::vector<TableRow> read;
    std::vector<TableRow> write;
    std::filesystem::path source; // the file the rows came from, named in messages
};

// The module without an SNMP file: lampADV0 … lampADV63 in, lamp0 … lamp63 out, all integers.
MibObjects DefaultMibObjects();

// The enabled entries of both tables (Enable "Y" in any case). Throws MibError naming the source and the
// entry when a direction has more than kMaxMibEntries enabled entries, when a description is no valid
// object name (isMibObjectName), or when two objects of the module would carry the same name.
MibObjects CollectMibObjects(const SnmpTrapTables& tables);

// What the SMIv2 form asks of the entries' names beyond the other form: none may redefine a name the SMI
// modules define (iso, internet, enterprises, …) or differ from another name of the module only by letter
// case. Throws MibError naming the source and the entry.
void CheckSmiv2Names(const MibObjects& objects, const std::filesystem::path& source);

// A lower-case letter, then letters, digits or hyphens; no hyphen at the end or twice in a row, at
// most 64 characters, as an SMI descriptor must be.
bool isMibObjectName(std::string_view text);

} // namespace corvane
