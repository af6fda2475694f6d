#include "editors/can_canopen/eds_writer.h"

#include "common/safe_write.h"

namespace corvane {

void WriteEdsFile(const std::filesystem::path& fileName, const PdoRows& pdoRows,
                  const ServerSdoRows& serverRows, const EdsTime& localTime) {
    // Everything is read and checked before the first line is built, so a problem writes nothing.
    const PdoTables pdos = LoadPdoLists(pdoRows);
    ServerObjectList server = LoadServerSdoList(serverRows, pdos);
    SortSubIndexes(server);
    std::string text;
    for (const std::string& line : EdsLines(pdos, server, localTime)) {
        text += line;
        text += "\r\n";
    }
    writeFileAtomically(fileName, text);
}

} // namespace corvane
