// Which trap entries become objects of the MIB module, under which names, and which entries stop the writer.
#include "descriptors/mib_error.h"
#include "snmp_trap_rows.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace corvane::testing {
namespace {

using ::testing::HasSubstr;

std::vector<std::string> namesOf(const std::vector<MibObject>& objects) {
    std::vector<std::string> names;
    for (const MibObject& object : objects)
        names.push_back(object.name);
    return names;
}

// The editor's default tables hold 64 enabled read rows and 64 enabled write rows. Collecting them
// must give the same names, in the same order, as the objects the writer uses when there are no
// rows at all. Every object must be an integer, because each default row's Type is "Int".
TEST(CollectMibObjects, EditorDefaultsGiveTheDefaultObjects) {
    const MibObjects collected = CollectMibObjects(editorDefaultTables());
    const MibObjects defaults = DefaultMibObjects();
    // These are assertions, so a wrong count stops the test here instead of going on to long
    // mismatched name lists.
    ASSERT_EQ(collected.inputs.size(), 64u);
    ASSERT_EQ(collected.outputs.size(), 64u);
    EXPECT_EQ(namesOf(collected.inputs), namesOf(defaults.inputs));
    EXPECT_EQ(namesOf(collected.outputs), namesOf(defaults.outputs));
    // The default names are the Description cells of the default rows, taken in table order: row 0
    // gives the first input, row 63 the last output.
    EXPECT_EQ(defaults.inputs.front().name, "lampADV0");
    EXPECT_EQ(defaults.outputs.back().name, "lamp63");
    // The loop goes through pointers so that one body checks all four lists. The streamed name
    // shows which object failed.
    for (const auto* list : {&collected.inputs, &collected.outputs, &defaults.inputs, &defaults.outputs})
        for (const MibObject& object : *list)
            EXPECT_TRUE(object.isInt) << object.name;
}

// Tracing mixedTables: the read rows are temp1, off1 (disabled, skipped), an unnamed String row,
// "level-a" and name1. The unnamed row is the second enabled entry, so it becomes bufferinval2 and
// not bufferinval3. On the write side, unused1 is disabled, so the two unnamed rows become
// bufferoutval2 and bufferoutval3.
TEST(CollectMibObjects, EnabledEntriesAreNumberedWithoutGapsAndUnnamedOnesTakeTheirNumber) {
    const MibObjects objects = CollectMibObjects(mixedTables());
    EXPECT_EQ(namesOf(objects.inputs),
              (std::vector<std::string>{"temp1", "bufferinval2", "level-a", "name1"}));
    EXPECT_EQ(namesOf(objects.outputs),
              (std::vector<std::string>{"setpoint1", "bufferoutval2", "bufferoutval3"}));
    // An unnamed entry keeps an empty description, but its row still records its table position.
    // It came from table row 3 because the disabled row 2 is not counted in the numbering.
    EXPECT_EQ(objects.inputs[1].description, "");
    EXPECT_EQ(objects.inputs[1].row, 3);
    // Enable and Type are compared without regard to case; anything but INT is an octet string.
    EXPECT_TRUE(objects.inputs[2].isInt);
    // name1 has Type "String", so it becomes an octet string.
    EXPECT_FALSE(objects.inputs[3].isInt);
    EXPECT_FALSE(objects.outputs[1].isInt);
}

// TableRow{"Y"} holds only the Enable cell. The missing Type and Description read as empty, so the
// entry is an unnamed octet string. TableRow{} has an empty Enable and yields no object. In the
// write row, the capitalised "INT" makes the entry an integer, and the missing Description gives
// it a numbered name.
TEST(CollectMibObjects, ShortRowsReadAsEmptyCells) {
    SnmpTrapTables tables;
    tables.read = {TableRow{"Y"}, TableRow{}};
    tables.write = {TableRow{"Y", "x", "INT"}};
    const MibObjects objects = CollectMibObjects(tables);
    EXPECT_EQ(namesOf(objects.inputs), std::vector<std::string>{"bufferinval1"});
    EXPECT_FALSE(objects.inputs[0].isInt);
    EXPECT_EQ(namesOf(objects.outputs), std::vector<std::string>{"bufferoutval1"});
    EXPECT_TRUE(objects.outputs[0].isInt);
}

// The limit is 256 enabled entries in one direction, and the error names the source path.
TEST(CollectMibObjects, TwoHundredFiftySixEntriesADirectionAreTheMost) {
    SnmpTrapTables tables;
    tables.source = "cfg/SNMP_Trap.xml";
    for (int i = 0; i < 256; ++i)
        tables.write.push_back(writeRow("Y", "Int", ""));
    EXPECT_EQ(CollectMibObjects(tables).outputs.size(), 256u);

    // The disabled row counts toward row numbers but not toward the limit.
    tables.write.insert(tables.write.begin(), writeRow("N", "Int", "")); // disabled entries do not count
    EXPECT_EQ(CollectMibObjects(tables).outputs.size(), 256u);

    // This row is the 257th enabled entry. Because of the disabled row in front, it sits at table
    // row 258 (1 + 256 + 1), and the error names that row along with the limit.
    tables.write.push_back(writeRow("Y", "Int", "extra"));
    try {
        CollectMibObjects(tables);
        FAIL() << "257 enabled entries were accepted";
    } catch (const MibError& error) {
        EXPECT_EQ(error.path(), "cfg/SNMP_Trap.xml");
        EXPECT_THAT(error.what(), HasSubstr("SNMP Write row 258"));
        EXPECT_THAT(error.what(), HasSubstr("256"));
    }
}

// description is the text placed in the Description cell. valid says whether isMibObjectName
// accepts it.
struct NameCase {
    const char* description;
    bool valid;
};

class MibObjectName : public ::testing::TestWithParam<NameCase> {};

// The predicate is checked on its own and then through CollectMibObjects. The name under test sits
// in row 2, behind a valid "first", so an accepted name appears unchanged as inputs[1].name. A
// refused name stops collection with an error that names the row and quotes the text.
TEST_P(MibObjectName, OnlyValidNamesPass) {
    EXPECT_EQ(isMibObjectName(GetParam().description), GetParam().valid);

    SnmpTrapTables tables;
    tables.source = "SNMP_Trap.xml";
    tables.read = {readRow("Y", "Int", "first"), readRow("Y", "Int", GetParam().description)};
    if (GetParam().valid) {
        EXPECT_EQ(CollectMibObjects(tables).inputs[1].name, GetParam().description);
        return;
    }
    try {
        CollectMibObjects(tables);
        FAIL() << "accepted " << GetParam().description;
    } catch (const MibError& error) {
        EXPECT_THAT(error.what(), HasSubstr("SNMP Read row 2"));
        EXPECT_THAT(error.what(), HasSubstr(std::string("\"") + GetParam().description + "\""));
    }
}

// The accepted names start with a lower-case letter and join letters and digits with single
// hyphens. Ten letters six times plus "1234" is 64 characters and passes; "12345" makes 65 and
// fails. The refused names have a capital or digit or hyphen at the start, a space, an underscore,
// a quote, a trailing or doubled hyphen, or non-ASCII bytes. Instances are named by index because
// descriptions hold characters that test names cannot contain.
INSTANTIATE_TEST_SUITE_P(
    Descriptions, MibObjectName,
    ::testing::Values(NameCase{"lamp", true}, NameCase{"lampADV12", true}, NameCase{"a", true},
                      NameCase{"level-a-b", true},
                      NameCase{"abcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghij1234", true},
                      NameCase{"abcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghij12345", false},
                      NameCase{"Lamp", false}, NameCase{"1lamp", false}, NameCase{"-lamp", false},
                      NameCase{"lamp 1", false}, NameCase{"lamp_1", false}, NameCase{"lamp\"1", false},
                      NameCase{"lamp-", false}, NameCase{"la--mp", false}, NameCase{"l\xc3\xa4mp", false}),
    [](const auto& instance) { return "case" + std::to_string(instance.index); });

// entry and holder are substrings expected in the error text. holder is "module" when the name
// belongs to the module itself.
struct ClashCase {
    const char* name;
    std::vector<TableRow> read;
    std::vector<TableRow> write;
    const char* entry;  // the entry that is refused
    const char* holder; // what already holds the name
};

class MibNameClash : public ::testing::TestWithParam<ClashCase> {};

// The tables are built by aggregate order: read rows, write rows, source.
TEST_P(MibNameClash, StopsTheWriterNamingBothHolders) {
    SnmpTrapTables tables{GetParam().read, GetParam().write, "SNMP_Trap.xml"};
    try {
        CollectMibObjects(tables);
        FAIL() << "a name was given twice";
    } catch (const MibError& error) {
        EXPECT_THAT(error.what(), HasSubstr(GetParam().entry));
        EXPECT_THAT(error.what(), HasSubstr(GetParam().holder));
    }
}

// Read and write names share one namespace. In TwoReads, the disabled row 2 holds no name, so row
// 3 clashes with row 1. Names the module defines or imports ("data", "trapval1", "enterprises")
// are taken by the module. In NumberedName, the unnamed row 2 is numbered 2 and collides with row
// 1's explicit "bufferinval2".
INSTANTIATE_TEST_SUITE_P(
    Names, MibNameClash,
    ::testing::Values(
        ClashCase{"ReadAndWrite",
                  {readRow("Y", "Int", "lamp")},
                  {writeRow("Y", "Int", "lamp")},
                  "SNMP Write row 1",
                  "SNMP Read row 1"},
        ClashCase{"TwoReads",
                  {readRow("Y", "Int", "x"), readRow("N", "Int", "x"), readRow("Y", "Int", "x")},
                  {},
                  "SNMP Read row 3",
                  "SNMP Read row 1"},
        ClashCase{"ModuleNode", {readRow("Y", "Int", "data")}, {}, "SNMP Read row 1", "module"},
        ClashCase{"Notification", {readRow("Y", "Int", "trapval1")}, {}, "SNMP Read row 1", "module"},
        ClashCase{"NumberedName",
                  {readRow("Y", "Int", "bufferinval2"), readRow("Y", "Int", "")},
                  {},
                  "SNMP Read row 2",
                  "SNMP Read row 1"},
        ClashCase{"Import", {}, {writeRow("Y", "Int", "enterprises")}, "SNMP Write row 1", "module"}),
    [](const auto& instance) { return std::string(instance.param.name); });

} // namespace
} // namespace corvane::testing
