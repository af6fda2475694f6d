#pragma once
// The EDS of a configuration, from the rows its PDO and SDO server editors load: the EDS button and
// `corvane-cli eds`.
#include "common/project_file_set.h"
#include "editors/can_canopen/eds_objects.h"
#include "editors/can_canopen/eds_time.h"

#include <filesystem>

namespace corvane {

// Every row of both PDO sections, as the PDO editor loads them; a section longer than the editor's table
// keeps one row more, for the writer to name. Empty without the file. Throws FileError naming the file, the
// row and its line for a file that cannot be loaded.
PdoRows readPdoRows(const std::filesystem::path& path);

// Every row of both sections, as the SDO server editor loads them; empty without the file. Throws FileError
// for a file that cannot be loaded and EdsError for rows beyond the editor's table.
ServerSdoRows readServerSdoRows(const std::filesystem::path& path);

// WriteEdsFile on the rows of the configuration's PDO_CANopen.xml and SDO_Server_CANopen.xml. Nothing is
// written when either cannot be read or described.
void WriteEdsFile(const std::filesystem::path& fileName, const ProjectFileSet& files,
                  const EdsTime& localTime);

} // namespace corvane
