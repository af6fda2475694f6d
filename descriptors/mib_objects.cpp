/*
 * Turns the trap editor's read and write tables into MIB objects and enforces the rules the module
 * needs. collectDirection keeps enabled rows, validates descriptions and assigns names.
 * checkNamesDiffer then rejects any name already held by the module or by an earlier entry.
 * CheckSmiv2Names adds the SMIv2 rules: no SMI names and no names equal apart from letter case.
 * Each failure throws MibError naming the source file and the table and row.
 */
#include "descriptors/mib_objects.h"

#include "common/table/row_cell.h"
#include "common/text_util.h"
#include "descriptors/mib_error.h"
#include "descriptors/mib_names.h"
#include "editors/bacnet_snmp/snmp_trap_columns.h"

#include <map>

namespace corvane {

namespace {

// The SMI limit on descriptor length, also quoted in the error message.
inline constexpr std::size_t kMaxNameLength = 64;

// Where one direction's entries come from and how the module numbers them.
struct Direction {
    std::string_view tableName; // as the trap editor's page names it
    std::size_t enableCell;
    std::size_t typeCell;
    std::size_t descriptionCell;
    std::string_view fallbackStem; // name of an entry without description: stem + its number
};

// Read entries fall back to bufferinval N and write entries to bufferoutval N, matching the values
// nodes they live under.
constexpr Direction kReadDirection{"SNMP Read", std::size_t(SnmpReadColumn::Enable),
                                   std::size_t(SnmpReadColumn::Type),
                                   std::size_t(SnmpReadColumn::Description), kInputValuesNode};
constexpr Direction kWriteDirection{"SNMP Write", std::size_t(SnmpWriteColumn::Enable),
                                    std::size_t(SnmpWriteColumn::Type),
                                    std::size_t(SnmpWriteColumn::Description), kOutputValuesNode};

std::string entryText(const Direction& direction, int row) {
    return std::string(direction.tableName) + " row " + std::to_string(row);
}

std::vector<MibObject> collectDirection(const std::vector<TableRow>& rows, const Direction& direction,
                                        const std::filesystem::path& source) {
    std::vector<MibObject> objects;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const TableRow& row = rows[r];
        // Any row whose Enable cell is not "y" or "Y" is skipped and takes no number.
        if (toUpperAscii(cellAt(row, direction.enableCell)) != "Y") continue;
        MibObject object;
        object.row = static_cast<int>(r + 1);
        object.description = std::string(cellAt(row, direction.descriptionCell));
        object.isInt = toUpperAscii(cellAt(row, direction.typeCell)) == "INT";
        // The check runs before the push, so 256 enabled rows pass and the 257th enabled row
        // throws, reporting its own table row.
        if (objects.size() == kMaxMibEntries)
            throw MibError(source, entryText(direction, object.row) + ": more than " +
                                       std::to_string(kMaxMibEntries) +
                                       " enabled entries, the most the agent serves");
        if (!object.description.empty() && !isMibObjectName(object.description))
            throw MibError(source,
                           entryText(direction, object.row) + ": the description \"" + object.description +
                               "\" is not a valid object name (a lower-case letter, then letters, digits or "
                               "hyphens, no hyphen last or twice in a row, at most 64 characters)");
        // The number counts enabled entries, not table rows. If table row 5 is the third enabled
        // entry and has no description, it becomes bufferinval3.
        object.name = object.description.empty()
                          ? std::string(direction.fallbackStem) + std::to_string(objects.size() + 1)
                          : object.description;
        objects.push_back(std::move(object));
    }
    return objects;
}

// Every name of the module names one thing: an entry may not take a name the module or another entry holds.
void checkNamesDiffer(const MibObjects& objects, const std::filesystem::path& source) {
    // An empty holder marks a module name. emplace never overwrites, so the first holder of a name
    // is the one reported.
    std::map<std::string, std::string, std::less<>> holders; // name -> who holds it
    for (const std::string& name : mibModuleOwnNames(objects.inputs.size()))
        holders.emplace(name, "");
    auto claim = [&](const MibObject& object, const Direction& direction) {
        const std::string entry = entryText(direction, object.row);
        // The name is claimed by the first entry; a later duplicate throws. Because inputs are
        // claimed before outputs, a read/write clash names the write row as the offender and the
        // read row as the holder.
        auto [place, added] = holders.emplace(object.name, entry);
        if (added) return;
        throw MibError(source, entry + ": the object name \"" + object.name + "\" is already " +
                                   (place->second.empty() ? "a name of the module itself"
                                                          : "the name of " + place->second));
    };
    for (const MibObject& object : objects.inputs)
        claim(object, kReadDirection);
    for (const MibObject& object : objects.outputs)
        claim(object, kWriteDirection);
}

} // namespace

