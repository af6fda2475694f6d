/*
 * Builds the Gateway form of the MIB module as a list of lines, in a fixed order. The order is:
 * the header and identity, then the input blocks and input objects, then the output blocks and
 * output objects, then one notification per input, then END. Object identifiers come from
 * position: the k-th enabled entry gets number k under its values node. Reordering or disabling
 * rows therefore renumbers everything after that row.
 */
#include "descriptors/mib_module.h"

#include "descriptors/mib_identity.h"
#include "descriptors/mib_names.h"

namespace corvane {

namespace {

using Lines = std::vector<std::string>;

void addHeader(Lines& lines) {
    lines.insert(lines.end(), {
                                  std::string(kModuleName) + " DEFINITIONS ::= BEGIN",
                                  "IMPORTS",
                                  "       MODULE-IDENTITY,OBJECT-TYPE",
                                  "         FROM SNMPv2-SMI",
                                  "         DisplayString, TimeStamp",
                                  "         FROM SNMPv2-TC",
                                  "         enterprises",
                                  "         FROM RFC1155-SMI;",
                                  "",
                                  "identity MODULE-IDENTITY",
                                  "    LAST-UPDATED \"201701310000Z\"",
                                  "    ORGANIZATION \"" + std::string(kMibOrganization) + "\"",
                                  "    CONTACT-INFO",
                              });
    // The quote opens on the first contact line and closes on the last, so the four lines form one
    // string.
    for (std::size_t i = 0; i < kMibContactLines.size(); ++i) {
        std::string line = i == 0 ? "\t \"" : "    ";
        line += kMibContactLines[i];
        if (i + 1 == kMibContactLines.size()) line += '"';
        lines.push_back(std::move(line));
    }
    lines.insert(
        lines.end(),
        {
            "    DESCRIPTION",
            "\t\"MIB objects for agent module \"",
            "    REVISION     \"201701310000Z\"",
            "    DESCRIPTION",
            "\t\"Corrected notification \"",
            "    REVISION     \"200202060000Z\"",
            "    DESCRIPTION",
            "\t\"First draft\"",
            "    ::= { telvor 2 }",
            "telvor          OBJECT IDENTIFIER ::= { enterprises " + std::to_string(kEnterpriseNumber) + " }",
            "gateway OBJECT IDENTIFIER::= { telvor 1 }",
            "application OBJECT IDENTIFIER::= { gateway 1 }",
            "data OBJECT IDENTIFIER::= { application 1 }",
            "hellostring OBJECT-TYPE SYNTAX OCTET STRING MAX-ACCESS read-only  STATUS current  "
            "DESCRIPTION \"\" ::= { data 1}",
            "countin  OBJECT-TYPE SYNTAX INTEGER       MAX-ACCESS read-only  STATUS current  "
            "DESCRIPTION \"\" ::= { data 2}",
            "countout  OBJECT-TYPE SYNTAX INTEGER       MAX-ACCESS read-write STATUS current  "
            "DESCRIPTION \"\" ::= { data 3}",
        });
}

// The node of eight data blocks and, as its ninth child, the parent of one direction's entries.
void addBlocks(Lines& lines, const std::string& node, int dataChild, std::string_view access,
               std::string_view valuesNode) {
    // The node sits under data as child 4 (inputs) or child 5 (outputs). Blocks blk1 to blk8 are
    // its children 1 to 8, and the values node is child 9.
    lines.push_back(node + " OBJECT IDENTIFIER::= { data " + std::to_string(dataChild) + " }");
    for (int n = 1; n <= 8; ++n) {
        const std::string number = std::to_string(n);
        lines.push_back(node + "blk" + number + " OBJECT-TYPE SYNTAX OCTET STRING MAX-ACCESS " +
                        std::string(access) + " STATUS current DESCRIPTION \"data block n." + number +
                        "\" ::= { " + node + " " + number + " }");
    }
    // The leading space is part of the emitted line; the Gateway form keeps this layout.
    lines.push_back(" " + std::string(valuesNode) + " OBJECT IDENTIFIER::= { " + node + " 9 }");
}

std::string syntaxOf(const MibObject& object) {
    return object.isInt ? "INTEGER" : "OCTET STRING";
}

void addEntries(Lines& lines, const std::vector<MibObject>& objects, std::string_view access,
                std::string_view valuesNode) {
    // Numbering starts at 1: objects[0] is { bufferinval 1 }. The description is written unescaped
    // inside quotes, which isMibObjectName allows because it admits only letters, digits and
    // hyphens.
    for (std::size_t k = 0; k < objects.size(); ++k) {
        const MibObject& object = objects[k];
        lines.push_back(object.name + " OBJECT-TYPE SYNTAX " + syntaxOf(object) + " MAX-ACCESS " +
                        std::string(access) + " STATUS current DESCRIPTION \"" + object.description +
                        "\" ::= { " + std::string(valuesNode) + " " + std::to_string(k + 1) + " }");
    }
}

void addNotifications(Lines& lines, const std::vector<MibObject>& inputs) {
    lines.push_back("traps OBJECT IDENTIFIER::= { application 2 }");
    lines.push_back(" trapsval OBJECT IDENTIFIER::= { traps 1 }");
    // Notification k+1 mirrors input k: trapval1 carries the first input's syntax and description
    // under trapsval 1. Outputs get no notification.
    for (std::size_t k = 0; k < inputs.size(); ++k) {
        const std::string number = std::to_string(k + 1);
        lines.push_back(std::string(kNotificationStem) + number + " NOTIFICATION-TYPE SYNTAX " +
                        syntaxOf(inputs[k]) + " MAX-ACCESS read-only STATUS current DESCRIPTION \"" +
                        inputs[k].description + "\" ::= { trapsval " + number + " }");
    }
}

} // namespace

// Inputs are written before outputs and notifications come last, so the line order follows the
// object identifier tree.
std::vector<std::string> MibModuleLines(const MibObjects& objects) {
    Lines lines;
    addHeader(lines);
    addBlocks(lines, "bufferin", 4, "read-only", kInputValuesNode);
    addEntries(lines, objects.inputs, "read-only", kInputValuesNode);
    addBlocks(lines, "bufferout", 5, "read-write", kOutputValuesNode);
    addEntries(lines, objects.outputs, "read-write", kOutputValuesNode);
    addNotifications(lines, objects.inputs);
    lines.push_back("END");
    return lines;
}

} // namespace corvane
