#pragma once
// The value lists of the BACnet access tables and what the checks and the EDE import read from them: the
// object types with their codes, the properties and the bytes they carry, the data types and their sizes.
// The texts are stored in BACnet_Master_Access.xml as they stand and are never translated.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// An object type name of the tables and the gateway's code for it.
struct BacnetObjectType {
    std::string_view name;
    int code;
};

// The read table's Object Type list, in list order.
inline constexpr std::array<BacnetObjectType, 15> kReadObjectTypes = {{
    {"Accumulator", 1},
    {"Multi-State Input", 2},
    {"Multi-State Output", 3},
    {"Multi-State Value", 11},
    {"Analog Input", 4},
    {"Analog Output", 5},
    {"Analog Value", 12},
    {"Binary Input", 6},
    {"Binary Output", 7},
    {"Binary Value", 13},
    {"Integer Value", 8},
    {"Large Analog Value", 9},
    {"Positive Integer Value", 10},
    {"Life Safety Point", 14},
    {"Life Safety Zone", 15},
}};

// The write table's Object Type list: the objects that can be written.
inline constexpr std::array<std::string_view, 9> kWriteObjectTypes = {
    "Multi-State Output", "Multi-State Value", "Analog Output",      "Analog Value",          "Binary Output",
    "Binary Value",       "Integer Value",     "Large Analog Value", "Positive Integer Value"};

// A number typed instead of a name: a proprietary object type, its own code.
inline constexpr int kFirstProprietaryObjectType = 128;
inline constexpr int kLastProprietaryObjectType = 1023;

inline constexpr std::string_view kPresentValue = "Present Value (85)";
inline constexpr std::array<std::string_view, 10> kReadProperties = {
    kPresentValue,      "Object Identifier (75)", "Units (117)",      "Scale (187)",
    "PreScale (185)",   "Polarity (84)",          "Event State (36)", "Status Flags (111)",
    "Object Type (79)", "Number of States (74)"};
// A number typed instead of a name: a proprietary property.
inline constexpr long long kFirstProprietaryProperty = 512;
inline constexpr long long kLastProprietaryProperty = 4184303;

inline constexpr std::array<std::string_view, 13> kDataTypes = {
    "Null",   "Boolean",      "Unsigned Int",     "Signed Int", "Real",
    "Double", "Octet String", "Character String", "Bit String", "Enumerated",
    "Date",   "Time",         "Object ID"};

inline constexpr std::array<std::string_view, 11> kDestinationLengths = {"1",  "2",  "6",  "M1", "M2", "M3",
                                                                         "M4", "M5", "M6", "M7", "M8"};
inline constexpr std::array<std::string_view, 8> kStartBits = {"0", "1", "2", "3", "4", "5", "6", "7"};
inline constexpr std::array<std::string_view, 4> kReadConversions = {
    "None", "Float to Int", "(Float to Int) * 10", "(Float to Int) * 100"};
inline constexpr std::array<std::string_view, 4> kWriteConversions = {
    "None", "Int to Float", "(Int to Float) / 10", "(Int to Float) / 100"};

// The DALI channels a read value may go to: "Device 0" … "Device 63", "Group 1" … "Group 16", "Broadcast",
// "Scene 1" … "Scene 16".
std::vector<std::string> readPositions();
// The DALI channels a written value may come from, "Device 0" … "Device 63", then `dali2Positions` (the
// Position texts of the enabled DALI-2 rules).
std::vector<std::string> writePositions(const std::vector<std::string>& dali2Positions);

// The code of an Object Type cell: a name of the read list (trimmed, in any letter case), or a number 128 to
// 1023; nullopt for anything else.
std::optional<int> objectTypeCode(std::string_view cell);
// The objects the write table accepts: every known type but the inputs and the accumulator.
bool writableObjectType(int code);

// The property test of a read row: 100 for the present value, 200 for a proprietary number, the bytes a
// standard property carries for this object type (1 to 5), or 0 when the property does not fit the object.
int propertyTest(std::string_view property, int objectCode);
// The bytes a read row's property needs, as its hint tells: for the present value by the object type,
// otherwise the property test when it names a size; nullopt when there is nothing to tell.
std::optional<int> propertyByteCount(std::string_view property, int objectCode);

// The largest NByte of a data type (any other text: 255).
int maximumBytes(std::string_view dataType);
// The data type the present value of an object type has; nullopt for a proprietary object (any type fits)
// and for an object without one.
std::optional<std::string_view> expectedDataType(int objectCode);

// What the EDE import writes for an object of a BACnet object type number (the EDE file's column 4): the
// name in the tables, the NByte and the data type of a write row. The name is empty for a type the tables
// do not know.
std::string_view edeObjectTypeName(int edeType);
int edeNumberOfBytes(int edeType);
std::string_view edeDataType(int edeType);

// A fixed list as the texts of a drop-down list.
template <std::size_t N> std::vector<std::string> listTexts(const std::array<std::string_view, N>& list) {
    return std::vector<std::string>(list.begin(), list.end());
}
std::vector<std::string> readObjectTypeNames();

} // namespace corvane