// Examples: "a--b" fails because of the double hyphen, "value-" fails on its last character, and
// "Value" fails because it starts in upper case. "val-2X" passes.
bool isMibObjectName(std::string_view text) {
    if (text.empty() || text.size() > kMaxNameLength || text.front() < 'a' || text.front() > 'z')
        return false;
    if (text.back() == '-') return false;
    char previous = 0;
    for (char c : text) {
        const bool letterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!letterOrDigit && c != '-') return false;
        if (c == '-' && previous == '-') return false;
        previous = c;
    }
    return true;
}

// Each default has the same name and description, is an integer and has row 0. lampADV0 to
// lampADV63 become inputs 1 to 64, and lamp0 to lamp63 become outputs 1 to 64.
MibObjects DefaultMibObjects() {
    MibObjects objects;
    for (int i = 0; i < 64; ++i) {
        const std::string input = "lampADV" + std::to_string(i);
        const std::string output = "lamp" + std::to_string(i);
        objects.inputs.push_back({input, input, true, 0});
        objects.outputs.push_back({output, output, true, 0});
    }
    return objects;
}

void CheckSmiv2Names(const MibObjects& objects, const std::filesystem::path& source) {
    // The lower-case names of SNMPv2-SMI, which every SMIv2 module sees.
    static constexpr std::string_view kSmiNames[] = {
        "ccitt",  "iso",         "joint-iso-ccitt", "org",          "dod",        "internet",    "directory",
        "mgmt",   "mib-2",       "transmission",    "experimental", "private",    "enterprises", "security",
        "snmpV2", "snmpDomains", "snmpProxys",      "snmpModules",  "zeroDotZero"};
    struct Holder {
        std::string name;
        std::string entry; // empty: the SMI's; "the module itself"; or the entry's table and row
    };
    // Keys are upper-cased so that names differing only in case collide. SMI names go in first, so
    // a module name equal to one of them, such as enterprises, keeps the SMI's empty holder.
    std::map<std::string, Holder, std::less<>> holders; // by the name in upper case
    for (std::string_view name : kSmiNames)
        holders.emplace(toUpperAscii(name), Holder{std::string(name), ""});
    // These holders say "the module itself". An entry named "countIn" collides with "countin" and
    // is reported as differing from it only by letter case.
    for (const std::string& name : mibModuleOwnNames(objects.inputs.size()))
        holders.emplace(toUpperAscii(name), Holder{name, "the module itself"});
    auto claim = [&](const MibObject& object, const Direction& direction) {
        const std::string entry = entryText(direction, object.row);
        auto [place, added] = holders.emplace(toUpperAscii(object.name), Holder{object.name, entry});
        if (added) return;
        // An empty entry means the SMI holds the name. For example, an entry named "isO"
        // upper-cases to the ISO key of "iso".
        if (place->second.entry.empty())
            throw MibError(source,
                           entry + ": the object name \"" + object.name +
                               "\" is a name the SMI defines, which an SMIv2 module may not redefine");
        throw MibError(source, entry + ": the object name \"" + object.name + "\" differs from \"" +
                                   place->second.name + "\" of " + place->second.entry +
                                   " only by letter case, which SMIv2 does not allow");
    };
    for (const MibObject& object : objects.inputs)
        claim(object, kReadDirection);
    for (const MibObject& object : objects.outputs)
        claim(object, kWriteDirection);
}

MibObjects CollectMibObjects(const SnmpTrapTables& tables) {
    MibObjects objects;
    // Both directions are collected before names are compared, because a read entry and a write
    // entry may not share a name.
    objects.inputs = collectDirection(tables.read, kReadDirection, tables.source);
    objects.outputs = collectDirection(tables.write, kWriteDirection, tables.source);
    checkNamesDiffer(objects, tables.source);
    return objects;
}

} // namespace corvane
