// The row checks as data: every kind of rule, when it applies, how its message is worded, and one pass over
// a file's tables giving every failing row's first problem.
#include "common/table/row_rules.h"

#include "common/table/table_file.h"
#include "tests/common/table/test_table_file.h"
#include "tests/support/numbered_texts.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

using namespace testing;

// One cell in column 1 of a one-row table, and the ticked/typed column 2 that conditions read.
struct Row {
    // Three default columns and one data row: column 1 holds the cell under test, and column 2
    // holds the text that conditions read.
    Row(std::string cell, std::string other = "") : grid({ColumnSpec{}, ColumnSpec{}, ColumnSpec{}}, 1) {
        grid.setText(1, 1, std::move(cell));
        grid.setText(1, 2, std::move(other));
    }
    // Runs the single rule on row 1 with no other tables and a default environment, and returns
    // the failing message number, or nothing when the rule passes.
    std::optional<int> failure(const RowRule& rule) {
        std::vector<TableGrid> tables;
        auto failed = firstFailure({rule}, RowView{grid, 1, tables, environment});
        return failed ? std::optional<int>(failed->message) : std::nullopt;
    }
    TableGrid grid;
    CheckEnvironment environment;
};

TEST(RowRules, EachKindOfCheck) {
    // A cell that holds no integer reads as -1, so a range or list that includes -1 accepts it,
    // and "3 " with a trailing blank counts as no integer. oid(1, 20) reports 22, 24 or 25
    // depending on the failure. byteList(1, 3, 7, 8, 9) takes up to 3 bytes, allows blanks around
    // commas, and reports 7 for a byte above 255, 8 for too many and 9 for too few, an empty cell
    // included.
    const struct {
        const char* name;
        RowRule rule;
        const char* cell;
        std::optional<int> message;
    } cases[] = {
        {"range inside", intRange(1, 0, 255, 7), "255", std::nullopt},
        {"range above", intRange(1, 0, 255, 7), "256", 7},
        {"no integer counts as -1", intRange(1, -1, 5, 7), "abc", std::nullopt},
        {"a trailing blank is no integer", intRange(1, 0, 5, 7), "3 ", 7},
        {"hexadecimal", intRange(1, 16, 16, 7), "0x10", std::nullopt},
        {"wider than 32 bits", intRange(1, 0, 4294967295LL, 7), "4294967295", std::nullopt},
        {"one of, exactly", oneOf(1, {"Low"}, 7), "low", 7},
        {"one of, any case", oneOf(1, {"Low"}, 7, true), " low ", std::nullopt},
        {"an integer of a list", integerOneOf(1, {1, 2, 4}, 7), "4", std::nullopt},
        {"an integer not in the list", integerOneOf(1, {1, 2, 4}, 7), "3", 7},
        {"no integer counts as -1 in a list", integerOneOf(1, {-1}, 7), "x", std::nullopt},
        {"not blank", notBlank(1, 7), " \t", 7},
        {"ipv4", ipv4(1, 7), "192.168.1.125", std::nullopt},
        {"ipv4 of three parts", ipv4(1, 7), "192.168.1", 7},
        {"ipv4 with a fifth part", ipv4(1, 7), "192.168.1.125.1", 7},
        {"address and port", addressAndPort(1, 7), "10.0.0.1:47808", std::nullopt},
        {"address without port", addressAndPort(1, 7), "10.0.0.1", 7},
        {"individual knx address, zero allowed", knxAddress(1, false, true, 7), "0.0.0", std::nullopt},
        {"individual knx address, zero refused", knxAddress(1, false, false, 7), "0.0.0", 7},
        {"group knx address", knxAddress(1, true, true, 7), "1/2/3", std::nullopt},
        {"oid", oid(1, 20), "1.3.6.1", std::nullopt},
        {"oid starting with a dot", oid(1, 20), ".1.3", 22},
        {"oid with two dots", oid(1, 20), "1..3", 24},
        {"oid number too big", oid(1, 20), "1.70000", 25},
        {"bytes", byteList(1, 3, 7, 8, 9), "1, 2 ,255", std::nullopt},
        {"a byte above 255", byteList(1, 3, 7, 8, 9), "1,300,2", 7},
        {"too many bytes", byteList(1, 3, 7, 8, 9), "1,2,3,4", 8},
        {"too few bytes", byteList(1, 3, 7, 8, 9), "1,2", 9},
        {"no bytes are too few", byteList(1, 3, 7, 8, 9), "", 9},
    };
    // A new one-row grid is built for every case, so no cell carries over from the one before.
    for (const auto& c : cases)
        EXPECT_EQ(Row(c.cell).failure(c.rule), c.message) << c.name;
}

