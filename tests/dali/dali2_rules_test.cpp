/*
 * Checks the DALI 2 table checks. Controllo_dati takes a Dali2Access of function and rule rows, a
 * decimal separator and a TextCatalogue, and returns problems that each carry a text index, a row
 * and a message. The builders function, brightness and rule make valid rows, and each case changes
 * one or two cells of them, so the expected problem comes from the changed cells alone. The
 * fixture fills the default texts before any check so that messages can be compared word for word.
 * Further tests cover Compile_Function's selector list, SetConditionOnEvent and formatRowMessage.
 */
#include "dali/dali2_rules.h"

#include "text/text_catalogue.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

// Builds a function row in the table's cell order: operation, condition, value, a fixed channel,
// brightness "200", next function and mnemonic. With its defaults ("0" next, empty mnemonic), only
// the three given cells can raise a problem.
TableRow function(std::string op, std::string condition, std::string value, std::string next = "0",
                  std::string mnemonic = "") {
    return {std::move(op), std::move(condition), std::move(value),   "DALI Channel 1",
            "200",         std::move(next),      std::move(mnemonic)};
}

// A valid function whose Val (brightness) is `val`.
TableRow brightness(std::string val) {
    // Starts from "No Condition" and value "1", which pass, so only the brightness cell can fail.
    // The "condition before brightness" case depends on this.
    TableRow row = function("Set Out", "No Condition", "1");
    row[FnBrightness] = std::move(val);
    return row;
}

// An enabled device rule that passes every check: "Y", "Device" with a type from the device list,
// channel "5", an empty Function cell, position "0" and one byte. RuleChecks changes one cell of
// it per case.
TableRow rule() {
    return {"Y", "Device", "Led Lamp", "5", "0", "10", "1000", "5000", "", "0", "1", "lamp"};
}

// gtest builds a new fixture for every test, so `tables` starts empty and holds only what that
// test assigns.
class Dali2Rules : public ::testing::Test {
  protected:
    // Messages are taken from the catalogue, so its texts must be filled before firstMessage is
    // compared with literal strings.
    Dali2Rules() { texts.FillDefaultTexts(); }

    // The problems of the tables, as "index@row".
    std::vector<std::string> problems(char separator = '.') const {
        std::vector<std::string> found;
        for (const Dali2Problem& p : Controllo_dati(tables, separator, texts))
            found.push_back(std::to_string(p.text) + "@" + std::to_string(p.row));
        return found;
    }
    // Returns only the message of the first problem, or an empty string when there is none.
    std::string firstMessage() const {
        auto found = Controllo_dati(tables, '.', texts);
        return found.empty() ? "" : found.front().message;
    }

    TextCatalogue texts;
    Dali2Access tables;
};

// With no rows at all, there is nothing to count or check.
TEST_F(Dali2Rules, EmptyTablesPass) {
    EXPECT_TRUE(problems().empty());
}

// Each case fills the functions table with its single row and compares only the first problem. The
// cases therefore also fix which check fires first: an empty condition wins over a bad brightness.
// Either separator is accepted for the value ("12,5" with '.', "12.5" with ','). A next function
// must be 0 up to the number of functions, so "1" passes with one row and "2" fails. A blank-only
// next counts as empty, but "1 " is not an integer.
TEST_F(Dali2Rules, FunctionChecks) {
    const struct {
        const char* name;
        TableRow row;
        char separator;
        const char* problem;
    } cases[] = {
        {"condition empty", function("Toggle", " ", "1"), '.', "2550@1"},
        {"push button needs equal", function("Toggle", "When Greater to Value", "Short Press"), '.',
         "2564@1"},
        {"push button equal", function("Toggle", "When Equal to Value", "Short Press"), '.', ""},
        {"absence needs NAND", function("Toggle", "AND Logic with Value", "Vacant"), '.', "2565@1"},
        {"absence NAND", function("Toggle", "NAND Logic with Value", " Vacant "), '.', ""},
        {"presence needs AND", function("Toggle", "NAND Logic with Value", "Occupied"), '.', "2566@1"},
        {"comma on a point system", function("Toggle", "No Condition", "12,5"), '.', ""},
        {"point on a comma system", function("Toggle", "No Condition", "12.5"), ',', ""},
        {"not a number", function("Toggle", "No Condition", "twelve"), '.', "2551@1"},
        {"event in other case is no event", function("Toggle", "When Equal to Value", "short press"), '.',
         "2551@1"},
        {"empty value", function("Toggle", "No Condition", ""), '.', "2551@1"},
        {"next function 0", function("Toggle", "No Condition", "1", "0"), '.', ""},
        {"next function itself", function("Toggle", "No Condition", "1", "1"), '.', ""},
        {"next function beyond", function("Toggle", "No Condition", "1", "2"), '.', "2552@1"},
        {"next function negative", function("Toggle", "No Condition", "1", "-1"), '.', "2552@1"},
        {"next function no integer", function("Toggle", "No Condition", "1", "1 "), '.', "2552@1"},
        {"next function empty", function("Toggle", "No Condition", "1", " "), '.', ""},
        // The brightness reaches the device as one byte: 300 would arrive as 44.
        {"brightness 255", brightness("255"), '.', ""},
        {"brightness 0", brightness("0"), '.', ""},
        {"brightness empty", brightness(""), '.', ""},
        {"brightness blank", brightness("  "), '.', ""},
        {"brightness 256", brightness("256"), '.', "2567@1"},
        {"brightness 300", brightness("300"), '.', "2567@1"},
        {"brightness negative", brightness("-1"), '.', "2567@1"},
        {"brightness no integer", brightness("half"), '.', "2567@1"},
        {"brightness with a trailing blank", brightness("12 "), '.', "2567@1"},
        {"condition before brightness",
         [] {
             // On its own, 999 would fail the brightness check; emptying the condition shows that
             // the condition is checked first.
             TableRow r = brightness("999");
             r[FnCondition] = "";
             return r;
         }(),
         '.', "2550@1"},
    };
    for (const auto& c : cases) {
        tables.functions = {c.row};
        // The row count `tables.functions` is reassigned on each pass, so cases never see one
        // another's rows.
        auto found = problems(c.separator);
        EXPECT_EQ(found.empty() ? "" : found.front(), std::string(c.problem)) << c.name;
    }
}

