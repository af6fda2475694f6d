/*
 * Builds the choice lists and size tables of the BACnet access editor: the position lists for read
 * and write rows, object type names and codes, byte counts per property, data type maximums,
 * expected data types, and the mapping of EDE object types to table names, byte counts and write
 * data types. Every lookup is a linear scan of a constant table. Cell text is trimmed and compared
 * ignoring case, and an integer in a proprietary range is accepted where no name matches.
 */
#include "editors/bacnet_snmp/bacnet_lists.h"

#include "common/table/row_rules.h"
#include "common/text_util.h"

#include <algorithm>
#include <initializer_list>

namespace corvane {

namespace {

constexpr int kDaliDevices = 64;
constexpr int kDaliGroups = 16;
constexpr int kDaliScenes = 16;

// propertyTest returns one of these markers or a standard property's size from 1 to 49; it returns
// 0 for no match, or for an object type the property does not belong to.
constexpr int kPresentValueTest = 100;
constexpr int kProprietaryPropertyTest = 200;
constexpr int kLargestPropertySize = 49; // property tests above this are no sizes

// A standard property of the read list: the bytes it carries, and the object types it belongs to.
struct PropertyRule {
    std::string_view name;
    int bytes;
    enum Objects { AnyObject, OnlyThese, AllBut } objects;
    std::initializer_list<int> codes;
};
// Example: Polarity (84) gives 1 for code 6 and 0 for code 1, while Units (117) gives 4 for code 1
// and 0 for code 2.
const PropertyRule kPropertyRules[] = {
    {"Object Identifier (75)", 4, PropertyRule::AnyObject, {}},
    {"Units (117)", 4, PropertyRule::AllBut, {2, 3, 6, 7, 11, 13}},
    {"Scale (187)", 1, PropertyRule::OnlyThese, {1}},
    {"PreScale (185)", 5, PropertyRule::OnlyThese, {1}},
    {"Polarity (84)", 1, PropertyRule::OnlyThese, {6, 7, 13}},
    {"Event State (36)", 4, PropertyRule::AnyObject, {}},
    {"Status Flags (111)", 1, PropertyRule::AnyObject, {}},
    {"Object Type (79)", 2, PropertyRule::AnyObject, {}},
    {"Number of States (74)", 4, PropertyRule::OnlyThese, {2, 3, 11}},
};

bool fits(const PropertyRule& rule, int code) {
    const bool listed = std::find(rule.codes.begin(), rule.codes.end(), code) != rule.codes.end();
    // AnyObject falls to the default branch and fits every code, so its empty list is never
    // consulted.
    switch (rule.objects) {
    case PropertyRule::OnlyThese:
        return listed;
    case PropertyRule::AllBut:
        return !listed;
    default:
        return true;
    }
}

// The bytes of the present value by object type (the accumulator, the multi-state and analog inputs and
// outputs, integers: 4; binary inputs and outputs: 1; large analog values: 8).
struct PresentValueSize {
    int code;
    int bytes;
};
// Object codes with no entry here get no present-value size, so propertyByteCount gives nullopt
// for them.
constexpr PresentValueSize kPresentValueSizes[] = {{1, 4}, {2, 4}, {3, 4}, {4, 4}, {5, 4},
                                                   {6, 1}, {7, 1}, {8, 4}, {9, 8}, {10, 4}};

struct DataTypeSize {
    std::string_view dataType;
    int bytes;
};
// A data type that matches no name here gets kOtherDataTypeSize, 255.
constexpr DataTypeSize kDataTypeSizes[] = {
    {"Null", 0},   {"Boolean", 1},        {"Unsigned Int", 4},       {"Signed Int", 4},   {"Real", 4},
    {"Double", 8}, {"Octet String", 255}, {"Character String", 255}, {"Bit String", 120}, {"Enumerated", 4},
    {"Date", 4},   {"Time", 4},           {"Object ID", 4}};
constexpr int kOtherDataTypeSize = 255;

struct ExpectedDataType {
    int code;
    std::string_view dataType;
};
// Codes missing from this table, such as 1, 2, 4 and 6, give nullopt from expectedDataType.
constexpr ExpectedDataType kExpectedDataTypes[] = {
    {3, "Unsigned Int"}, {10, "Unsigned Int"}, {11, "Unsigned Int"}, {8, "Signed Int"}, {5, "Real"},
    {12, "Real"},        {9, "Double"},        {7, "Enumerated"},    {13, "Enumerated"}};

// The object types of an EDE file the tables know: the BACnet object type number, the name in the tables,
// the NByte of an imported row and the data type of an imported write row.
struct EdeObjectType {
    int edeType;
    std::string_view name;
    int bytes;
    std::string_view dataType;
};
// An EDE type missing from this table gets an empty name, 4 bytes and the data type "Null".
constexpr EdeObjectType kEdeObjectTypes[] = {
    {0, "Analog Input", 4, "Real"},
    {1, "Analog Output", 4, "Real"},
    {2, "Analog Value", 4, "Real"},
    {3, "Binary Input", 1, "Enumerated"},
    {4, "Binary Output", 1, "Enumerated"},
    {5, "Binary Value", 1, "Enumerated"},
    {13, "Multi-State Input", 4, "Unsigned Int"},
    {14, "Multi-State Output", 4, "Unsigned Int"},
    {19, "Multi-State Value", 4, "Unsigned Int"},
    {21, "Life Safety Point", 2, "Enumerated"},
    {22, "Life Safety Zone", 2, "Enumerated"},
    {23, "Accumulator", 4, "Unsigned Int"},
    {45, "Integer Value", 4, "Signed Int"},
    {46, "Large Analog Value", 8, "Double"},
    {48, "Positive Integer Value", 4, "Unsigned Int"},
};
constexpr int kOtherEdeBytes = 4;
constexpr std::string_view kOtherEdeDataType = "Null";

const EdeObjectType* edeObjectType(int edeType) {
    for (const EdeObjectType& type : kEdeObjectTypes)
        if (type.edeType == edeType) return &type;
    return nullptr;
}

void appendNumbered(std::vector<std::string>& list, std::string_view prefix, int first, int last) {
    // Both ends are inclusive: first 1 and last 16 with "Group " add "Group 1" through "Group 16".
    for (int n = first; n <= last; ++n)
        list.push_back(std::string(prefix) + std::to_string(n));
}

} // namespace

// The list holds Device 0 to 63, Group 1 to 16, Broadcast and Scene 1 to 16, 97 entries in that
// order.
std::vector<std::string> readPositions() {
    std::vector<std::string> list;
    appendNumbered(list, "Device ", 0, kDaliDevices - 1);
    appendNumbered(list, "Group ", 1, kDaliGroups);
    list.emplace_back("Broadcast");
    appendNumbered(list, "Scene ", 1, kDaliScenes);
    return list;
}

// The 64 devices come first, followed by the DALI-2 positions exactly as given, with no check for
// duplicates.
std::vector<std::string> writePositions(const std::vector<std::string>& dali2Positions) {
    std::vector<std::string> list;
    appendNumbered(list, "Device ", 0, kDaliDevices - 1);
    list.insert(list.end(), dali2Positions.begin(), dali2Positions.end());
    return list;
}

std::vector<std::string> readObjectTypeNames() {
    std::vector<std::string> names;
    for (const BacnetObjectType& type : kReadObjectTypes)
        names.emplace_back(type.name);
    return names;
}

std::optional<int> objectTypeCode(std::string_view cell) {
    // Names are tried first; only a cell that matches no name is read as an integer and then
    // accepted only within the proprietary range.
    const std::string_view text = trim(cell);
    for (const BacnetObjectType& type : kReadObjectTypes)
        if (equalsIgnoringCase(text, type.name)) return type.code;
    const long long number = cellInteger(text);
    if (number >= kFirstProprietaryObjectType && number <= kLastProprietaryObjectType)
        return static_cast<int>(number);
    return std::nullopt;
}

bool writableObjectType(int code) {
    constexpr int kNotWritable[] = {1, 2, 4, 6}; // the accumulator and the inputs
    return std::find(std::begin(kNotWritable), std::end(kNotWritable), code) == std::end(kNotWritable);
}

int propertyTest(std::string_view property, int objectCode) {
    const std::string_view text = trim(property);
    // The present value is checked before the rules, and a name that matches a rule returns at
    // once, so it never reaches the numeric check.
    if (equalsIgnoringCase(text, kPresentValue)) return kPresentValueTest;
    for (const PropertyRule& rule : kPropertyRules)
        if (equalsIgnoringCase(text, rule.name)) return fits(rule, objectCode) ? rule.bytes : 0;
    const long long number = cellInteger(text);
    return number >= kFirstProprietaryProperty && number <= kLastProprietaryProperty
               ? kProprietaryPropertyTest
               : 0;
}

// Example: the present value for code 9 gives 8, and Scale (187) for code 1 gives 1. A proprietary
// number yields 200, outside 1 to 49, so it gives nullopt, as does 0.
std::optional<int> propertyByteCount(std::string_view property, int objectCode) {
    const int test = propertyTest(property, objectCode);
    if (test == kPresentValueTest) {
        for (const PresentValueSize& size : kPresentValueSizes)
            if (size.code == objectCode) return size.bytes;
        return std::nullopt;
    }
    if (test >= 1 && test <= kLargestPropertySize) return test;
    return std::nullopt;
}

int maximumBytes(std::string_view dataType) {
    const std::string_view text = trim(dataType);
    for (const DataTypeSize& size : kDataTypeSizes)
        if (equalsIgnoringCase(text, size.dataType)) return size.bytes;
    return kOtherDataTypeSize;
}

std::optional<std::string_view> expectedDataType(int objectCode) {
    for (const ExpectedDataType& expected : kExpectedDataTypes)
        if (expected.code == objectCode) return expected.dataType;
    return std::nullopt;
}

std::string_view edeObjectTypeName(int edeType) {
    const EdeObjectType* type = edeObjectType(edeType);
    // An empty name marks an unknown EDE type, while edeNumberOfBytes and edeDataType fall back to
    // 4 and "Null".
    return type ? type->name : std::string_view();
}

int edeNumberOfBytes(int edeType) {
    const EdeObjectType* type = edeObjectType(edeType);
    return type ? type->bytes : kOtherEdeBytes;
}

std::string_view edeDataType(int edeType) {
    const EdeObjectType* type = edeObjectType(edeType);
    return type ? type->dataType : kOtherEdeDataType;
}

} // namespace corvane