TEST(RowRules, ConditionsOnAnotherCell) {
    // when makes the rule apply only while column 2 is ticked; " y " counts as ticked and "N" does
    // not, so the range check on "0" is skipped for "N".
    const RowRule whenTicked = intRange(1, 1, 5, 7).when(ticked(2));
    EXPECT_EQ(Row("0", "N").failure(whenTicked), std::nullopt);
    EXPECT_EQ(Row("0", " y ").failure(whenTicked), 7);
    // equals trims and ignores case by default, so " GET" matches "Get" and the blank column 1
    // then fails with 7.
    const RowRule whenEquals = notBlank(1, 7).when(equals(2, "Get"));
    EXPECT_EQ(Row("", "Set").failure(whenEquals), std::nullopt);
    EXPECT_EQ(Row("", " GET").failure(whenEquals), 7);
}

// A rule applies when its condition on column 2 holds: each condition, and conditions made of others.
TEST(RowRules, ConditionsCompose) {
    // positioned holds only when column 2, trimmed, is neither blank nor "None".
    const RowCondition positioned =
        allOf({notEquals(2, "", Match::Trimmed), notEquals(2, "None", Match::Trimmed)});
    const RowCondition either = anyOf({equals(2, "a"), equals(2, "b")});
    const struct {
        const char* name;
        RowCondition condition;
        const char* other;
        bool holds;
    } cases[] = {
        {"equals: trimmed, any case", equals(2, "Get"), " gET ", true},
        {"equals trimmed: case counts", equals(2, "Get", Match::Trimmed), " gET ", false},
        {"equals trimmed", equals(2, "Get", Match::Trimmed), " Get ", true},
        {"equals in any case: blanks count", equals(2, "Y", Match::AnyCase), " y", false},
        {"equals in any case", equals(2, "Y", Match::AnyCase), "y", true},
        {"not equals", notEquals(2, "NO", Match::AnyCase), "No", false},
        {"not equals another text", notEquals(2, "NO", Match::AnyCase), "7", true},
        {"ticked", ticked(2), " y ", true},
        {"not ticked", ticked(2), "N", false},
        {"an integer at least", integerAtLeast(2, 3), "3", true},
        {"an integer below", integerAtLeast(2, 3), "2", false},
        {"no integer counts as -1", integerAtLeast(2, -1), "x", true},
        {"all of: one fails", positioned, " None ", false},
        {"all of: none fails", positioned, "5", true},
        {"all of nothing", allOf({}), "", true},
        {"any of: one holds", either, " B", true},
        {"any of: none holds", either, "c", false},
        {"any of nothing", anyOf({}), "", false},
    };
    // Each condition is tested through notBlank on an empty column 1, which fails with 7 exactly
    // when the condition holds. Match::Trimmed still compares case, and Match::AnyCase still
    // compares blanks. allOf of nothing holds; anyOf of nothing does not.
    for (const auto& c : cases)
        EXPECT_EQ(Row("", c.other).failure(notBlank(1, 7).when(c.condition)) == 7, c.holds) << c.name;
}

TEST(RowRules, MessagesInBothStyles) {
    NumberedTexts texts;
    // Message 5, a tail text "127", a second number 127 and a tail text number 6.
    const RuleFailure limit{.message = 5, .tail = "127", .second = 127, .tailText = 6};
    // The prefixed style with prefix text 1 joins, in order, text 1, the row 4, text 5, the tail
    // and text 6, each text showing as its number in angle brackets.
    EXPECT_EQ(composeMessage({MessageStyle::Prefixed, 1}, 4, limit, texts), "<1>4<5>127<6>");
    class Pattern : public TextSource {
        const std::string& operator[](int) const override { return text; }
        std::string text = "Row %d!! between 0 and %d";
    } pattern;
    // The pattern style fills the first %d with the row and the second with second, then appends
    // the tail text. Here that text is the unfilled pattern, since this source returns the same
    // text for every index.
    EXPECT_EQ(composeMessage({MessageStyle::Pattern}, 4, limit, pattern),
              "Row 4!! between 0 and 127Row %d!! between 0 and %d");
    EXPECT_EQ(formatRowMessage("Row %d of %d", 3, 9), "Row 3 of 9");
    // Only %d is filled, and only as often as numbers are given: "%%" stays doubled and "%s" stays
    // as it is.
    EXPECT_EQ(formatRowMessage("%d%%d %s", 12), "12%%d %s"); // never a format string
}