// The third row has an empty operation, so only the first two rows are functions. The fourth row's
// empty condition and bad value raise nothing, and a rule naming function 3 is out of range.
TEST_F(Dali2Rules, OnlyFunctionsBeforeTheFirstBlankAreCountedAndChecked) {
    tables.functions = {function("Toggle", "No Condition", "1"), function("Dim Up", "No Condition", "1", "2"),
                        function("", "", "bad"), function("Toggle", "", "bad")};
    tables.rules = {rule()};
    // "3 - third" is read by its leading number; with two functions the limit is 2, as the message
    // below states.
    tables.rules[0][RuFunction] = "3 - third";
    EXPECT_EQ(problems(), (std::vector<std::string>{"2553@1"}));
    EXPECT_EQ(firstMessage(), "Set Access - Error Row 1!! Function Must be between 0 and 2");
    tables.rules[0][RuFunction] = "2 - second";
    EXPECT_TRUE(problems().empty());
}

// Each case sets one cell of an otherwise valid rule and compares the first problem. The limits
// traced here are: channel 0 to 63 and not empty, command up to 255, time send up to 100000000,
// and position up to 1440 with a leading blank allowed but not a trailing one. "1 - x" fails
// because the functions table is empty.
TEST_F(Dali2Rules, RuleChecks) {
    const struct {
        const char* name;
        int cell;
        const char* text;
        const char* problem;
    } cases[] = {
        {"device type other case", RuType, "led lamp", ""},
        {"device type of a sensor", RuType, "push button", "2529@1"},
        {"channel 63", RuChannelNumber, "63", ""},
        {"channel 64", RuChannelNumber, "64", "2531@1"},
        {"channel empty", RuChannelNumber, "", "2531@1"},
        {"instance 256", RuInstance, "256", "2532@1"},
        {"command 255", RuCommand, "255", ""},
        {"command 256", RuCommand, "256", "2536@1"},
        {"time send empty", RuTimeSend, "", "2533@1"},
        {"time send max", RuTimeSend, "100000000", ""},
        {"time send beyond", RuTimeSend, "100000001", "2533@1"},
        {"timeout negative", RuTimeOut, "-1", "2534@1"},
        {"function none", RuFunction, "0 - None", ""},
        {"function number only", RuFunction, "0", ""},
        {"function beyond", RuFunction, "1 - x", "2553@1"},
        {"function no number", RuFunction, "x - y", "2553@1"},
        {"position 1440", RuPosition, "1440", ""},
        {"position 1441", RuPosition, "1441", "2535@1"},
        {"position leading blank", RuPosition, " 7", ""},
        {"position trailing blank", RuPosition, "7 ", "2535@1"},
    };
    for (const auto& c : cases) {
        tables.rules = {rule()};
        // The case's cell index is an int, so it is cast for the vector subscript.
        tables.rules[0][static_cast<std::size_t>(c.cell)] = c.text;
        auto found = problems();
        EXPECT_EQ(found.empty() ? "" : found.front(), std::string(c.problem)) << c.name;
    }
}

// The type list depends on DevSen. " Device " (with blanks) is still read as a device, but
// "device" in lower case is checked against the sensor list: "Push Button" passes and "Led Lamp"
// fails. For a sensor, an empty type fails.
TEST_F(Dali2Rules, TypeListFollowsExactDevSen) {
    const struct {
        const char* devSen;
        const char* type;
        const char* problem;
    } cases[] =
        {
            {"Sensor", "", "2530@1"},         {"Sensor", "occupancy sensor", ""},
            {"Sensor", "Led Lamp", "2530@1"}, {" Device ", "Dimmer", ""},
            {"device", "Led Lamp", "2530@1"}, // not exactly "Device": checked as a sensor
            {"device", "Push Button", ""},
        };
    for (const auto& c : cases) {
        tables.rules = {rule()};
        tables.rules[0][RuDevSen] = c.devSen;
        tables.rules[0][RuType] = c.type;
        auto found = problems();
        EXPECT_EQ(found.empty() ? "" : found.front(), std::string(c.problem)) << c.devSen << '/' << c.type;
    }
}

