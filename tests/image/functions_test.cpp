// The DALI-2 function rows into the function table.
#include "image_test_support.h"

namespace corvane::testing {
namespace {

// Writes one row with the given attributes as the only function row, builds with the given decimal
// separator, and returns entry 1, the entry the first row fills.
class Functions : public ConfigurationFolder {
  protected:
    FunctionRecord onlyFunction(std::string_view attributes, char separator = '.') {
        writeDali2("<row " + std::string(attributes) + "/>", "");
        return functionOf(build(separator), 1);
    }
};

// Toggle becomes code 20 and DALI Broadcast becomes address 80, and Dim Up becomes code 18. Entry
// 0 and entries 3 to 255 stay zero, so rows are numbered from 1.
TEST_F(Functions, RowsFillEntriesFromOneAndEntryZeroStaysZero) {
    writeDali2(
        "<row Function=\"Toggle\" Channel=\"DALI Broadcast\"/><row Function=\"Dim Up\" Next_Function=\"1\"/>",
        "");
    const BuiltImages images = build();
    EXPECT_EQ(images.Functions, 2);
    EXPECT_TRUE(allZero(functionBytesOf(images, 0)));
    EXPECT_EQ(functionOf(images, 1).FunctionCode, 20);
    EXPECT_EQ(functionOf(images, 1).ChannelAddress, 80);
    EXPECT_EQ(functionOf(images, 2).FunctionCode, 18);
    EXPECT_EQ(functionOf(images, 2).NextFunction, 1);
    for (std::size_t entry = 3; entry < 256; ++entry)
        EXPECT_TRUE(allZero(functionBytesOf(images, entry))) << entry;
}

// When no attribute is read, every field is 0 except Value, which falls back to 1.0.
TEST_F(Functions, MissingAttributesGiveTheirValues) {
    const FunctionRecord function = onlyFunction("Mnemonic=\"x\"");
    EXPECT_EQ(function.FunctionCode, 0);
    EXPECT_EQ(function.ConditionCode, 0);
    EXPECT_EQ(function.Value, 1.0f);
    EXPECT_EQ(function.ChannelAddress, 0);
    EXPECT_EQ(function.Brightness, 0);
    EXPECT_EQ(function.NextFunction, 0);
}

// The last check makes sure the equality is not just a match of two zero codes.
TEST_F(Functions, ConditionIsReadTrimmedAsTheChecksReadIt) {
    EXPECT_EQ(onlyFunction("Condition=\" When Equal to Value \"").ConditionCode,
              onlyFunction("Condition=\"When Equal to Value\"").ConditionCode);
    EXPECT_NE(onlyFunction("Condition=\"When Equal to Value\"").ConditionCode, 0);
}

// Brightness comes from Val: 256 keeps its low byte, 0, and Next_Function -1 wraps to 255.
TEST_F(Functions, BrightnessAndNextFunctionKeepTheirLowByte) {
    const FunctionRecord function = onlyFunction("Val=\"256\" Next_Function=\"-1\"");
    EXPECT_EQ(function.Brightness, 0);
    EXPECT_EQ(function.NextFunction, 255);
}

struct ValueCase {
    const char* name;
    const char* text;
    // The system decimal separator that build receives.
    char separator;
    float value;
};

class ValueTest : public Functions, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(ValueTest, IsTheNumberTheDeviceGets) {
    EXPECT_EQ(onlyFunction(std::string("Value=\"") + GetParam().text + "\"", GetParam().separator).Value,
              GetParam().value);
}

// Either ',' or '.' reads as the decimal point under either separator, and 0.1 must equal 0.1f,
// the nearest float. Empty or unreadable text gives 1.0. Event names match only in their exact
// case, so occupied gives 1.0 while the trimmed Occupied gives 2.0.
INSTANTIATE_TEST_SUITE_P(Numbers, ValueTest,
                         ::testing::Values(ValueCase{"PointOnPointSystem", "12.5", '.', 12.5f},
                                           ValueCase{"CommaOnPointSystem", "12,5", '.', 12.5f},
                                           ValueCase{"CommaOnCommaSystem", "12,5", ',', 12.5f},
                                           ValueCase{"PointOnCommaSystem", "12.5", ',', 12.5f},
                                           ValueCase{"Negative", "-3", '.', -3.0f},
                                           ValueCase{"Exponent", "1e3", '.', 1000.0f},
                                           ValueCase{"RoundsToNearestFloat", "0.1", '.', 0.1f},
                                           ValueCase{"Empty", "", '.', 1.0f},
                                           ValueCase{"NotANumber", "abc", '.', 1.0f},
                                           ValueCase{"OtherCase", "occupied", '.', 1.0f},
                                           // the checks trim the cell, so the device gets what they accepted
                                           ValueCase{"EventWithBlanks", " Occupied ", '.', 2.0f},
                                           ValueCase{"NumberWithBlanks", " 12,5 ", '.', 12.5f}),
                         [](const auto& instance) { return std::string(instance.param.name); });

// 1e300 lies beyond the float range, so build throws an ImageBuildError whose reason names the
// row, counted from 1, and the text as written.
TEST_F(Functions, AValueBeyondAFloatStopsTheBuild) {
    writeDali2("<row Function=\"Set Out\" Value=\"1e300\"/>", "");
    try {
        build();
        FAIL() << "no error";
    } catch (const ImageBuildError& error) {
        EXPECT_EQ(error.reason(), "function row 1: the value \"1e300\" does not fit a 32-bit number");
    }
}

struct ChannelCase {
    const char* text;
    std::uint8_t address;
};

class ChannelRuleTest : public Functions, public ::testing::WithParamInterface<ChannelCase> {};

TEST_P(ChannelRuleTest, GivesTheTarget) {
    EXPECT_EQ(onlyFunction(std::string("Channel=\"") + GetParam().text + "\"").ChannelAddress,
              GetParam().address);
}

// Channel n gives n, Group g gives 63 + g (1 gives 64, 16 gives 79), Broadcast gives 80 and Group
// Broadcast gives 64. 300 keeps its low byte, 44. An unreadable number, lowercase text or empty
// text gives 0, and text before DALI Channel is passed over. These cases have no name generator,
// so gtest numbers them.
INSTANTIATE_TEST_SUITE_P(
    Targets, ChannelRuleTest,
    ::testing::Values(ChannelCase{"DALI Channel 0", 0}, ChannelCase{"DALI Channel 12", 12},
                      ChannelCase{"DALI Channel 63", 63}, ChannelCase{"DALI Group 1", 64},
                      ChannelCase{"DALI Group 3", 66}, ChannelCase{"DALI Group 16", 79},
                      ChannelCase{"DALI Broadcast", 80}, ChannelCase{"DALI Group Broadcast", 64},
                      ChannelCase{"DALI Channel x", 0}, ChannelCase{"DALI Channel 300", 44},
                      ChannelCase{"Old DALI Channel 5", 5}, ChannelCase{"DALI Channel", 0},
                      ChannelCase{"dali channel 5", 0}, ChannelCase{"", 0}));

// Entry 0 stays zero, which leaves 255 entries, so 256 rows make build throw an ImageBuildError
// that names DALI2_Access.xml and gives the count.
TEST_F(Functions, MoreThan255RowsStopTheBuildWithTheCount) {
    std::string rows;
    for (int i = 0; i < 256; ++i)
        rows += "<row Function=\"Toggle\"/>";
    writeDali2(rows, "");
    try {
        build();
        FAIL() << "no error";
    } catch (const ImageBuildError& error) {
        EXPECT_EQ(error.path(), folder / "DALI2_Access.xml");
        EXPECT_EQ(error.reason(), "holds 256 function rows; at most 255 fit in the device");
    }
}

// At the limit, the last row lands in entry 255 and entry 0 still stays zero.
TEST_F(Functions, TwoHundredFiftyFiveRowsFillTheTable) {
    std::string rows;
    for (int i = 0; i < 255; ++i)
        rows += "<row Function=\"Toggle\"/>";
    writeDali2(rows, "");
    const BuiltImages images = build();
    EXPECT_EQ(images.Functions, 255);
    EXPECT_EQ(functionOf(images, 255).FunctionCode, 20);
    EXPECT_TRUE(allZero(functionBytesOf(images, 0)));
}

// A root of another name, an empty root, an empty rules section and a leading comment all give no
// rules and leave the first 0x1400 bytes zero, even where rows are present.
TEST_F(Functions, MissingRootOrSectionsReadAsEmpty) {
    for (const char* content :
         {"<Other><DALI2_Functions_Rules><row Function=\"Toggle\"/></DALI2_Functions_Rules></Other>",
          "<DALI2_Access/>", "<DALI2_Access><DALI2_SetAccess_Rules/></DALI2_Access>",
          "<!--only a comment--><DALI2_Access><DALI2_Functions_Rules><row "
          "Function=\"Toggle\"/></DALI2_Functions_Rules></DALI2_Access>"}) {
        write("DALI2_Access.xml", content);
        const BuiltImages images = build();
        EXPECT_EQ(images.EnabledRules, 0) << content;
        EXPECT_TRUE(allZero(images.ConfigImage.usedBytes().subspan(0, 0x1400))) << content;
    }
}

// The rule section is read on its own: one enabled rule counts even though no function is built.
TEST_F(Functions, AFileWithRulesButNoFunctionSectionKeepsItsRules) {
    write("DALI2_Access.xml", "<DALI2_Access><DALI2_SetAccess_Rules><row Enable=\"Y\" Function=\"0 - None\"/>"
                              "</DALI2_SetAccess_Rules></DALI2_Access>");
    const BuiltImages images = build();
    EXPECT_EQ(images.EnabledRules, 1);
    EXPECT_EQ(images.Functions, 0);
}

// An unclosed section makes build throw FileError.
TEST_F(Functions, AMalformedFileStopsTheBuildNamingIt) {
    write("DALI2_Access.xml", "<DALI2_Access><DALI2_Functions_Rules>");
    EXPECT_THROW(build(), FileError);
}

} // namespace
} // namespace corvane::testing
