// The checks OK runs on BACnet_Master_Access.xml, case by case through a parsed file: the message the window
// shows for a read or a write row, or none.
#include "common/table/table_file.h"
#include "editors/bacnet_snmp/bacnet_configuration.h"
#include "editors/bacnet_snmp/bacnet_master_access_file.h"
#include "tests/editors/bacnet_snmp/bacnet_rows.h"
#include "text/text_catalogue.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

using testing::validReadRow;
using testing::validWriteRow;
using testing::with;

// The expected messages below are the default catalogue texts, so the checks compare exact English
// wording.
const TextCatalogue& english() {
    static const TextCatalogue texts = [] {
        TextCatalogue catalogue;
        catalogue.FillDefaultTexts();
        return catalogue;
    }();
    return texts;
}

// Every problem OK would report for the file, in the window's order.
std::vector<std::string> problems(const std::string& file, int bacnetType = kBacnetIp) {
    // The parse outcome is ignored, and checkTables runs with an empty CheckEnvironment. The
    // problems come back read table first, as the last test shows.
    const TableFileSpec spec = bacnetMasterAccessFile({bacnetType, {}});
    std::vector<TableGrid> tables;
    parseTableFile(spec, file, "BACnet_Master_Access.xml", tables);
    std::vector<std::string> messages;
    // Only the message is kept; the last-but-one test uses each problem's text index instead.
    for (const RowProblem& problem : checkTables(spec, tables, english(), CheckEnvironment{}))
        messages.push_back(problem.message);
    return messages;
}

std::string firstProblem(const std::string& file, int bacnetType = kBacnetIp) {
    const std::vector<std::string> found = problems(file, bacnetType);
    // An empty string means the file passes, which matches an empty Case::message.
    return found.empty() ? std::string() : found.front();
}

// One row's changes applied to the valid row through with(), with the expected first message after
// the row prefix.
struct Case {
    std::map<std::string, std::string> changes;
    std::string message; // after "Error in Read, row 1" / "Error in Write, row 1"; empty: the row passes
    int bacnetType = kBacnetIp;
};

// Labels a failing case, for example `type 2 Instance="x"`; the map's order puts the attribute
// names in sorted order.
std::string describe(const Case& c) {
    std::string text = "type " + std::to_string(c.bacnetType);
    for (const auto& [name, value] : c.changes)
        text += " " + name + "=\"" + value + "\"";
    return text;
}

void expectRead(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        // The prefix is joined to the message with no separator, since every message starts with
        // "!!". Each file has one row, so the problem is always on row 1.
        const std::string expected = c.message.empty() ? "" : "Error in Read, row 1" + c.message;
        EXPECT_EQ(firstProblem(testing::bacnetFile({with(validReadRow(), c.changes)}, {}), c.bacnetType),
                  expected)
            << describe(c);
    }
}

void expectWrite(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        const std::string expected = c.message.empty() ? "" : "Error in Write, row 1" + c.message;
        EXPECT_EQ(firstProblem(testing::bacnetFile({}, {with(validWriteRow(), c.changes)}), c.bacnetType),
                  expected)
            << describe(c);
    }
}

// The row check runs only when Enable is exactly "Y": "y" and " Y" skip a bad address just as "N"
// skips a bad address and instance.
TEST(BacnetRules, OnlyRowsEnabledWithExactlyYAreChecked) {
    expectRead({
        {{}, ""},
        {{{"Enable", "N"}, {"IP_Address_Slave_ID", "300.1.1.1"}, {"Instance", "x"}}, ""},
        {{{"Enable", "y"}, {"IP_Address_Slave_ID", "300.1.1.1"}}, ""},
        {{{"Enable", " Y"}, {"IP_Address_Slave_ID", "300.1.1.1"}}, ""},
        {{{"Enable", "Y"}, {"IP_Address_Slave_ID", "300.1.1.1"}}, "!! IP Address is not correct"},
    });
    expectWrite({
        {{}, ""},
        {{{"Enable", "N"}, {"Object_Type", "Analog Input"}, {"Priority", "99"}}, ""},
    });
}