// Channel 99 would fail on an enabled rule; an "N" in the enable cell skips every check of that
// row.
TEST_F(Dali2Rules, DisabledRulesAreSkipped) {
    tables.rules = {rule()};
    tables.rules[0][RuEnable] = "N";
    tables.rules[0][RuChannelNumber] = "99";
    EXPECT_TRUE(problems().empty());
}

// Messages name the table and the 1-based row, and the limit is computed where it varies: the Next
// Function limit is 2 because two functions exist.
TEST_F(Dali2Rules, MessagesNameRowAndLimit) {
    tables.rules = {rule(), rule(), rule()};
    tables.rules[2][RuPosition] = "1441";
    EXPECT_EQ(firstMessage(), "Set Access - Error Row 3!! Position Must be Between 0 and 1440");
    tables.functions = {function("Toggle", "No Condition", "1"),
                        function("Toggle", "No Condition", "1", "7")};
    tables.rules.clear();
    EXPECT_EQ(firstMessage(), "Functions - Error Row 2!! Next Function must be between 0 and 2");
    // Row 2's next function (7) is still out of range, yet the condition problem on row 1 comes
    // first, because all condition checks run before the next-function checks (see the test
    // below).
    tables.functions[0] = function("Toggle", "When Lower to Value", "Button Pressed");
    EXPECT_EQ(firstMessage(),
              "Function - Error Row 1!! Condition for this Event / Value must be \"When Equal to Value\"");
}

// Problems come grouped by check, not by row, and each row reports at most one. Function row 2 has
// an empty condition, a bad value and next 9, but gives only its condition problem. Rule 1 gives
// only its instance problem, not its position problem. Rule 2 is disabled and gives nothing
// despite instance 300.
TEST_F(Dali2Rules, EveryRowsFirstProblemInCheckOrder) {
    tables.functions = {function("Toggle", "No Condition", "1", "9"), function("Toggle", "", "x", "9"),
                        function("Toggle", "No Condition", "x")};
    tables.rules = {rule(), rule(), rule()};
    tables.rules[0][RuInstance] = "300";
    tables.rules[0][RuPosition] = "2000";
    tables.rules[1][RuEnable] = "N";
    tables.rules[1][RuInstance] = "300";
    tables.rules[2][RuCommand] = "-5";
    EXPECT_EQ(problems(), (std::vector<std::string>{"2550@2", "2551@3", "2552@1", "2532@1", "2536@3"}));
}

// The list always starts with "0 - None", then one "n - mnemonic" entry per function before the
// first blank Function cell. An empty mnemonic still gives an entry ("1 - "), and a blank-only
// cell ends the list.
TEST(Dali2Selector, OffersNoneAndTheFunctionsThatExist) {
    EXPECT_EQ(Compile_Function({}), std::vector<std::string>{"0 - None"});
    // kFunctionCells empty cells per row, so that only the cells set below hold text.
    std::vector<TableRow> functions(4, TableRow(kFunctionCells));
    functions[0][FnFunction] = "Set Out";
    functions[1][FnFunction] = "Toggle";
    functions[1][FnMnemonic] = "stairs";
    functions[2][FnFunction] = " "; // ends the functions: row 4 is not one
    functions[3][FnFunction] = "Toggle";
    functions[3][FnMnemonic] = "beyond the gap";
    EXPECT_EQ(Compile_Function(functions), (std::vector<std::string>{"0 - None", "1 - ", "2 - stairs"}));
}

// An event name picks its condition: "Occupied" gives AND and "Vacant" gives NAND, while other
// events get "When Equal to Value". A number picks nothing, so the optional is empty.
TEST(Dali2Selector, ConditionFollowsPickedEvent) {
    EXPECT_EQ(SetConditionOnEvent("Occupied"), "AND Logic with Value");
    EXPECT_EQ(SetConditionOnEvent("Vacant"), "NAND Logic with Value");
    EXPECT_EQ(SetConditionOnEvent("Long Press Stop"), "When Equal to Value");
    EXPECT_FALSE(SetConditionOnEvent("12,5").has_value());
}

// Each %d takes the next number in order. A %d left without a number stays as it is, other
// specifiers are never touched, and adjacent placeholders join with no gap ("%d%d" with 12, 34
// gives "1234").
TEST(Dali2Messages, NumbersReplacePlaceholdersOnly) {
    EXPECT_EQ(formatRowMessage("Row %d of %d", 3, 1440), "Row 3 of 1440");
    EXPECT_EQ(formatRowMessage("Row %d of %d", 3), "Row 3 of %d");
    EXPECT_EQ(formatRowMessage("%s %n %x no numbers", 3, 4), "%s %n %x no numbers");
    EXPECT_EQ(formatRowMessage("%d%d", 12, 34), "1234");
}

} // namespace
} // namespace corvane
