#pragma once
// The gateway's Electronic Data Sheet (CANopen EDS 4.0): the one entry point for the EDS button and
// `corvane-cli eds`.
#include "editors/can_canopen/eds_objects.h"
#include "editors/can_canopen/eds_time.h"

#include <filesystem>
#include <string>
#include <vector>

namespace corvane {

// The EDS's lines (without line ends): identity, object lists, the fixed objects, the objects of each
// PDO and one manufacturer object per record of `server` (subentries sorted), `time` in the date and
// time lines.
std::vector<std::string> EdsLines(const PdoTables& pdos, const ServerObjectList& server, const EdsTime& time);

// Reads the PDO and SDO server rows, then writes the EDS to `fileName`, replacing the file whole; lines end
// in CR LF, every character ASCII. Throws EdsError naming the source and the row for rows the EDS cannot
// describe and FileError naming `fileName` when it cannot be written; nothing is written in either case.
void WriteEdsFile(const std::filesystem::path& fileName, const PdoRows& pdoRows,
                  const ServerSdoRows& serverRows, const EdsTime& localTime);

} // namespace corvane
