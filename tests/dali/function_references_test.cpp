// Function references follow their function when function rows move, and the checks tell stale labels.
#include "dali/function_references.h"

#include "common/table/row_operations.h"
#include "dali/dali_tables.h"
#include "text/text_catalogue.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

// Grid column numbers, each one past its schema field index, as text() and setText() take them
// below.
constexpr int kNext = 1 + FnNextFunction, kMnemonic = 1 + FnMnemonic, kRuleFunction = 1 + RuFunction;

// Functions named "f1", "f2", … with the given Next Function cells; rules with the given Function cells.
struct Tables {
    TableGrid functions{functionTableSchema(), kFunctionCapacity};
    TableGrid rules{ruleTableSchema({}), kRuleCapacity};

    // Function row k+1 gets nexts[k] as its Next Function cell and the mnemonic "f<row>", so a
    // reference such as "3 - f3" carries the label row 3 really has. Rule row k+1 gets
    // ruleFunctions[k] as its Function cell. Rows past the given vectors stay empty.
    Tables(std::vector<std::string> nexts, std::vector<std::string> ruleFunctions) {
        for (std::size_t k = 0; k < nexts.size(); ++k) {
            const int row = static_cast<int>(k) + 1;
            // The sixth cell is Next Function and the seventh the mnemonic; the other cells are
            // the same for every row.
            functions.setRowCells(row, {"Toggle", "No Condition", "1", "DALI Broadcast", "", nexts[k],
                                        "f" + std::to_string(row)});
        }
        // The first cell "Y" is the one setChecked switches off in the warnings case; the ninth
        // cell is Function.
        for (std::size_t k = 0; k < ruleFunctions.size(); ++k)
            rules.setRowCells(static_cast<int>(k) + 1, {"Y", "Device", "Led Lamp", "1", "0", "0", "0", "0",
                                                        ruleFunctions[k], "0", "1", ""});
    }
    // Reads rows 1 to count, so rows left empty by a delete or an insert show as "" in the
    // expectations.
    std::vector<std::string> nexts(int count) const {
        std::vector<std::string> cells;
        for (int row = 1; row <= count; ++row)
            cells.push_back(functions.text(row, kNext));
        return cells;
    }
    std::vector<std::string> ruleFunctions(int count) const {
        std::vector<std::string> cells;
        for (int row = 1; row <= count; ++row)
            cells.push_back(rules.text(row, kRuleFunction));
        return cells;
    }
};

using Cells = std::vector<std::string>;

TEST(FunctionReferences, FollowTheirFunctionWhenRowsMove) {
    // Four functions chained 1 -> 3 -> 4 -> 2; rules naming 3, 4, none, nothing, 2 without a label, a text.
    const Cells nexts = {"3", "0", "4", "2"};
    // "2" has no label and "x - y" no number. The first is rewritten only when its number changes;
    // the second is never touched.
    const Cells rules = {"3 - f3", "4 - f4", "0 - None", "", "2", "x - y"};
    // Worked example, deleting row 1: row 3's "4" becomes "3", and the rule "2" becomes "1 - f2",
    // labelled with the mnemonic of the row it now names.
    const struct {
        const char* name;
        bool insert;
        int row;
        Cells nexts; // of rows 1 to 5 after the command
        Cells rules;
    } cases[] = {
        {"delete 3: what named it is emptied",
         false,
         3,
         {"", "0", "2", "", ""},
         {"", "3 - f4", "0 - None", "", "2", "x - y"}},
        {"delete 1: every number drops",
         false,
         1,
         {"0", "3", "1", "", ""},
         {"2 - f3", "3 - f4", "0 - None", "", "1 - f2", "x - y"}},
        {"insert 2: numbers from 2 rise",
         true,
         2,
         {"4", "", "0", "5", "3"},
         {"4 - f3", "5 - f4", "0 - None", "", "3 - f2", "x - y"}},
        {"insert after the last: nothing moves", true, 5, {"3", "0", "4", "2", ""}, rules},
    };
    // Fresh tables for each case, so no case sees another's moves.
    for (const auto& c : cases) {
        Tables tables(nexts, rules);
        if (c.insert) {
            // The grid moves its rows first, and then the references follow the mapping from old
            // to new numbers. The insert mapping needs the capacity because the last row falls off
            // the end.
            Grid_InsRow(tables.functions, c.row, false);
            followFunctions(tables.functions, tables.rules, afterFunctionInserted(c.row, kFunctionCapacity));
        } else {
            // After deleting row 3, references to 3 map to nothing and are emptied, 4 becomes 3,
            // and 1 and 2 stay as written.
            Grid_DelRow(tables.functions, c.row);
            followFunctions(tables.functions, tables.rules, afterFunctionDeleted(c.row));
        }
        EXPECT_EQ(tables.nexts(5), c.nexts) << c.name;
        EXPECT_EQ(tables.ruleFunctions(6), c.rules) << c.name;
    }
}

