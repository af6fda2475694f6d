#pragma once
// The text of the gateway's MIB module, line by line (without line ends), in its two forms.
#include "descriptors/mib_objects.h"

#include <string>
#include <vector>

namespace corvane {

// The module as the gateway's own tools have always read it: SMIv1 imports beside SMIv2 macros, and
// notifications written like objects. net-snmp loads it.
std::vector<std::string> MibModuleLines(const MibObjects& objects);

// The same objects, names and object identifiers as a strictly valid SMIv2 module: imports from
// SNMPv2-SMI and SNMPv2-CONF only, Integer32 for integers, notifications that name their object instead
// of a syntax, and a conformance section grouping every object and notification.
std::vector<std::string> Smiv2MibModuleLines(const MibObjects& objects);

} // namespace corvane
