/*
 * Reads the PROFINET station name and the cyclic input length from ParGen.xml and DALI_Access.xml;
 * the output length stays the struct default. The input length is computed only when ParGen.xml
 * exists.
 */
#include "descriptors/profinet_parameters.h"

#include "common/text_util.h"
#include "common/xml_file.h"

#include <string_view>

namespace corvane {

namespace {

constexpr int kBytesPerFlag = 8;

bool fileExists(const std::filesystem::path& path) {
    // An error while checking for the file counts as a missing file, which gives the defaults
    // instead of an exception.
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}

int countFlagsSet(const std::filesystem::path& daliAccessPath) {
    if (!fileExists(daliAccessPath)) return 0;
    pugi::xml_document document;
    loadXmlFile(daliAccessPath, document);
    int count = 0;
    for (pugi::xml_node child : rootOf(document).children())
        if (child.type() == pugi::node_element && std::string_view(child.text().get()) == "1") ++count;
    return count;
}

} // namespace

ProfinetParameters ReadProfinetParameters(const ProfinetSources& sources) {
    ProfinetParameters parameters;
    parameters.StationName.clear();
    if (fileExists(sources.parGen)) {
        pugi::xml_document parGen;
        loadXmlFile(sources.parGen, parGen);
        const pugi::xml_node root = rootOf(parGen);
        parameters.StationName = childTextOr(root, "PROFINET_NAME_STA", "");
        // Example: three flags set plus DALI-2 enabled give 8 * 3 + 8 = 32.
        parameters.GsdmlInputLength = kBytesPerFlag * countFlagsSet(sources.daliAccess);
        if (childFlag(root, "DALI_ENABLE_DALI_2")) parameters.GsdmlInputLength += kBytesPerFlag;
    }
    // A name made only of spaces also becomes the default; any other name is kept untrimmed.
    if (trim(parameters.StationName).empty()) parameters.StationName = kDefaultStationName;
    return parameters;
}

} // namespace corvane
