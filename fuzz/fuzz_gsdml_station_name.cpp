// Any bytes as the station name of a GSDML file: the file stays well-formed XML with the name in both
// station attributes.
#include "descriptors/gsdml_writer.h"
#include "descriptors/latin1_xml_text.h"

#include <pugixml.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string name(reinterpret_cast<const char*>(data), size);
    const std::string content = corvane::gsdmlFileContent({name, 24, 132});
    pugi::xml_document document;
    if (!document.load_buffer(content.data(), content.size())) std::abort();
    const pugi::xml_node item = document.first_element_by_path(
        "ISO15745Profile/ProfileBody/ApplicationProcess/DeviceAccessPointList/DeviceAccessPointItem");
    // Read back, the name is whatever the file holds; written again it is the same text.
    const char* stored = item.attribute("DNS_CompatibleName").value();
    if (std::strcmp(stored, item.attribute("ImplementationType").value()) != 0) std::abort();
    if (corvane::latin1AttributeValue(stored) != corvane::latin1AttributeValue(name)) std::abort();
    return 0;
}
