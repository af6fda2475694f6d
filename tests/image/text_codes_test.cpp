// Every row of every text-to-code table, through a build, and each table read backwards for inspection.
#include "image/text_codes.h"
#include "image_test_support.h"

namespace corvane::testing {
namespace {

// One table row: the text written into an attribute and the code the build must store for it.
struct CodeRow {
    const char* text;
    int code;
};

// Keeps only letters and digits, as gtest parameter names need. The cast to unsigned char keeps
// isalnum defined for negative chars, and an empty text is named Empty.
std::string testName(const char* text) {
    std::string name;
    for (const char* c = text; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
    return name.empty() ? "Empty" : name;
}

// The device's codes, written out here independently of the builder's tables.
const CodeRow kFunctionRows[] = {
    {"Function Null", 0}, {"Multiplication", 1}, {"Division", 2},  {"Addition", 3}, {"Subtraction", 4},
    {"Set Out", 17},      {"Dim Up", 18},        {"Dim Down", 19}, {"Toggle", 20},  {"Ramp Start", 21},
    {"Ramp Stop", 22},    {"Function 5", 0},     {"toggle", 0},    {"", 0}};
// Condition texts are matched case-sensitively, so the lowercase row gives 0, as an unknown text
// does.
const CodeRow kConditionRows[] = {{"No Condition", 0},
                                  {"When Equal to Value", 1},
                                  {"When Lower to Value", 2},
                                  {"When Greater to Value", 3},
                                  {"AND Logic with Value", 4},
                                  {"OR Logic with Value", 5},
                                  {"XOR Logic with Value", 6},
                                  {"NAND Logic with Value", 7},
                                  {"NOR Logic with Value", 8},
                                  {"and logic with value", 0},
                                  {"", 0}};
// The device table gives "Push Button", an input type, code 0. Each table is used only for its own
// side of DeviceSensor.
const CodeRow kDeviceTypeRows[] = {
    {"Fluorescent Lamp", 0},
    {"Emergency Lamp", 1},
    {"High Voltage Discharge", 2},
    {"Alogen Lamp", 3},
    {"Dimmer", 4},
    {"Converter", 5},
    {"Led Lamp", 6},
    {"Actuator On Off", 7},
    {"Color Control", 8},
    {"Sequencer", 9},
    {"Push Button", 0},
    {"led lamp", 6} /* types are taken in either case, as the checks take them */};
// Likewise, "Dimmer" is a device type, so for a sensor it gives 0.
const CodeRow kInputTypeRows[] = {{"Generic Input", 0},    {"Push Button", 1},  {"Absolute Input", 2},
                                  {"Occupancy Sensor", 3}, {"Light Sensor", 4}, {"Color Sensor", 5},
                                  {"Relative Input", 6},   {"Dimmer", 0},       {"", 0}};
// Unlike the other tables, an event that is a number is stored as that number ("37" gives 37),
// while a text outside the table gives 0. "Occupied" is a value text, not an event, so it gives 0
// here.
const CodeRow kEventRows[] = {{"Button Released", 0},
                              {"Button Pressed", 1},
                              {"Short Press", 2},
                              {"Double Press", 5},
                              {"Long Press Start", 9},
                              {"Long Press Repeat", 11},
                              {"Long Press Stop", 12},
                              {"Button Free", 14},
                              {"Button Stuck", 15},
                              {"Occupied", 0},
                              {"37", 37},
                              {"1023", 1023},
                              {"abc", 0},
                              {"", 0}};

struct ValueRow {
    const char* text;
    float value;
};
// Several texts share one value: "Short Press", "Vacant" and "Occupied" all give 2.
const ValueRow kValueRows[] = {{"Button Released", 0},  {"Button Pressed", 1},   {"Short Press", 2},
                               {"Double Press", 5},     {"Long Press Start", 9}, {"Long Press Repeat", 11},
                               {"Long Press Stop", 12}, {"Button Free", 14},     {"Button Stuck", 15},
                               {"No Movement", 1},      {"Movement", 1},         {"Vacant", 2},
                               {"Occupied", 2},         {"Still Vacant", 4},     {"Still Occupied", 6},
                               {"Presence Sensor", 8},  {"Movement Sensor", 8}};

class CodeTables : public ConfigurationFolder {
  protected:
    // Writes one row into the functions section and reads entry 1, because function entries are
    // numbered from 1.
    FunctionRecord function(const std::string& attributes) {
        writeDali2("<row " + attributes + "/>", "");
        return functionOf(build(), 1);
    }
    RuleRecord rule(const std::string& attributes) {
        // Enable, NumBytes and Function are set so that a Sensor row also passes the build's
        // checks.
        writeDali2("", "<row Enable=\"Y\" NumBytes=\"1\" Function=\"0 - None\" " + attributes + "/>");
        return ruleOf(build(), 0);
    }
};

class FunctionCodeRow : public CodeTables, public ::testing::WithParamInterface<CodeRow> {};
TEST_P(FunctionCodeRow, GivesItsCode) {
    EXPECT_EQ(function(std::string("Function=\"") + GetParam().text + "\"").FunctionCode, GetParam().code);
}
INSTANTIATE_TEST_SUITE_P(Rows, FunctionCodeRow, ::testing::ValuesIn(kFunctionRows),
                         [](const auto& instance) { return testName(instance.param.text); });

class ConditionCodeRow : public CodeTables, public ::testing::WithParamInterface<CodeRow> {};
TEST_P(ConditionCodeRow, GivesItsCode) {
    EXPECT_EQ(function(std::string("Condition=\"") + GetParam().text + "\"").ConditionCode, GetParam().code);
}
INSTANTIATE_TEST_SUITE_P(Rows, ConditionCodeRow, ::testing::ValuesIn(kConditionRows),
                         [](const auto& instance) { return testName(instance.param.text); });

class ValueRowTest : public CodeTables, public ::testing::WithParamInterface<ValueRow> {};
TEST_P(ValueRowTest, GivesItsValue) {
    // The float compare is exact, which holds because every expected value is a small whole number
    // that a float can represent exactly.
    EXPECT_EQ(function(std::string("Value=\"") + GetParam().text + "\"").Value, GetParam().value);
}
INSTANTIATE_TEST_SUITE_P(Rows, ValueRowTest, ::testing::ValuesIn(kValueRows),
                         [](const auto& instance) { return testName(instance.param.text); });

class DeviceTypeRow : public CodeTables, public ::testing::WithParamInterface<CodeRow> {};
TEST_P(DeviceTypeRow, GivesItsCodeForControlGear) {
    const RuleRecord record = rule(std::string("DeviceSensor=\"Device\" Type=\"") + GetParam().text + "\"");
    EXPECT_EQ(record.TypeCode, GetParam().code);
    EXPECT_EQ(record.IsSensor, 0);
}
INSTANTIATE_TEST_SUITE_P(Rows, DeviceTypeRow, ::testing::ValuesIn(kDeviceTypeRows),
                         [](const auto& instance) { return testName(instance.param.text); });

class InputTypeRow : public CodeTables, public ::testing::WithParamInterface<CodeRow> {};
TEST_P(InputTypeRow, GivesItsCodeForAnInputDevice) {
    const RuleRecord record = rule(std::string("DeviceSensor=\"Sensor\" Type=\"") + GetParam().text + "\"");
    EXPECT_EQ(record.TypeCode, GetParam().code);
    EXPECT_EQ(record.IsSensor, 1);
}
INSTANTIATE_TEST_SUITE_P(Rows, InputTypeRow, ::testing::ValuesIn(kInputTypeRows),
                         [](const auto& instance) { return testName(instance.param.text); });

class EventRow : public CodeTables, public ::testing::WithParamInterface<CodeRow> {};
TEST_P(EventRow, GivesItsCode) {
    EXPECT_EQ(rule(std::string("Event=\"") + GetParam().text + "\"").EventCode, GetParam().code);
}
INSTANTIATE_TEST_SUITE_P(Rows, EventRow, ::testing::ValuesIn(kEventRows),
                         [](const auto& instance) { return testName(instance.param.text); });

TEST(CodeTablesBackwards, EveryCodeReadsBackAsItsText) {
    // Each span covers only a table's leading rows, the known texts. The trailing rows map to
    // codes whose read-back text differs from the text written: 0 or the correct-case name, or for
    // events a number.
    for (const CodeRow& row : std::span(kFunctionRows, 11))
        EXPECT_EQ(textOf(kFunctionCodes, row.code), row.text);
    for (const CodeRow& row : std::span(kConditionRows, 9))
        EXPECT_EQ(textOf(kConditionCodes, row.code), row.text);
    for (const CodeRow& row : std::span(kDeviceTypeRows, 10))
        EXPECT_EQ(textOf(kDeviceTypeCodes, row.code), row.text);
    for (const CodeRow& row : std::span(kInputTypeRows, 7))
        EXPECT_EQ(textOf(kInputTypeCodes, row.code), row.text);
    for (const CodeRow& row : std::span(kEventRows, 9))
        EXPECT_EQ(textOf(kEventCodes, row.code), row.text);
    // Code 5 belongs to no function text, so reading it back gives nullopt.
    EXPECT_EQ(textOf(kFunctionCodes, 5), std::nullopt);
    // textsOf returns every text with that value, in table order.
    EXPECT_EQ(textsOf(kEventValues, 2.0f),
              (std::vector<std::string_view>{"Short Press", "Vacant", "Occupied"}));
}

TEST(CodeTablesBackwards, ChannelTextsRoundTrip) {
    // Every address from 0 to 80 survives the round trip from address to text and back.
    for (int address = 0; address <= 80; ++address)
        EXPECT_EQ(channelAddressOf(channelTextOf(static_cast<std::uint8_t>(address))), address) << address;
    // An address above 80 reads back as a plain "address" text.
    EXPECT_EQ(channelTextOf(81), "address 81");
}

} // namespace
} // namespace corvane::testing
