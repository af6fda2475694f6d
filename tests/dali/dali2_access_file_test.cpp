/*
 * Tests reading and writing the DALI2 access file, with a functions table and a rules table.
 * Reading maps children to rows by position, gives absent attributes as empty text and drops rows
 * beyond each table's capacity. A missing file gives no tables, while an unknown root or a missing
 * section gives empty ones. A file that starts with anything other than an element cannot be
 * loaded. Writing stops each table at its first blank key cell and writes every attribute in a
 * fixed order, followed by a version comment.
 */
#include "dali/dali2_access_file.h"

#include "common/file_error.h"
#include "common/table/table_file.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

namespace corvane {
namespace {

// A function row has seven cells, with the function first and the mnemonic last.
TableRow functionRow(std::string function, std::string mnemonic = "") {
    return {std::move(function), "No Condition", "1", "DALI Channel 0", "10", "0", std::move(mnemonic)};
}

// A rule row has twelve cells, with Enable first, the device or sensor second and the mnemonic "m"
// last.
TableRow ruleRow(std::string devSen, std::string enable = "Y") {
    return {std::move(enable),
            std::move(devSen),
            "Led Lamp",
            "1",
            "0",
            "0",
            "1000",
            "2000",
            "0 - None",
            "0",
            "1",
            "m"};
}

// A missing file gives nullopt, not empty tables.
TEST(Dali2AccessFile, MissingFileIsNoTables) {
    testing::TempDir dir;
    EXPECT_FALSE(readDali2AccessFile(dir / "DALI2_Access.xml").has_value());
}

// A root with another name, or a missing section, reads as empty tables and throws nothing.
TEST(Dali2AccessFile, MissingRootOrSectionReadsAsEmpty) {
    const char* files[] = {
        "<Other/>",
        "<DALI2_Access><DALI2_SetAccess_Rules/></DALI2_Access>",
    };
    for (const char* file : files) {
        Dali2Access tables = parseDali2Access(file, "f");
        EXPECT_TRUE(tables.functions.empty()) << file;
        EXPECT_TRUE(tables.rules.empty()) << file;
    }
}

TEST(Dali2AccessFile, ReadsChildrenByPositionWithAbsentAttributesEmpty) {
    // The element x is read as a row like the others, since children are taken by position and not
    // by name.
    Dali2Access tables = parseDali2Access(
        "<DALI2_Access><DALI2_Functions_Rules><row Function=\"Toggle\" Mnemonic=\"m1\"/><x Function=\"Dim "
        "Up\"/>"
        "</DALI2_Functions_Rules><DALI2_SetAccess_Rules><row DeviceSensor=\"Sensor\"/><row Enable=\"N\"/>"
        "<row Enable=\"n\"/></DALI2_SetAccess_Rules></DALI2_Access>",
        "f");
    ASSERT_EQ(tables.functions.size(), 2u);
    EXPECT_EQ(tables.functions[0], (TableRow{"Toggle", "", "", "", "", "", "m1"}));
    EXPECT_EQ(tables.functions[1][FnFunction], "Dim Up");
    ASSERT_EQ(tables.rules.size(), 3u);
    EXPECT_EQ(tables.rules[0][RuEnable], "Y"); // absent Enable ticks the rule
    EXPECT_EQ(tables.rules[0][RuDevSen], "Sensor");
    EXPECT_EQ(tables.rules[1][RuEnable], "N");
    EXPECT_EQ(tables.rules[2][RuEnable], "Y"); // only "N" unticks
}

TEST(Dali2AccessFile, RowsBeyondCapacityAreDropped) {
    std::string file = "<DALI2_Access><DALI2_Functions_Rules>";
    // 260 rows are written, and only kFunctionCapacity are kept.
    for (int i = 0; i < 260; ++i)
        file += "<row Function=\"Toggle\"/>";
    file += "</DALI2_Functions_Rules></DALI2_Access>";
    EXPECT_EQ(parseDali2Access(file, "f").functions.size(), static_cast<std::size_t>(kFunctionCapacity));
}

// Starting with a comment, the file would read as empty tables that the next OK writes over it.
TEST(Dali2AccessFile, AFileThatDoesNotStartWithItsRootCannotBeLoaded) {
    // Both the comment and the processing instruction throw. A root with another name, as above,
    // only reads as empty.
    for (const char* file : {"<!--c--><DALI2_Access/>", "<?pi?><DALI2_Access/>"})
        EXPECT_THROW(parseDali2Access(file, "f"), FileError) << file;
}

TEST(Dali2AccessFile, ExtentStopsAtFirstBlankKeyCell) {
    Dali2Access rows;
    // The "  " key counts as blank once trimmed. Functions stop at 2, so the Toggle after the gap
    // is not counted. Rules stop at 1 at the empty device or sensor cell.
    rows.functions = {functionRow("Toggle"), functionRow("Dim Up"), functionRow("  "), functionRow("Toggle")};
    rows.rules = {ruleRow("Device"), ruleRow(""), ruleRow("Sensor")};
    const TableFileSpec spec = dali2AccessFile();
    const std::vector<TableGrid> tables = dali2Tables(rows);
    EXPECT_EQ(contentRows(spec.tables[FunctionsTable], tables[FunctionsTable]), 2);
    EXPECT_EQ(contentRows(spec.tables[RulesTable], tables[RulesTable]), 1);
}

TEST(Dali2AccessFile, WritesOnlyTheExtentWithEveryAttributeInOrder) {
    Dali2Access tables;
    // The blank function in row 2 ends the extent, so only the first row is written.
    tables.functions = {functionRow(" Toggle ", "first"), functionRow(""), functionRow("Dim Up")};
    tables.rules = {ruleRow("Device", "N")};
    pugi::xml_document document;
    // The version comment can only be read because parse_comments is set.
    ASSERT_TRUE(document.load_string(serializeDali2Access(tables).c_str(),
                                     pugi::parse_default | pugi::parse_comments));
    pugi::xml_node root = document.first_child();
    EXPECT_STREQ(root.name(), "DALI2_Access");
    EXPECT_STREQ(root.next_sibling().value(), "SW_VERSION = 1.300");
    EXPECT_STREQ(root.first_child().name(), "DALI2_Functions_Rules");
    EXPECT_STREQ(root.last_child().name(), "DALI2_SetAccess_Rules");
    auto functions = root.child("DALI2_Functions_Rules");
    ASSERT_EQ(std::distance(functions.begin(), functions.end()), 1);
    std::vector<std::string> names;
    for (pugi::xml_attribute a : functions.first_child().attributes())
        names.push_back(a.name());
    EXPECT_EQ(names, (std::vector<std::string>(kFunctionAttributes.begin(), kFunctionAttributes.end())));
    // Blanks are trimmed only when finding the extent, not in the value that is written.
    EXPECT_STREQ(functions.first_child().attribute("Function").value(), " Toggle "); // unchanged
    auto rule = root.child("DALI2_SetAccess_Rules").first_child();
    EXPECT_STREQ(rule.attribute("Enable").value(), "N");
    EXPECT_STREQ(rule.first_attribute().name(), "Enable");
    EXPECT_STREQ(rule.last_attribute().name(), "Mnemonic");
}

TEST(Dali2AccessFile, EmptyTablesWriteBothSectionsEmpty) {
    // With no rows, both sections are still written, as empty elements.
    EXPECT_EQ(serializeDali2Access({}), "<DALI2_Access><DALI2_Functions_Rules/><DALI2_SetAccess_Rules/></"
                                        "DALI2_Access><!--SW_VERSION = 1.300-->");
}

TEST(Dali2AccessFile, SaveAndLoadRoundTrip) {
    testing::TempDir dir;
    Dali2Access tables;
    // Both tables are filled to capacity, and every key cell is set, so the whole table is
    // written. i % 2 alternates Device and Sensor, and i % 3 unticks every third rule (3, 6, ...).
    for (int i = 1; i <= kFunctionCapacity; ++i)
        tables.functions.push_back(functionRow("Toggle", "f" + std::to_string(i)));
    for (int i = 1; i <= kRuleCapacity; ++i)
        tables.rules.push_back(ruleRow(i % 2 ? "Device" : "Sensor", i % 3 ? "Y" : "N"));
    // Gives one rule a cell that differs from the rest, so a row written in the wrong place would
    // break the comparison.
    tables.rules[4][RuChannelNumber] = "99";
    writeDali2AccessFile(tables, dir / "DALI2_Access.xml");
    auto loaded = readDali2AccessFile(dir / "DALI2_Access.xml");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->functions, tables.functions);
    EXPECT_EQ(loaded->rules, tables.rules);
}

TEST(Dali2AccessFile, MalformedFileThrowsFileError) {
    // Unclosed elements make the file malformed.
    EXPECT_THROW(parseDali2Access("<DALI2_Access><DALI2_Functions_Rules>", "f"), FileError);
}

} // namespace
} // namespace corvane
