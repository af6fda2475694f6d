/*
 * Turns MIB objects into a module file. The objects come from the trap tables or from the
 * defaults, and the lines are generated in the chosen form. The lines are joined with CR LF,
 * including after the last one, and the whole text goes to writeFileAtomically.
 */
#include "descriptors/mib_file.h"

#include "common/safe_write.h"
#include "descriptors/mib_module.h"

namespace corvane {

void WriteMibFile(const std::filesystem::path& path, const MibObjects& objects, MibForm form) {
    const std::vector<std::string> lines =
        form == MibForm::Smiv2 ? Smiv2MibModuleLines(objects) : MibModuleLines(objects);
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += "\r\n";
    }
    writeFileAtomically(path, text);
}

void BuildMibFile(const SnmpTrapTables* tables, const std::filesystem::path& out, MibForm form) {
    const MibObjects objects = tables ? CollectMibObjects(*tables) : DefaultMibObjects();
    // Every check runs before WriteMibFile, so a MibError leaves the target untouched. The default
    // objects skip the SMIv2 name check.
    if (tables && form == MibForm::Smiv2) CheckSmiv2Names(objects, tables->source);
    WriteMibFile(out, objects, form);
}

} // namespace corvane
