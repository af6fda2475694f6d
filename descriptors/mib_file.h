#pragma once
// Writes the gateway's MIB module file: the one entry point for the MIB button and `corvane-cli mib`.
#include "descriptors/mib_objects.h"

#include <filesystem>

namespace corvane {

enum class MibForm {
    Gateway, // the module as the gateway's tools have always read it
    Smiv2,   // a strictly valid SMIv2 module, for management tools that reject the other
};

// Writes the module of `objects` to `path`, replacing the file whole; lines end in CR LF, one byte a
// character (all ASCII, so the same in Windows-1252). Throws FileError naming the file when it cannot be
// written.
void WriteMibFile(const std::filesystem::path& path, const MibObjects& objects,
                  MibForm form = MibForm::Gateway);

// The whole writer: the objects of `tables` (null when there is no SNMP_Trap.xml: the default 64 inputs
// and 64 outputs) written to `out`. Throws MibError for entries the module cannot describe and FileError
// for a file that cannot be written; nothing is written in either case.
void BuildMibFile(const SnmpTrapTables* tables, const std::filesystem::path& out, MibForm form);

} // namespace corvane