// The last function pushed out by an insertion is gone for its references too.
TEST(FunctionReferences, TheRowPushedOutByAnInsertIsGone) {
    // Inserting at row 1 raises every number by one. Capacity-1 becomes capacity, the row at
    // capacity has no place left and maps to nullopt, and 0, meaning no function, stays 0.
    const FunctionRenumbering renumbering = afterFunctionInserted(1, kFunctionCapacity);
    EXPECT_EQ(renumbering(kFunctionCapacity), std::nullopt);
    EXPECT_EQ(renumbering(kFunctionCapacity - 1), kFunctionCapacity);
    EXPECT_EQ(renumbering(0), 0);
}

TEST(FunctionReferences, APastedRowRelabelsTheRulesNamingIt) {
    Tables tables({"0", "0"}, {"2 - f2", "1 - f1", "2 - old"});
    tables.functions.setText(2, kMnemonic, "Occupied");
    // Once row 2's mnemonic has changed, every rule naming 2 is rewritten with it, whatever label
    // it had. The rule naming 1 is left alone.
    relabelFunction(tables.functions, tables.rules, 2);
    EXPECT_EQ(tables.ruleFunctions(3), (Cells{"2 - Occupied", "1 - f1", "2 - Occupied"}));
}

TEST(FunctionReferences, TheDeleteQuestionNamesWhoRefersToARow) {
    TextCatalogue texts;
    texts.FillDefaultTexts();
    // Rows 1, 2 and 3 go on to 2, and row 4 goes on to 3. The fourth rule names 2 by number alone
    // and still counts.
    Tables tables({"2", "2", "2", "3"}, {"2 - f2", "1 - f1", "2 - f2", "2"});
    const FunctionReferrers referrers = referrersOf(tables.functions, tables.rules, 2);
    EXPECT_EQ(referrers.rules, (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(referrers.functions, (std::vector<int>{1, 3})); // not itself
    // There is one sentence per kind of referrer, joined by a newline. A single row switches the
    // wording to singular, as row 3's question shows.
    EXPECT_EQ(referrersText(referrers, texts),
              "Set Access rows 1, 3, 4 name this function: their Function cells will be emptied\n"
              "Functions rows 1, 3 go on to this function: their Next Function cells will be emptied");
    EXPECT_EQ(referrersText(referrersOf(tables.functions, tables.rules, 3), texts),
              "Functions row 4 goes on to this function: its Next Function cell will be emptied");
    // No rule or function names row 4, so there is nothing to ask.
    EXPECT_TRUE(referrersOf(tables.functions, tables.rules, 4).empty());
}

TEST(FunctionReferences, WarningsNameStaleLabels) {
    TextCatalogue texts;
    texts.FillDefaultTexts();
    // Only the second rule is reported: "2 - f3" names row 2, whose mnemonic is f2. "1 - f1"
    // matches, and "", "0 - None" and the bare "3" have no label to compare. "9 - f9" names a row
    // holding no function and draws nothing. "2 - old" is stale, but its rule is switched off.
    Tables tables({"0", "0", "0"}, {"1 - f1", "2 - f3", "", "0 - None", "3", "9 - f9", "2 - old"});
    tables.rules.setChecked(7, 1, false); // a rule switched off is not seen
    std::vector<std::string> found;
    for (const RowProblem& warning : functionReferenceWarnings({tables.functions, tables.rules}, texts)) {
        // Each warning points at the rule's Function column, and its message repeats the rule row.
        EXPECT_EQ(warning.column, kRuleFunction);
        found.push_back(std::to_string(warning.row) + ": " + warning.message);
    }
    EXPECT_EQ(
        found,
        (Cells{"2: Set Access row 2: Function \"2 - f3\" names function 2, whose mnemonic is now \"f2\""}));
}

} // namespace
} // namespace corvane
