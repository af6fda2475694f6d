/*
 * Checks dali2Warnings, which reads the tables through dali2Tables and reports RowProblem
 * warnings. These cover function chains that loop, that end at "Function Null", or that use Set
 * Out without a brightness; enabled rules whose byte ranges overlap; and rules whose chain ends at
 * a function that does nothing. Each warning is rendered with its table, text index, 1-based row,
 * column and an optional paired row, so a case compares the whole ordered list. Values that the
 * error checks reject (a next function out of range or not a number, a bad position) produce no
 * warning.
 */
#include "dali/dali2_warnings.h"

#include "dali/dali2_access_file.h"
#include "text/text_catalogue.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

// A function row: its operation, brightness and next function.
TableRow function(std::string op, std::string next = "0", std::string brightness = "200") {
    // Condition, value and channel are fixed at values that pass, and the mnemonic is empty, so
    // only the operation, next function and brightness vary between cases.
    return {std::move(op), "No Condition", "1", "DALI Channel 1", std::move(brightness), std::move(next), ""};
}

// An input rule: enabled or not, device or sensor, its function cell, position and number of bytes.
TableRow rule(std::string enable, std::string devSen, std::string functionCell, std::string position,
              std::string bytes = "1") {
    // The type is fixed at "Push Button", and channel, instance and times at passing values; the
    // function cell, position and byte count are what the cases vary.
    return {std::move(enable),       std::move(devSen),   "Push Button",    "5", "0", "10", "1000", "5000",
            std::move(functionCell), std::move(position), std::move(bytes), ""};
}

// The warnings as "table:index@row(column)/pair".
std::vector<std::string> warningsOf(const Dali2Access& rows) {
    // Each call builds and fills its own catalogue.
    TextCatalogue texts;
    texts.FillDefaultTexts();
    std::vector<std::string> found;
    // A pair of 0 means no paired row, so "/pair" is added only for overlaps, where it names the
    // earlier row.
    for (const RowProblem& w : dali2Warnings(dali2Tables(rows), texts))
        found.push_back(std::to_string(w.table) + ":" + std::to_string(w.text) + "@" + std::to_string(w.row) +
                        "(" + std::to_string(w.column) + ")" + (w.pair ? "/" + std::to_string(w.pair) : ""));
    return found;
}

// Chain warnings land on column 6 (Next Function) and the brightness warning on column 5. A loop
// is reported once, at the row whose next steps back to the loop's lowest row: in both 1→2→3→1 and
// 1→2→3→2 that is row 3. In the second, row 1 only leads into the loop and is not named.
TEST(Dali2Warnings, FunctionChains) {
    const struct {
        const char* name;
        std::vector<TableRow> functions;
        std::vector<std::string> expected;
    } cases[] = {
        {"a chain that ends", {function("Set Out", "2"), function("Toggle")}, {}},
        {"next is itself", {function("Set Out", "1")}, {"0:1556@1(6)"}},
        {"loop of three named once, by the step back to its lowest",
         {function("Toggle", "2"), function("Toggle", "3"), function("Toggle", "1")},
         {"0:1557@3(6)"}},
        {"a chain running into a loop it is not part of",
         {function("Toggle", "2"), function("Toggle", "3"), function("Toggle", "2")},
         {"0:1557@3(6)"}},
        {"ends at a function that does nothing",
         {function("Set Out", "2"), function("Function Null")},
         {"0:1559@1(6)"}},
        {"a function that does nothing in the middle passes",
         {function("Set Out", "2"), function("Function Null", "3"), function("Toggle")},
         {}},
        {"next beyond the functions is left to the errors", {function("Set Out", "9")}, {}},
        {"next not a number is left to the errors", {function("Set Out", "x")}, {}},
        {"set out without brightness", {function("Set Out", "0", " ")}, {"0:1560@1(5)"}},
        {"toggle without brightness passes", {function("Toggle", "0", "")}, {}},
        {"set out at brightness 0 is meant", {function("Set Out", "0", "0")}, {}},
    };
    // Only the functions table is filled here, so rule warnings cannot appear.
    for (const auto& c : cases)
        EXPECT_EQ(warningsOf({.functions = c.functions, .rules = {}}), c.expected) << c.name;
}

// Shared functions: 1 goes on to 2 (Toggle, the end), 3 is "Function Null" and 4 goes on to 3.
// Function 4's chain therefore ends at nothing and is warned in every case. A sensor rule covers
// position up to position + bytes - 1, so 2 bytes at 4 covers 5 and collides with the rule at 5. A
// device always covers one byte. Overlaps are reported at the later row on column 10 (position)
// with the earlier row as the pair. Disabled rules take no place but keep their row numbers. Chain
// warnings on column 9 follow "n - label" only when the number is followed by a blank.
TEST(Dali2Warnings, InputRules) {
    const std::vector<TableRow> functions = {function("Set Out", "2"), function("Toggle"),
                                             function("Function Null"), function("Set Out", "3")};
    const struct {
        const char* name;
        std::vector<TableRow> rules;
        std::vector<std::string> expected;
    } cases[] = {
        {"apart", {rule("Y", "Sensor", "1 - a", "4", "2"), rule("Y", "Sensor", "2 - b", "6", "2")}, {}},
        {"a two-byte value overlapping the next rule's position",
         {rule("Y", "Sensor", "", "4", "2"), rule("Y", "Sensor", "", "5")},
         {"1:1555@2(10)/1"}},
        {"the same position",
         {rule("Y", "Device", "", "7"), rule("N", "Device", "", "3"), rule("Y", "Device", "", "7")},
         {"1:1555@3(10)/1"}},
        {"a disabled rule takes no place", {rule("Y", "Device", "", "7"), rule("N", "Device", "", "7")}, {}},
        {"a device reads one byte whatever Num Bytes says",
         {rule("Y", "Device", "", "4", "2"), rule("Y", "Device", "", "5")},
         {}},
        {"a position out of range is left to the errors",
         {rule("Y", "Device", "", "x"), rule("Y", "Device", "", "x")},
         {}},
        {"a rule whose chain ends at a function that does nothing",
         {rule("Y", "Device", "4 - d", "1"), rule("Y", "Device", "3 - c", "2")},
         {"1:1558@1(9)", "1:1558@2(9)"}},
        {"a rule whose chain ends elsewhere", {rule("Y", "Device", "1 - a", "1")}, {}},
        {"a disabled rule runs nothing", {rule("N", "Device", "3 - c", "1")}, {}},
        {"a number without a blank names no function, as the device reads it",
         {rule("Y", "Device", "3", "1")},
         {}},
    };
    for (const auto& c : cases) {
        // Warnings on the functions table come before those on the rules table.
        std::vector<std::string> expected = {"0:1559@4(6)"}; // the functions' own, before the rules'
        expected.insert(expected.end(), c.expected.begin(), c.expected.end());
        EXPECT_EQ(warningsOf({.functions = functions, .rules = c.rules}), expected) << c.name;
    }
}

} // namespace
} // namespace corvane
