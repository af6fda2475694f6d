#pragma once
// The MIB button: asks where the gateway's MIB module goes and writes it there from the configuration's
// SNMP_Trap.xml, replacing an existing file only when the user agrees.
#include "common/platform.h"
#include "common/text_source.h"

#include <filesystem>
#include <string>
#include <vector>

namespace corvane {

enum class MibSaveOutcome { Written, Cancelled, NotReplaced, Failed };

// The question before an existing file is replaced.
inline constexpr int kTextReplaceMibFile = 905;
// The save dialog's file types and the extension added to a name typed without one.
inline constexpr const char* kMibFileFilter = "Management Information Base (*.mib)|*.mib";
inline constexpr const char* kMibFileExtension = "mib";

// The object names of the last module written (MibInputNames and MibOutputNames): the descriptions of the
// enabled read and write entries, in file order.
struct MibNameLists {
    std::vector<std::string>& inputs;
    std::vector<std::string>& outputs;
};

// A save dialog in `projectDir`; an existing file is replaced only after question 905 is answered Yes. The
// entries are those of `snmpTrapPath` (loadMibSource); a file the trap editor cannot load, entries the
// module cannot describe and a file that cannot be written are shown naming the file, and nothing is
// written then.
MibSaveOutcome SaveMibFile(const std::filesystem::path& projectDir, const std::filesystem::path& snmpTrapPath,
                           MibNameLists names, const TextSource& texts, Platform& platform);

} // namespace corvane