// The first problem of each failing row, table by table; disabled rows and rows after the content unseen.
TEST(RowRules, CheckTablesGivesEveryFailingRowsFirstProblem) {
    std::vector<TableGrid> tables;
    // Row 1 fails on its port before its mode is checked, row 2 is disabled by En="N", and row 3
    // fails on its mode. The blank name in row 4 ends the content, so row 5 is never checked.
    parseTableFile(testTableFile(),
                   "<Test_File><Inputs>"
                   "<row Name=\"a\" Port=\"70000\" Mode=\"C\"/>"  // port first
                   "<row En=\"N\" Name=\"b\" Port=\"x\"/>"        // disabled
                   "<row Name=\"a\" Port=\"1\" Mode=\"C\"/>"      // mode
                   "<row Name=\"\"/><row Name=\"z\" Port=\"x\"/>" // after the content
                   "</Inputs><Outputs>"
                   "<row Id=\"slow\" Address=\"1.2.3.4\" Knx=\"1.1.1\" Oid=\"1\" Bytes=\"1,2\"/>"
                   "<row Id=\"remote\" Address=\"1.2.3.4\" Target=\"nowhere\"/>"
                   "</Outputs></Test_File>",
                   "Test.xml", tables);
    NumberedTexts texts;
    std::vector<std::string> messages;
    // Row problems come table by table and row by row; the duplicate name "a" is reported last,
    // with table 0 and row 0.
    for (const RowProblem& problem : checkTables(testTableFile(), tables, texts, {}))
        messages.push_back(std::to_string(problem.table) + "/" + std::to_string(problem.row) + " " +
                           problem.message);
    // Builds the "<n>" form that NumberedTexts gives for text number n.
    auto text = [](int index) { return "<" + std::to_string(index) + ">"; };
    // Each row message is text 1, the row number, then the rule's texts; the port of 70000, for
    // example, gives the range text, its limit 65535 and the limit suffix.
    EXPECT_EQ(messages, (std::vector<std::string>{
                            "0/1 <1>1" + text(kPortRange) + "65535" + text(kLimitSuffix),
                            "0/3 <1>3" + text(kModeList),
                            "1/1 <1>1" + text(kSpeedCustom) + " (1.2.3.4)",
                            "1/2 <1>2" + text(kTarget),
                            "0/0 " + text(kNamesUnique),
                        }));
}

TEST(RowRules, ARowFailingAnEarlierPassIsNotSeenAgain) {
    TableFileSpec spec = testTableFile();
    // An extra check pass on table 0 requires column 5 to be non-blank, failing with message 50.
    spec.tables[0].checks.push_back({.rules = {notBlank(5, 50)}});
    std::vector<TableGrid> tables;
    // Row 1 fails its port in the first pass and its blank Kind in the added pass; row 2 fails
    // only the added pass.
    parseTableFile(spec,
                   "<Test_File><Inputs><row Name=\"a\" Port=\"-5\" Mode=\"A\" Kind=\" \"/><row Name=\"b\" "
                   "Port=\"1\" Mode=\"A\" Kind=\"\"/>"
                   "</Inputs><Outputs/></Test_File>",
                   "Test.xml", tables);
    NumberedTexts texts;
    std::vector<int> rows;
    // row * 100 plus the text number packs each problem into one integer. The expected 100 +
    // kPortRange and 250 show that row 1 is reported only once, for its port.
    for (const RowProblem& problem : checkTables(spec, tables, texts, {}))
        rows.push_back(problem.row * 100 + problem.text);
    EXPECT_EQ(rows, (std::vector<int>{100 + kPortRange, 200 + 50}));
}

} // namespace
} // namespace corvane