TEST(BacnetRules, TheAddressFollowsTheBacnetType) {
    // For IP the address is trimmed and must have four parts. For MS/TP it is a Slave ID from 0 to
    // 254, and a dotted address fails that check. Type 2 does not check the address.
    expectRead({
        {{{"IP_Address_Slave_ID", " 10.0.0.1 "}}, ""},
        {{{"IP_Address_Slave_ID", "10.0.0"}}, "!! IP Address is not correct"},
        {{{"IP_Address_Slave_ID", "1.2.3.4.5"}}, "!! IP Address is not correct"},
        {{{"IP_Address_Slave_ID", "254"}}, "", kBacnetMstp},
        {{{"IP_Address_Slave_ID", "255"}}, "!! Slave ID must be between 0 and 254", kBacnetMstp},
        {{{"IP_Address_Slave_ID", "10.0.0.1"}}, "!! Slave ID must be between 0 and 254", kBacnetMstp},
        {{{"IP_Address_Slave_ID", "anything"}}, "", 2},
    });
    expectWrite({
        {{{"IP_Address_Slave_ID", "x"}}, "!! IP Address is not correct"},
        {{{"IP_Address_Slave_ID", "-1"}}, "!! Slave ID must be between 0 and 254", kBacnetMstp},
    });
}

TEST(BacnetRules, ObjectTypesByNameInAnyCaseOrProprietaryNumber) {
    // Names are trimmed and match in any case. Numbers from 128 to 1023 pass, 127 and 1024 fail,
    // and a name with an extra letter fails.
    expectRead({
        {{{"Object_Type", " life safety zone "}}, ""},
        {{{"Object_Type", "Accumulator"}, {"Property", "Scale (187)"}}, ""},
        {{{"Object_Type", "128"}}, ""},
        {{{"Object_Type", "1023"}}, ""},
        {{{"Object_Type", "127"}}, "!! Object Type is not correct. Select one from the list"},
        {{{"Object_Type", "1024"}}, "!! Object Type is not correct. Select one from the list"},
        {{{"Object_Type", "Analog Inputs"}}, "!! Object Type is not correct. Select one from the list"},
    });
    // The write table takes every known type but the inputs and the accumulator.
    expectWrite({
        {{{"Object_Type", "Analog Input"}}, "!! Object Type is not correct. Select one from the list"},
        {{{"Object_Type", "Binary Input"}}, "!! Object Type is not correct. Select one from the list"},
        {{{"Object_Type", "Multi-State Input"}}, "!! Object Type is not correct. Select one from the list"},
        {{{"Object_Type", "Accumulator"}}, "!! Object Type is not correct. Select one from the list"},
        {{{"Object_Type", "500"}, {"Data_Type", "Boolean"}, {"NumByte", "1"}}, ""},
        {{{"Object_Type", "Life Safety Point"}}, "!! Data Type is not correct"},
    });
}

TEST(BacnetRules, InstanceUpTo32Bits) {
    // The upper bound is 2^32 - 1; a negative or empty instance fails.
    expectRead({
        {{{"Instance", "4294967295"}}, ""},
        {{{"Instance", "4294967296"}}, "!! Instance must be between 0 and 4294967295"},
        {{{"Instance", "-1"}}, "!! Instance must be between 0 and 4294967295"},
        {{{"Instance", ""}}, "!! Instance must be between 0 and 4294967295"},
    });
    expectWrite({{{{"Instance", "4294967296"}}, "!! Instance must be between 0 and 4294967295"}});
}

TEST(BacnetRules, ThePropertyMustFitTheObjectType) {
    const std::string wrong = "!! Property is not correct. Select one from the list";
    // A named property passes only for the object types it belongs to. A bare number passes from
    // 512 to 4184303, so 511 and 4184304 fail. A name without its "(85)" number fails, an empty
    // property fails, and a name is trimmed and matched in any case. "200" as the object passes
    // with Status Flags.
    const struct {
        const char* property;
        const char* object;
        bool fits;
    } cases[] = {
        {"Units (117)", "Analog Input", true},
        {"Units (117)", "Binary Input", false},
        {"Units (117)", "Multi-State Value", false},
        {"Units (117)", "Accumulator", true},
        {"Scale (187)", "Accumulator", true},
        {"Scale (187)", "Analog Input", false},
        {"PreScale (185)", "Accumulator", true},
        {"PreScale (185)", "Analog Value", false},
        {"Polarity (84)", "Binary Output", true},
        {"Polarity (84)", "Binary Value", true},
        {"Polarity (84)", "Analog Output", false},
        {"Number of States (74)", "Multi-State Input", true},
        {"Number of States (74)", "Analog Value", false},
        {"Object Identifier (75)", "Life Safety Zone", true},
        {"Event State (36)", "Binary Input", true},
        {"Status Flags (111)", "200", true},
        {"Object Type (79)", "Large Analog Value", true},
        {" present value (85) ", "Binary Value", true},
        {"512", "Analog Input", true},
        {"4184303", "Analog Input", true},
        {"511", "Analog Input", false},
        {"4184304", "Analog Input", false},
        {"Present Value", "Analog Input", false},
        {"", "Analog Input", false},
    };
    // Each case is run as a one-case list on a read row.
    for (const auto& c : cases)
        expectRead({{{{"Property", c.property}, {"Object_Type", c.object}}, c.fits ? "" : wrong}});
    // A written property is the present value or a proprietary number.
    expectWrite({
        {{{"Property", "Units (117)"}}, "!! Property is not correct. Select one from the list"},
        {{{"Property", "600"}, {"Data_Type", "Character String"}, {"NumByte", "255"}}, ""},
    });
}

