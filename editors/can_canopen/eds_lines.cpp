/*
 * Builds the gateway's EDS text line by line. The order is file and device information, the
 * comment and dummy sections, then the three object lists. After them come the fixed communication
 * objects, the communication, mapping and data objects of each PDO, and last the manufacturer
 * objects of the SDO server list. Every section ends with an empty line. The object lists and the
 * object sections use the same bases and PDO counts, so each listed index gets a section.
 * addObjectLists and addPdoObjects must keep using the same bases for that to hold.
 */
#include "editors/can_canopen/eds_hex.h"
#include "editors/can_canopen/eds_layout.h"
#include "editors/can_canopen/eds_writer.h"

#include <span>

namespace corvane {

namespace {

using Lines = std::vector<std::string>;

// Writes an EDS entry line such as "FileVersion=1", with no spaces around the sign.
std::string key(std::string_view name, std::string_view value) {
    return std::string(name) + "=" + std::string(value);
}

// hexValue(0x80, 8) gives "0x00000080"; a value wider than `digits` keeps all of its digits.
std::string hexValue(std::uint32_t value, int digits) {
    return "0x" + edsHex(value, digits);
}

// Subentry sections name the subindex in hexadecimal, as the EDS format reads it: [2000subA].
std::string subName(std::uint16_t index, unsigned sub) {
    // subName(0x1400, 10) gives "1400subA". A subindex above 15 takes two digits, so 0x1A gives
    // "1400sub1A".
    return edsHex(index, 4) + "sub" + edsHex(sub, 1);
}

// A section as the fixed table describes it, PDOMapping written for variables.
void addSection(Lines& lines, const EdsSection& section, std::string_view pdoMapping = "0") {
    lines.push_back("[" + std::string(section.name) + "]");
    // A non-empty SubNumber alone makes the section a record. Variables need it empty.
    if (!section.subNumber.empty()) {
        lines.push_back(key("SubNumber", section.subNumber));
        lines.push_back(key("ParameterName", section.parameterName));
        lines.push_back(key("ObjectType", section.objectType));
    } else {
        lines.push_back(key("ParameterName", section.parameterName));
        lines.push_back(key("ObjectType", section.objectType));
        lines.push_back(key("DataType", section.dataType));
        lines.push_back(key("AccessType", section.accessType));
        // Sections with no default, such as the identity subentries 1018sub1 … sub4, get no
        // DefaultValue line at all.
        if (!section.defaultValue.empty()) lines.push_back(key("DefaultValue", section.defaultValue));
        lines.push_back(key("PDOMapping", pdoMapping));
    }
    lines.push_back("");
}

void addFileInfo(Lines& lines, const EdsTime& time) {
    // The one time is used for both the creation and the modification entries, so the two always
    // agree.
    const std::string timeText = EdsTimeText(time);
    const std::string dateText = EdsDateText(time);
    lines.insert(lines.end(), {"[FileInfo]", key("FileName", kEdsFileName), "FileVersion=1", "FileRevision=0",
                               "EDSVersion=4.0", key("Description", kEdsDeviceDescription),
                               key("CreationTime", timeText), key("CreationDate", dateText),
                               key("CreatedBy", kEdsVendor), key("ModificationTime", timeText),
                               key("ModificationDate", dateText), key("ModifiedBy", kEdsVendor), ""});
}

// NrOfRXPDO and NrOfTXPDO come from the loaded tables. They must match the PDO objects that
// addPdoObjects writes.
void addDeviceInfo(Lines& lines, const PdoTables& pdos) {
    lines.insert(lines.end(), {"[DeviceInfo]",
                               key("VendorName", kEdsVendor),
                               "VendorNumber=0x00",
                               key("ProductName", kEdsDeviceDescription),
                               key("ProductNumber", kEdsProductNumber),
                               "RevisionNumber=0x0",
                               key("OrderCode", kEdsOrderCode),
                               "BaudRate_10=1",
                               "BaudRate_20=1",
                               "BaudRate_50=1",
                               "BaudRate_125=1",
                               "BaudRate_250=1",
                               "BaudRate_500=1",
                               "BaudRate_800=0",
                               "BaudRate_1000=1",
                               "DynamicChannelsSupported=0",
                               "GroupMessaging=0",
                               "LSS_Supported=0",
                               "Granularity=0",
                               "SimpleBootUpSlave=1",
                               "SimpleBootUpMaster=0",
                               key("NrOfRXPDO", edsDec(std::int64_t(pdos.receive.size()))),
                               key("NrOfTXPDO", edsDec(std::int64_t(pdos.transmit.size()))),
                               ""});
}

// No comment lines and no dummy objects.
void addCommentsAndDummies(Lines& lines) {
    lines.insert(lines.end(), {"[Comments]", "Lines=0", ""});
    lines.push_back("[DummyUsage]");
    // Writes Dummy0001=0 through Dummy0007=0. The single-digit loop keeps the four-digit names
    // right.
    for (int n = 1; n <= 7; ++n)
        lines.push_back("Dummy000" + std::to_string(n) + "=0");
    lines.push_back("");
}

// "[name]", "SupportedObjects=N", then "1=0x…", "2=0x…", …
void addObjectList(Lines& lines, std::string_view name, std::span<const std::uint16_t> indexes) {
    lines.push_back("[" + std::string(name) + "]");
    lines.push_back(key("SupportedObjects", edsDec(std::int64_t(indexes.size()))));
    // Entries are numbered from 1. The list of kMandatoryObjects gives "1=0x1000", "2=0x1001",
    // "3=0x1018".
    for (std::size_t i = 0; i < indexes.size(); ++i)
        lines.push_back(key(edsDec(std::int64_t(i + 1)), hexValue(indexes[i], 4)));
    lines.push_back("");
}

void addObjectLists(Lines& lines, const PdoTables& pdos, const ServerObjectList& server) {
    addObjectList(lines, "MandatoryObjects", kMandatoryObjects);
    // The fixed optional objects come first, then each PDO range in the order addPdoObjects writes
    // them. With 2 receive PDOs and 1 transmit PDO, the appended indexes are 0x1400, 0x1401,
    // 0x1600, 0x1601, 0x1800, 0x1A00, 0x7000, 0x7001 and 0x7050.
    std::vector<std::uint16_t> optional(kFixedOptionalObjects.begin(), kFixedOptionalObjects.end());
    auto addRange = [&optional](std::uint16_t base, std::size_t count) {
        for (std::size_t n = 0; n < count; ++n)
            optional.push_back(static_cast<std::uint16_t>(base + n));
    };
    const std::size_t nR = pdos.receive.size();
    const std::size_t nT = pdos.transmit.size();
    addRange(kReceiveCommunicationBase, nR);
    addRange(kReceiveMappingBase, nR);
    addRange(kTransmitCommunicationBase, nT);
    addRange(kTransmitMappingBase, nT);
    addRange(kReceiveDataBase, nR);
    addRange(kTransmitDataBase, nT);
    addObjectList(lines, "OptionalObjects", optional);
    std::vector<std::uint16_t> manufacturer;
    // Manufacturer objects are listed in server-list order, which is the order in which each index
    // first occurred.
    for (const SdoIndex& record : server)
        manufacturer.push_back(record.index);
    addObjectList(lines, "ManufacturerObjects", manufacturer);
}

// The section of an object with subentries and of one variable subentry, built from texts of their own.
void addRecord(Lines& lines, std::uint16_t index, const std::string& subNumber, const std::string& name,
               std::string_view objectType) {
    // The data type, access and default stay empty. The non-empty subNumber sends addSection down
    // the record branch.
    addSection(lines, {edsHex(index, 4), subNumber, name, objectType, "", "", ""});
}
void addVariable(Lines& lines, std::uint16_t index, unsigned sub, const std::string& name,
                 std::string_view dataType, std::string_view access, const std::string& defaultValue,
                 std::string_view pdoMapping = "0") {
    const std::string section = subName(index, sub);
    // An empty subNumber makes addSection write a variable, ObjectType 0x07, with the given
    // PDOMapping.
    addSection(lines, {section, "", name, "0x07", dataType, access, defaultValue}, pdoMapping);
}

void addCommunication(Lines& lines, std::uint16_t index, std::string_view title, std::size_t n,
                      const PdoEntry& pdo) {
    // SubNumber 4 counts sub0 plus the three parameters. Titles number PDOs from 1.
    addRecord(lines, index, "4", std::string(title) + " " + edsDec(std::int64_t(n + 1)), "0x09");
    addVariable(lines, index, 0, "Number of Entries", "0x0005", "ro", "0x03");
    // The COB-ID is always written in 8 digits, so 0x181 gives "0x00000181".
    addVariable(lines, index, 1, "COB-ID", "0x0007", "rw",
                hexValue(static_cast<std::uint32_t>(pdo.cobId), 8));
    addVariable(lines, index, 2, "Transmission Type", "0x0005", "rw", "0xFE");
    addVariable(lines, index, 3, "Inhibit Time", "0x0006", "rw", "0x0");
}

void addMapping(Lines& lines, std::uint16_t index, const std::string& title, std::uint16_t dataObject,
                const PdoEntry& pdo) {
    // SubNumber is one more than the dimension, for sub0. A dimension of 0 writes only sub0, with
    // value 0x00.
    addRecord(lines, index, edsDec(pdo.dimension + 1), title, "0x09");
    addVariable(lines, index, 0, "Number of Entries", "0x0005", "ro",
                hexValue(std::uint32_t(pdo.dimension), 2));
    for (int k = 1; k <= pdo.dimension; ++k)
        addVariable(lines, index, unsigned(k), "Mapping Entry " + edsDec(k), "0x0007", "ro",
                    "0x" + edsHex(dataObject, 4) + edsHex(std::uint32_t(k), 2) + "08");
}

void addData(Lines& lines, std::uint16_t index, const std::string& title, std::string_view countAccess,
             std::string_view stem, std::string_view entryAccess, const PdoEntry& pdo) {
    // Data objects are arrays (0x08) of one-byte entries, while the communication and mapping
    // objects are records (0x09).
    addRecord(lines, index, edsDec(pdo.dimension + 1), title, "0x08");
    addVariable(lines, index, 0, "Number of Entries", "0x0005", countAccess,
                hexValue(std::uint32_t(pdo.dimension), 2));
    for (int k = 1; k <= pdo.dimension; ++k)
        addVariable(lines, index, unsigned(k), std::string(stem) + edsDec(k), "0x0005", entryAccess, "0x00",
                    "1");
}

std::uint16_t objectAt(std::uint16_t base, std::size_t n) {
    return static_cast<std::uint16_t>(base + n);
}

void addPdoObjects(Lines& lines, const PdoTables& pdos) {
    // The order is receive communication, receive mapping, transmit communication, transmit
    // mapping, receive data, then transmit data. This is the order of the ranges in the
    // OptionalObjects list.
    const auto& rx = pdos.receive;
    const auto& tx = pdos.transmit;
    for (std::size_t n = 0; n < rx.size(); ++n)
        addCommunication(lines, objectAt(kReceiveCommunicationBase, n), "Receive PDO Communication Parameter",
                         n, rx[n]);
    for (std::size_t n = 0; n < rx.size(); ++n)
        addMapping(lines, objectAt(kReceiveMappingBase, n), "Receive PDO Mapping Parameter",
                   objectAt(kReceiveDataBase, n), rx[n]);
    for (std::size_t n = 0; n < tx.size(); ++n)
        addCommunication(lines, objectAt(kTransmitCommunicationBase, n),
                         "Transmit PDO Communication Parameter", n, tx[n]);
    for (std::size_t n = 0; n < tx.size(); ++n)
        addMapping(lines, objectAt(kTransmitMappingBase, n),
                   "Transmit PDO Mapping Parameter " + edsDec(std::int64_t(n + 1)),
                   objectAt(kTransmitDataBase, n), tx[n]);
    for (std::size_t n = 0; n < rx.size(); ++n)
        addData(lines, objectAt(kReceiveDataBase, n), "RPDO" + edsDec(std::int64_t(n + 1)), "ro",
                kReceiveEntryStems[n], "rww", rx[n]);
    for (std::size_t n = 0; n < tx.size(); ++n)
        addData(lines, objectAt(kTransmitDataBase, n), "TPDO" + edsDec(std::int64_t(n + 1)), "rw",
                kTransmitEntryStems[n], "rwr", tx[n]);
}

// The value lines of an application variable of 1, 2 or (any other quantity) 4 bytes.
struct VariableWidth {
    std::string_view dataType, lowLimit, highLimit, defaultValue;
};
// Each width pairs a data type with the full unsigned range of that size and a zero default.
constexpr VariableWidth kByteVariable{"0x0005", "0x00", "0xFF", "0x00"};
constexpr VariableWidth kWordVariable{"0x0006", "0x0000", "0xFFFF", "0x0000"};
constexpr VariableWidth kLongVariable{"0x0007", "0x00000000", "0xFFFFFFFF", "0x00000000"};

const VariableWidth& widthOf(std::uint8_t quantity) {
    // A quantity of 1 gives a byte and 2 gives a word. Any other value, including 3 or 0, gives
    // the 4-byte variable.
    return quantity == 1 ? kByteVariable : quantity == 2 ? kWordVariable : kLongVariable;
}

void addManufacturerObject(Lines& lines, const SdoIndex& record) {
    const auto& subs = record.subIndexes; // sorted: the lowest first, the highest last
    // A sub0 is generated only when the rows lack one. Subs 1 and 3 give SubNumber 3, and a
    // written sub0 with default 0x03. Subs 0 and 2 give SubNumber 2, and that sub0 is written as
    // an ordinary application variable.
    const bool hasSubZero = !subs.empty() && subs.front().sub == 0;
    const std::size_t subNumber = subs.size() + (hasSubZero ? 0 : 1);
    lines.insert(lines.end(),
                 {"[" + edsHex(record.index, 4) + "]", key("SubNumber", edsDec(std::int64_t(subNumber))),
                  "ParameterName=App Vars", "ObjectType=0x9", ""});
    // The largest subindex is taken from back(), which is only right once the subentries are
    // sorted ascending.
    if (!hasSubZero && !subs.empty())
        lines.insert(lines.end(),
                     {"[" + subName(record.index, 0) + "]", "ParameterName=Largest Sub-Index supported",
                      "ObjectType=0x7", "DataType=0x0005", "AccessType=ro",
                      key("DefaultValue", hexValue(subs.back().sub, 2)), "PDOMapping=0", ""});
    for (const SdoSubType& entry : subs) {
        const VariableWidth& width = widthOf(entry.quantity);
        // A subentry from an "SDO in Read" row is read-only. Every other subentry is read-write.
        lines.insert(lines.end(),
                     {"[" + subName(record.index, entry.sub) + "]", "ParameterName=Application Variable",
                      "ObjectType=0x7", key("DataType", width.dataType), key("LowLimit", width.lowLimit),
                      key("HighLimit", width.highLimit), key("DefaultValue", width.defaultValue),
                      entry.readonly ? "AccessType=ro" : "AccessType=rw", "PDOMapping=0", ""});
    }
}

} // namespace

// Expects each server record's subentries sorted by subindex, and at most 30 PDOs per direction.
// Returns the lines without line endings.
std::vector<std::string> EdsLines(const PdoTables& pdos, const ServerObjectList& server,
                                  const EdsTime& time) {
    Lines lines;
    addFileInfo(lines, time);
    addDeviceInfo(lines, pdos);
    addCommentsAndDummies(lines);
    addObjectLists(lines, pdos, server);
    // Every fixed section is written with PDOMapping 0.
    for (const EdsSection& section : kFixedSections)
        addSection(lines, section);
    addPdoObjects(lines, pdos);
    for (const SdoIndex& record : server)
        addManufacturerObject(lines, record);
    // A final extra empty line follows the last section's own blank line.
    lines.push_back("");
    return lines;
}

} // namespace corvane
