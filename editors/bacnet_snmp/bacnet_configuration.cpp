/*
 * Reads, for the BACnet access editor, the BACnet type from ParGen.xml and the positions of the
 * enabled DALI-2 rules from DALI2_Access.xml.
 */
#include "editors/bacnet_snmp/bacnet_configuration.h"

#include "common/text_util.h"
#include "common/xml_file.h"
#include "dali/dali2_access_file.h"

namespace corvane {

std::optional<int> readBacnetType(const std::filesystem::path& parGen) {
    std::error_code ignored;
    // An error while checking for the file counts as no file, giving nullopt rather than an
    // exception.
    if (!std::filesystem::exists(parGen, ignored)) return std::nullopt;
    pugi::xml_document document;
    loadXmlFile(parGen, document);
    const std::optional<std::string> type = childText(rootOf(document), "BACnet_Type");
    if (!type) return std::nullopt;
    return parseIntOr(*type, kBacnetIp);
}

std::vector<std::string> readDali2Positions(const std::filesystem::path& dali2Access) {
    std::vector<std::string> positions;
    const std::optional<Dali2Access> tables = readDali2AccessFile(dali2Access);
    if (!tables) return positions;
    for (const TableRow& rule : tables->rules)
        if (rule[RuEnable] == "Y" && !trim(rule[RuPosition]).empty()) positions.push_back(rule[RuPosition]);
    return positions;
}

} // namespace corvane