TEST(BacnetRules, APresentValueIsWrittenInTheDataTypeOfItsObject) {
    // For a present value, each writable object has one data type. The matching type passes with 4
    // bytes, or 8 for Double. Octet String fails, with the expected type named in the message as
    // it is worded.
    const struct {
        const char* object;
        const char* expected;
    } objects[] = {{"Multi-State Output", "Unsigned Int"},
                   {"Multi-State Value", "Unsigned Int"},
                   {"Positive Integer Value", "Unsigned Int"},
                   {"Integer Value", "Signed Int"},
                   {"Analog Output", "Real"},
                   {"Analog Value", "Real"},
                   {"Large Analog Value", "Double"},
                   {"Binary Output", "Enumerated"},
                   {"Binary Value", "Enumerated"}};
    for (const auto& o : objects) {
        const std::string bytes = std::string(o.expected) == "Double" ? "8" : "4";
        expectWrite({
            {{{"Object_Type", o.object}, {"Data_Type", o.expected}, {"NumByte", bytes}}, ""},
            {{{"Object_Type", o.object}, {"Data_Type", "Octet String"}},
             std::string("!! Data Type is not correct. Aspected Data Type is ") + o.expected},
        });
    }
    // The data type is trimmed and matched in any case. A numbered property such as 9000 is not
    // held to the object's type, so Boolean with one byte passes on Analog Value.
    expectWrite({
        {{{"Object_Type", "Analog Value"}, {"Data_Type", "Unsigned Int"}},
         "!! Data Type is not correct. Aspected Data Type is Real"},
        {{{"Object_Type", "Analog Value"}, {"Data_Type", " real "}}, ""},
        {{{"Object_Type", "Analog Value"}, {"Property", "9000"}, {"Data_Type", "Boolean"}, {"NumByte", "1"}},
         ""},
    });
}

TEST(BacnetRules, PriorityAndTheBytesOfTheDataType) {
    // Priority runs from 0 to 16. Property "600" keeps the present-value type check from firing
    // first, so NByte is checked against the data type's maximum: Boolean 1, Null 0, Double 8, Bit
    // String 120, Octet String 255 and Object ID 4. The unknown "Whatever" passes at 255, and -1
    // fails against Real's 4.
    expectWrite({
        {{{"Priority", "16"}}, ""},
        {{{"Priority", "17"}}, "!! Priority must be between 0 and 16"},
        {{{"Property", "600"}, {"Data_Type", "Boolean"}, {"NumByte", "2"}},
         "!! NByte must be between 0 and 1"},
        {{{"Property", "600"}, {"Data_Type", "Null"}, {"NumByte", "0"}}, ""},
        {{{"Property", "600"}, {"Data_Type", "Null"}, {"NumByte", "1"}}, "!! NByte must be between 0 and 0"},
        {{{"Property", "600"}, {"Data_Type", "Double"}, {"NumByte", "9"}},
         "!! NByte must be between 0 and 8"},
        {{{"Property", "600"}, {"Data_Type", "Bit String"}, {"NumByte", "120"}}, ""},
        {{{"Property", "600"}, {"Data_Type", "Bit String"}, {"NumByte", "121"}},
         "!! NByte must be between 0 and 120"},
        {{{"Property", "600"}, {"Data_Type", "Octet String"}, {"NumByte", "256"}},
         "!! NByte must be between 0 and 255"},
        {{{"Property", "600"}, {"Data_Type", "Object ID"}, {"NumByte", "5"}},
         "!! NByte must be between 0 and 4"},
        {{{"Property", "600"}, {"Data_Type", "Whatever"}, {"NumByte", "255"}}, ""},
        {{{"NumByte", "-1"}}, "!! NByte must be between 0 and 4"},
    });
    // A read row allows up to 255 bytes.
    expectRead({
        {{{"NumByte", "255"}}, ""},
        {{{"NumByte", "256"}}, "!! NByte must be between 0 and 255"},
    });
}

