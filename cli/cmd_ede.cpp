#include "cli/cli_command.h"
#include "editors/bacnet_snmp/ede_file.h"

#include <algorithm>
#include <ostream>

namespace corvane::cli {

namespace {

const char* yesNo(bool flag) { return flag ? "Y" : "N"; }

// A tab inside a field would shift every column after it.
std::string oneField(std::string text) {
    std::replace(text.begin(), text.end(), '\t', ' ');
    return text;
}

} // namespace

// Lists the objects the import dialog offers, as it first ticks them: Import, Read, Write, name, object
// type, instance, description, Commandable, tab-separated, in file order.
int runEde(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const Command self{"ede", "FILE", runEde};
    if (args.size() != 1 || args[0].starts_with("--")) return usageError(self, err);
    for (const TBACnet_Var& object : Load_EDE_File(args[0])) {
        out << yesNo(object.import) << '\t' << yesNo(object.read) << '\t' << yesNo(object.write) << '\t'
            << oneField(object.object_name) << '\t' << object.object_type << '\t' << object.object_instance << '\t'
            << oneField(object.description) << '\t' << yesNo(object.commandable) << '\n';
    }
    return kOk;
}

} // namespace corvane::cli
