/*
 * Builds the SMIv2 form of the MIB module, with the same objects, names and object identifiers as
 * the Gateway form. Small helpers emit multi-line clauses, and Smiv2MibModuleLines calls them in
 * tree order: header, data scalars, blocks and entries for each direction, notifications, then a
 * conformance section under telvor 3. objectNames and the notification list make the groups cover
 * every object and notification written above them.
 */
#include "descriptors/mib_identity.h"
#include "descriptors/mib_module.h"
#include "descriptors/mib_names.h"

#include <string_view>

namespace corvane {

namespace {

using Lines = std::vector<std::string>;

constexpr std::string_view kIndent = "    ";
constexpr std::string_view kTextIndent = "        ";

// The keyword goes on one line and the quoted text on the next, indented further. The text is not
// escaped, so it must not contain a quote.
void addText(Lines& lines, std::string_view keyword, std::string_view text) {
    lines.push_back(std::string(kIndent) + std::string(keyword));
    lines.push_back(std::string(kTextIndent) + "\"" + std::string(text) + "\"");
}

void addHeader(Lines& lines) {
    lines.insert(lines.end(),
                 {
                     std::string(kModuleName) + " DEFINITIONS ::= BEGIN",
                     "",
                     "IMPORTS",
                     "    MODULE-IDENTITY, OBJECT-TYPE, NOTIFICATION-TYPE, Integer32, enterprises",
                     "        FROM SNMPv2-SMI",
                     "    MODULE-COMPLIANCE, OBJECT-GROUP, NOTIFICATION-GROUP",
                     "        FROM SNMPv2-CONF;",
                     "",
                     "identity MODULE-IDENTITY",
                     "    LAST-UPDATED \"201701310000Z\"",
                     "    ORGANIZATION \"" + std::string(kMibOrganization) + "\"",
                     "    CONTACT-INFO",
                 });
    // Like the Gateway form, the quote opens on the first contact line and closes after the last
    // one, giving a single string.
    for (std::size_t i = 0; i < kMibContactLines.size(); ++i) {
        std::string line(kTextIndent);
        if (i == 0) line += '"';
        line += kMibContactLines[i];
        if (i + 1 == kMibContactLines.size()) line += '"';
        lines.push_back(std::move(line));
    }
    addText(lines, "DESCRIPTION", "MIB objects for agent module");
    lines.push_back("    REVISION \"201701310000Z\"");
    addText(lines, "DESCRIPTION", "Corrected notification");
    lines.push_back("    REVISION \"200202060000Z\"");
    addText(lines, "DESCRIPTION", "First draft");
    lines.push_back("    ::= { telvor 2 }");
    lines.push_back("");
    lines.push_back("telvor OBJECT IDENTIFIER ::= { enterprises " + std::to_string(kEnterpriseNumber) + " }");
    lines.push_back("gateway OBJECT IDENTIFIER ::= { telvor 1 }");
    lines.push_back("application OBJECT IDENTIFIER ::= { gateway 1 }");
    lines.push_back("data OBJECT IDENTIFIER ::= { application 1 }");
}

// Each node is preceded by a blank line that separates definitions.
void addNode(Lines& lines, std::string_view name, std::string_view parent, std::size_t number) {
    lines.push_back("");
    lines.push_back(std::string(name) + " OBJECT IDENTIFIER ::= { " + std::string(parent) + " " +
                    std::to_string(number) + " }");
}

struct Scalar {
    std::string name;
    bool isInt;
    std::string_view access;
    std::string description;
};

void addScalar(Lines& lines, const Scalar& scalar, std::string_view parent, std::size_t number) {
    lines.push_back("");
    lines.push_back(scalar.name + " OBJECT-TYPE");
    // SMIv2 requires Integer32 where the Gateway form writes INTEGER.
    lines.push_back(std::string("    SYNTAX      ") + (scalar.isInt ? "Integer32" : "OCTET STRING"));
    lines.push_back("    MAX-ACCESS  " + std::string(scalar.access));
    lines.push_back("    STATUS      current");
    addText(lines, "DESCRIPTION", scalar.description);
    lines.push_back("    ::= { " + std::string(parent) + " " + std::to_string(number) + " }");
}

void addBlocks(Lines& lines, const std::string& node, int dataChild, std::string_view access,
               std::string_view valuesNode) {
    // The OIDs match the Gateway form: the node is data 4 or 5, the blocks are children 1 to 8,
    // and the values node is child 9.
    addNode(lines, node, "data", static_cast<std::size_t>(dataChild));
    for (std::size_t n = 1; n <= 8; ++n)
        addScalar(lines,
                  {node + "blk" + std::to_string(n), false, access, "data block n." + std::to_string(n)},
                  node, n);
    addNode(lines, valuesNode, node, 9);
}

// Supplies text for entries without a description, such as "Input value 3". The number is the
// position k+1, the same one the fallback name bufferinval3 carries.
std::string describe(const MibObject& object, std::string_view direction, std::size_t number) {
    if (!object.description.empty()) return object.description;
    return std::string(direction) + " value " + std::to_string(number);
}

void addEntries(Lines& lines, const std::vector<MibObject>& objects, std::string_view access,
                std::string_view valuesNode, std::string_view direction) {
    for (std::size_t k = 0; k < objects.size(); ++k)
        addScalar(lines, {objects[k].name, objects[k].isInt, access, describe(objects[k], direction, k + 1)},
                  valuesNode, k + 1);
}

std::string notificationName(std::size_t number) {
    return std::string(kNotificationStem) + std::to_string(number);
}

void addNotifications(Lines& lines, const std::vector<MibObject>& inputs) {
    addNode(lines, "traps", "application", 2);
    addNode(lines, "trapsval", "traps", 1);
    for (std::size_t k = 0; k < inputs.size(); ++k) {
        lines.push_back("");
        lines.push_back(notificationName(k + 1) + " NOTIFICATION-TYPE");
        // Unlike the Gateway form, the notification names its input object instead of giving a
        // syntax. trapval1 lists the first input's name.
        lines.push_back("    OBJECTS     { " + inputs[k].name + " }");
        lines.push_back("    STATUS      current");
        addText(lines, "DESCRIPTION", describe(inputs[k], "Input", k + 1));
        lines.push_back("    ::= { trapsval " + std::to_string(k + 1) + " }");
    }
}

// "    KEYWORD { a," / "        b," / "        c }": one member a line.
void addMemberList(Lines& lines, std::string_view keyword, const std::vector<std::string>& members) {
    // For {a, b, c} this emits "    KEYWORD { a,", "        b," and "        c }". An empty list
    // emits nothing, which is why callers never pass one.
    for (std::size_t i = 0; i < members.size(); ++i) {
        std::string line =
            i == 0 ? std::string(kIndent) + std::string(keyword) + " { " : std::string(kTextIndent);
        line += members[i];
        line += i + 1 == members.size() ? " }" : ",";
        lines.push_back(std::move(line));
    }
}

// Collects every OBJECT-TYPE the module defines: the 3 data scalars, the 16 blocks, then inputs
// and outputs. The list is never shorter than 19, so the object group always has members.
std::vector<std::string> objectNames(const MibObjects& objects) {
    std::vector<std::string> names = {"hellostring", "countin", "countout"};
    for (std::string_view node : {"bufferin", "bufferout"})
        for (int n = 1; n <= 8; ++n)
            names.push_back(std::string(node) + "blk" + std::to_string(n));
    for (const MibObject& object : objects.inputs)
        names.push_back(object.name);
    for (const MibObject& object : objects.outputs)
        names.push_back(object.name);
    return names;
}

void addConformance(Lines& lines, const MibObjects& objects) {
    // Conformance sits at telvor 3, beside the identity at telvor 2. Groups are its child 1 and
    // compliances its child 2.
    addNode(lines, kConformanceNode, "telvor", 3);
    addNode(lines, kGroupsNode, kConformanceNode, 1);
    addNode(lines, kCompliancesNode, kConformanceNode, 2);

    lines.push_back("");
    lines.push_back(std::string(kObjectGroup) + " OBJECT-GROUP");
    addMemberList(lines, "OBJECTS", objectNames(objects));
    lines.push_back("    STATUS      current");
    addText(lines, "DESCRIPTION", "The gateway's data blocks and values.");
    lines.push_back("    ::= { " + std::string(kGroupsNode) + " 1 }");

    // A group must list something: without inputs there is no notification and no notification group.
    std::vector<std::string> groups = {std::string(kObjectGroup)};
    // With no inputs the module has no notifications. The notification group is then left out, and
    // so is its mention in MANDATORY-GROUPS.
    if (!objects.inputs.empty()) {
        std::vector<std::string> notifications;
        for (std::size_t k = 1; k <= objects.inputs.size(); ++k)
            notifications.push_back(notificationName(k));
        lines.push_back("");
        lines.push_back(std::string(kNotificationGroup) + " NOTIFICATION-GROUP");
        addMemberList(lines, "NOTIFICATIONS", notifications);
        lines.push_back("    STATUS      current");
        addText(lines, "DESCRIPTION", "The traps that carry the input values to the managers.");
        lines.push_back("    ::= { " + std::string(kGroupsNode) + " 2 }");
        groups.emplace_back(kNotificationGroup);
    }

    lines.push_back("");
    lines.push_back(std::string(kCompliance) + " MODULE-COMPLIANCE");
    lines.push_back("    STATUS      current");
    addText(lines, "DESCRIPTION", "A gateway implements every object and notification of this module.");
    lines.push_back("    MODULE");
    // Produces "{ gatewayObjectGroup }" or "{ gatewayObjectGroup, gatewayNotificationGroup }",
    // depending on whether there are inputs.
    std::string mandatory = "        MANDATORY-GROUPS { ";
    for (std::size_t i = 0; i < groups.size(); ++i)
        mandatory += (i == 0 ? "" : ", ") + groups[i];
    lines.push_back(mandatory + " }");
    lines.push_back("    ::= { " + std::string(kCompliancesNode) + " 1 }");
}

} // namespace

std::vector<std::string> Smiv2MibModuleLines(const MibObjects& objects) {
    Lines lines;
    addHeader(lines);
    // The data scalars keep the Gateway form's data 1 to 3, with descriptions added because SMIv2
    // requires meaningful text.
    addScalar(lines, {"hellostring", false, "read-only", "Greeting text of the agent."}, "data", 1);
    addScalar(lines, {"countin", true, "read-only", "Number of input values."}, "data", 2);
    addScalar(lines, {"countout", true, "read-write", "Number of output values."}, "data", 3);
    addBlocks(lines, "bufferin", 4, "read-only", kInputValuesNode);
    addEntries(lines, objects.inputs, "read-only", kInputValuesNode, "Input");
    addBlocks(lines, "bufferout", 5, "read-write", kOutputValuesNode);
    addEntries(lines, objects.outputs, "read-write", kOutputValuesNode, "Output");
    addNotifications(lines, objects.inputs);
    addConformance(lines, objects);
    lines.push_back("");
    lines.push_back("END");
    return lines;
}

} // namespace corvane