// The routing to a remote network, by D Len: "1", "2", "6" and "M1" to "M8"; the read and write tables word
// the same failures with their own texts.
TEST(BacnetRules, TheDestinationAddressFollowsItsLength) {
    // Lengths are trimmed, and the M forms match in any case. Length 1 takes 0 to 255, length 2
    // takes 1 to 65535, and length 6 needs an IP address and a port no higher than 65535. Any
    // other number gets the "1 or 2 or 6" message; text, an empty length, M0 and M9 get the list
    // message. For Mn, the comma list must have exactly n bytes, each from 0 to 255 after
    // trimming. An empty part fails the byte range, and an empty or blank address has too few
    // bytes.
    const struct {
        const char* length;
        const char* address;
        const char* message; // empty: passes
    } cases[] = {
        {"1", "0", ""},
        {"1", "255", ""},
        {"1", "256", "!! Destination Address must be between 0 and 255"},
        {"2", "1", ""},
        {"2", "65535", ""},
        {"2", "0", "!! Destination Address must be between 1 and 65535"},
        {"2", "65536", "!! Destination Address must be between 1 and 65535"},
        {" 6 ", "192.168.0.15:47808", ""},
        {"6", "192.168.0.15",
         "!! Destination Address must be in correct form, IP Address plus Port (ex. 192.168.0.15:47808)"},
        {"6", "192.168.0.15:65536",
         "!! Destination Address must be in correct form, IP Address plus Port (ex. 192.168.0.15:47808)"},
        {"3", "1", "!! Destination Lenght must be 1 or 2 or 6"},
        {"0", "1", "!! Destination Lenght must be 1 or 2 or 6"},
        {"X", "1", "!! Destination Length is Wrong, choose one in List"},
        {"", "1", "!! Destination Length is Wrong, choose one in List"},
        {"M9", "1", "!! Destination Length is Wrong, choose one in List"},
        {"M0", "", "!! Destination Length is Wrong, choose one in List"},
        {"M3", "1,2,3", ""},
        {" m3 ", " 1 , 2 ,3 ", ""},
        {"M8", "0,1,2,3,4,5,6,255", ""},
        {"M3", "1,2", "!! Destination Address has too few bytes"},
        {"M3", "", "!! Destination Address has too few bytes"},
        {"M1", " ", "!! Destination Address has too few bytes"},
        {"M3", "1,2,3,4", "!! Destination Address has too many bytes"},
        {"M3", "1,300,3", "!! Bytes of Destination Address must be between 0 and 255"},
        {"M3", "1,,3", "!! Bytes of Destination Address must be between 0 and 255"},
        {"M2", "1,x", "!! Bytes of Destination Address must be between 0 and 255"},
    };
    for (const auto& c : cases) {
        // The network is fixed at 65535, its upper bound, so only the length and the address
        // decide each case.
        const std::map<std::string, std::string> changes = {{"Enable_Destination", "Y"},
                                                            {"Destination_Network", "65535"},
                                                            {"Destination_Length", c.length},
                                                            {"Destination_Address", c.address}};
        expectRead({{changes, c.message}});
        expectWrite({{changes, c.message}});
    }
}

