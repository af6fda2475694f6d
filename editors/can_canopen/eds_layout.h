#pragma once
// The fixed content of the gateway's EDS: its identity texts, the object indexes of each kind, the
// entry-name stems of the PDO data objects and the communication objects every gateway has.
#include <array>
#include <cstdint>
#include <string_view>

namespace corvane {

inline constexpr std::string_view kEdsFileName =
    "DALI_CANopen.eds"; // the FileName line, whatever the file is called
inline constexpr std::string_view kEdsDeviceDescription = "Converter DALI / CANopen";
inline constexpr std::string_view kEdsOrderCode = "QD51318";
inline constexpr std::string_view kEdsProductNumber = kEdsOrderCode.substr(kEdsOrderCode.size() - 3);
inline constexpr std::string_view kEdsVendor = "Telvornet";

// The n-th PDO of a direction (from 0) has its objects at base + n.
inline constexpr std::uint16_t kReceiveCommunicationBase = 0x1400;
inline constexpr std::uint16_t kReceiveMappingBase = 0x1600;
inline constexpr std::uint16_t kTransmitCommunicationBase = 0x1800;
inline constexpr std::uint16_t kTransmitMappingBase = 0x1A00;
inline constexpr std::uint16_t kReceiveDataBase = 0x7000;
inline constexpr std::uint16_t kTransmitDataBase = 0x7050;

// Names of the data entries of the n-th PDO: stem n followed by the entry number.
inline constexpr std::array<std::string_view, 30> kReceiveEntryStems = {
    "b",  "c",  "d",  "e",  "f",  "g",  "h",  "j",  "k",  "i",  "aa", "ab", "ac", "ad", "ae",
    "af", "ag", "ah", "ai", "al", "am", "an", "ao", "ap", "aq", "ar", "as", "at", "au", "av",
};
inline constexpr std::array<std::string_view, 30> kTransmitEntryStems = {
    "l",  "m",  "n",  "o",  "p",  "q",  "r",  "s",  "t",  "u",  "ca", "cb", "cc", "cd", "ce",
    "cf", "cg", "ch", "ci", "cl", "cm", "cn", "co", "cp", "cq", "cr", "cs", "ct", "cu", "cv",
};

// The mandatory objects, then the optional ones, as the object lists name them.
inline constexpr std::array<std::uint16_t, 3> kMandatoryObjects = {0x1000, 0x1001, 0x1018};
inline constexpr std::array<std::uint16_t, 8> kFixedOptionalObjects = {0x1005, 0x1006, 0x1008, 0x1014,
                                                                       0x1016, 0x1017, 0x1029, 0x1280};

// One section of an object description; an empty field writes no line. A section with a SubNumber is an
// object with subentries (SubNumber, ParameterName, ObjectType); any other is a variable (ParameterName,
// ObjectType, DataType, AccessType, DefaultValue, PDOMapping).
struct EdsSection {
    std::string_view name; // between the brackets
    std::string_view subNumber;
    std::string_view parameterName;
    std::string_view objectType;
    std::string_view dataType;
    std::string_view accessType;
    std::string_view defaultValue;
};

// The communication objects every gateway has, in the order they are written; PDOMapping is 0 for all.
inline constexpr std::array<EdsSection, 25> kFixedSections = {{
    {"1000", "", "Device Type", "0x07", "0x0007", "const", "0x000101A4"},
    {"1001", "", "Error Register", "0x07", "0x0005", "ro", "0x00"},
    {"1005", "", "COB-ID SYNC", "0x07", "0x0007", "rw", "0x80000080"},
    {"1006", "", "Communication Cycle Period", "0x07", "0x0007", "rw", "0x00000000"},
    {"1008", "", "Manufacturer Device Name", "0x07", "0x0009", "const", "s1"},
    {"1014", "", "COB-ID EMCY", "0x07", "0x0007", "ro", "$NODEID+0x80"},
    {"1016", "3", "Heartbeat Consumer Entries", "0x08", "", "", ""},
    {"1016sub0", "", "Number of Entries", "0x07", "0x0005", "ro", "0x02"},
    {"1016sub1", "", "Consumer Heartbeat Time 1", "0x07", "0x0007", "rw", "0x00000000"},
    {"1016sub2", "", "Consumer Heartbeat Time 2", "0x07", "0x0007", "rw", "0x00000000"},
    {"1017", "", "Producer Heartbeat Time", "0x07", "0x0006", "rw", "0x000003E8"},
    {"1018", "5", "Identity Object", "0x09", "", "", ""},
    {"1018sub0", "", "number of entries", "0x07", "0x0005", "ro", "0x4"},
    {"1018sub1", "", "Vendor Id", "0x07", "0x0007", "ro", ""},
    {"1018sub2", "", "Product Code", "0x07", "0x0007", "ro", ""},
    {"1018sub3", "", "Revision number", "0x07", "0x0007", "ro", ""},
    {"1018sub4", "", "Serial number", "0x07", "0x0007", "ro", ""},
    {"1029", "2", "Error Behaviour", "0x08", "", "", ""},
    {"1029sub0", "", "Number of Entries", "0x07", "0x0005", "ro", "1"},
    {"1029sub1", "", "Communication Error", "0x07", "0x0005", "rw", "0x0"},
    {"1280", "4", "Client SDO Parameter 1", "0x09", "", "", ""},
    {"1280sub0", "", "Number of Entries", "0x07", "0x0005", "ro", "0x03"},
    {"1280sub1", "", "COB-ID Client -> Server", "0x07", "0x0007", "rw", ""},
    {"1280sub2", "", "COB-ID Server -> Client", "0x07", "0x0007", "rw", ""},
    {"1280sub3", "", "Node ID of the SDO Server", "0x07", "0x0005", "rw", ""},
}};

} // namespace corvane
