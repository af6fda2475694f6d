// Any bytes given as SNMP_Trap.xml, through the MIB writer in both forms: refused with FileError (MibError
// included), or written as a module that reads back: printable ASCII lines (tabs too) ending in CR LF, "END"
// last, and each object defined by exactly one line that starts with its name and "OBJECT-TYPE".
#include "common/bounded_read.h"
#include "common/file_error.h"
#include "descriptors/mib_file.h"
#include "descriptors/mib_source.h"
#include "fuzz/fuzz_folder.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> linesOf(const std::string& text) {
    if (text.size() < 2 || text.substr(text.size() - 2) != "\r\n") std::abort();
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    for (const std::string& line : lines)
        for (const char c : line)
            if ((c < 0x20 && c != '\t') || c > 0x7E) std::abort();
    return lines;
}

// How many lines define each name: those whose first two words are the name and "OBJECT-TYPE". One pass over
// the module, so that a module of many objects stays quick.
std::map<std::string, int> definitionCounts(const std::vector<std::string>& lines) {
    std::map<std::string, int> counts;
    for (const std::string& line : lines) {
        std::istringstream words(line);
        std::string first, second;
        words >> first >> second;
        if (second == "OBJECT-TYPE") ++counts[first];
    }
    return counts;
}

void writeAndReadBack(const corvane::MibObjects& objects, corvane::MibForm form) {
    const auto path = corvane::fuzzing::fuzzFolder() / "module.mib";
    corvane::WriteMibFile(path, objects, form);
    const std::vector<std::string> lines = linesOf(corvane::readWholeFile(path, corvane::kTextFileLimit));
    if (lines.empty() || lines.back() != "END") std::abort();
    const std::map<std::string, int> counts = definitionCounts(lines);
    for (const auto* direction : {&objects.inputs, &objects.outputs})
        for (const corvane::MibObject& object : *direction)
            if (const auto found = counts.find(object.name); found == counts.end() || found->second != 1)
                std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto source =
        corvane::fuzzing::fuzzFile("SNMP_Trap.xml", {reinterpret_cast<const char*>(data), size});
    try {
        const corvane::MibObjects objects = corvane::CollectMibObjects(corvane::loadMibSource(source));
        writeAndReadBack(objects, corvane::MibForm::Gateway);
        corvane::CheckSmiv2Names(objects, source);
        writeAndReadBack(objects, corvane::MibForm::Smiv2);
    } catch (const corvane::FileError&) { // MibError included: entries the module cannot describe
    }
    return 0;
}