// The two tables share their destination words, each under its own catalogue entries.
TEST(BacnetRules, EachTableReportsTheDestinationWithItsOwnTexts) {
    // Each failure kind, with the catalogue index that the read table and the write table each
    // report for it. Network "0" fails first. Every other case uses network 1, so the later checks
    // are reached.
    const struct {
        const char* network;
        const char* length;
        const char* address;
        int read, write;
    } cases[] = {{"0", "1", "1", 1470, 1475},    {"1", "3", "1", 1471, 1476}, {"1", "1", "256", 1472, 1477},
                 {"1", "2", "0", 1473, 1478},    {"1", "6", "x", 1474, 1479}, {"1", "M1", "256", 1482, 1483},
                 {"1", "M1", "1,2", 1484, 1485}, {"1", "X", "1", 1486, 1487}, {"1", "M2", "", 1488, 1489}};
    auto firstIndex = [](const std::string& file) {
        const TableFileSpec spec = bacnetMasterAccessFile({});
        std::vector<TableGrid> tables;
        parseTableFile(spec, file, "f", tables);
        const auto found = checkTables(spec, tables, english(), CheckEnvironment{});
        // -1 stands for a row with no problem; otherwise it is the first problem's text index.
        return found.empty() ? -1 : found.front().text;
    };
    for (const auto& c : cases) {
        const std::map<std::string, std::string> changes = {{"Enable_Destination", "Y"},
                                                            {"Destination_Network", c.network},
                                                            {"Destination_Length", c.length},
                                                            {"Destination_Address", c.address}};
        EXPECT_EQ(firstIndex(testing::bacnetFile({with(validReadRow(), changes)}, {})), c.read) << c.length;
        EXPECT_EQ(firstIndex(testing::bacnetFile({}, {with(validWriteRow(), changes)})), c.write) << c.length;
    }
}

TEST(BacnetRules, TheDestinationIsCheckedOnlyWhenEnabled) {
    // With Enable_Destination "N", empty or "x", even network 0 and length "X" pass. " y " and "Y"
    // turn the check on, so this flag, unlike Enable, is trimmed and matched in any case. The
    // network then fails first, and 65536 fails as well.
    const std::map<std::string, std::string> bad = {{"Destination_Network", "0"},
                                                    {"Destination_Length", "X"}};
    for (const char* enable : {"N", "", "x"}) {
        auto changes = bad;
        changes["Enable_Destination"] = enable;
        expectRead({{changes, ""}});
        expectWrite({{changes, ""}});
    }
    for (const char* enable : {" y ", "Y"}) {
        auto changes = bad;
        changes["Enable_Destination"] = enable;
        expectRead({{changes, "!! Destination Network must be between 1 and 65535"}});
        expectWrite({{changes, "!! Destination Network must be between 1 and 65535"}});
    }
    expectRead({{{{"Enable_Destination", "Y"}, {"Destination_Network", "65536"}},
                 "!! Destination Network must be between 1 and 65535"}});
}

TEST(BacnetRules, PollTimeAndErrorCount) {
    // Poll time can be up to 100000000 ms. Max Err fails at 65536; the message reads as shown.
    expectRead({
        {{{"PollTime", "100000000"}}, ""},
        {{{"PollTime", "100000001"}}, "!! Poll Time must be between 0 and 100000000 ms"},
        {{{"MaxError", "65536"}}, "!! Max Err must be between 0 and 655535"},
    });
    // A written value's poll time counts only when it is written on a timer.
    expectWrite({
        {{{"OnTimer", "N"}, {"PollTime", "x"}}, ""},
        {{{"OnTimer", "y"}, {"PollTime", "x"}}, "!! Poll Time must be between 0 and 100000000"},
        {{{"MaxError", "-1"}}, "!! Max Err must be between 0 and 655535"},
    });
}

TEST(BacnetRules, ReadRowsFirstThenWriteRowsEachRowsFirstProblem) {
    using testing::bacnetFile;
    // Read row 2 has two faults but reports only its instance, the earlier column. The write row
    // with an empty address reports nothing: for an IP type the address is the key column, so the
    // row is not content. Read rows come before write rows.
    const std::string file = bacnetFile(
        {validReadRow(), with(validReadRow(), {{"Instance", "x"}, {"PollTime", "x"}}),
         with(validReadRow(), {{"MaxError", "x"}})},
        {with(validWriteRow(), {{"Priority", "x"}}), with(validWriteRow(), {{"IP_Address_Slave_ID", ""}})});
    EXPECT_EQ(problems(file), (std::vector<std::string>{
                                  "Error in Read, row 2!! Instance must be between 0 and 4294967295",
                                  "Error in Read, row 3!! Max Err must be between 0 and 655535",
                                  "Error in Write, row 1!! Priority must be between 0 and 16",
                              }));
}

} // namespace
} // namespace corvane
