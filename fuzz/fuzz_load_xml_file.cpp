// Any bytes as an XML file on disk, loaded the way every project file is (read within the limit, UTF-8 parsed
// in place): a document or a file error naming the place, never a crash; what is read is written back or
// refused as text an XML file cannot hold.
#include "common/file_error.h"
#include "common/xml_file.h"
#include "fuzz_folder.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto file = corvane::fuzzing::fuzzFolder() / "ParGen.xml";
    corvane::fuzzing::fuzzFile("ParGen.xml", {reinterpret_cast<const char*>(data), size});
    pugi::xml_document document;
    try {
        corvane::loadXmlFile(file, document);
    } catch (const corvane::FileError&) {
        return 0;
    }
    pugi::xml_node root = corvane::rootOf(document);
    for (pugi::xml_node child : root.children())
        (void)corvane::childText(root, child.name());
    try {
        (void)corvane::serializeXml(document);
    } catch (const corvane::XmlTextError&) {
    }
    return 0;
}
