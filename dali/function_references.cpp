/*
 * Keeps references to function rows pointing at the same function when rows move, and reports who
 * refers to a row. A function is known by its row number: Next Function cells hold the bare
 * number, and rule Function cells hold "<n> - <mnemonic>". A row command builds a
 * FunctionRenumbering, and followFunctions applies it to every reference in both grids.
 * relabelFunction refreshes labels after a paste. referrersOf and referrersText feed the delete
 * question, and functionReferenceWarnings compares each label with its function's current
 * mnemonic.
 */
#include "dali/function_references.h"

#include "common/text_util.h"
#include "dali/dali2_access_file.h"

namespace corvane {

namespace {

// Data fields sit one column to the right of their enum value because column 0 holds the row
// number.
constexpr int kNextFunctionColumn = 1 + FnNextFunction;
constexpr int kMnemonicColumn = 1 + FnMnemonic;
constexpr int kFunctionKeyColumn = 1 + FnFunction;
constexpr int kRuleFunctionColumn = 1 + RuFunction;
constexpr int kRuleEnableColumn = 1 + RuEnable;
constexpr int kRuleKeyColumn = 1 + RuDevSen;
// functionReferenceWarnings only checks cells that contain this exact separator; if the selector's
// format differed, every cell would be skipped.
constexpr std::string_view kLabelSeparator = " - "; // as the function selector joins number and mnemonic

// Each "Refer" text has its plural at the listed number and its singular at the next one, e.g.
// 1502 and 1503.
enum Text {
    kRulesPage = 2556,
    kFunctionsPage = 2557,
    kLabelMismatch = 1500,  // "%s row %s: Function "%s" names function %s, whose mnemonic is now "%s""
    kRulesRefer = 1502,     // plural, then singular
    kFunctionsRefer = 1504, // plural, then singular
};

// "5, 7, 9", at most a dozen numbers then "…".
std::string rowList(const std::vector<int>& rows) {
    std::string list;
    for (std::size_t k = 0; k < rows.size() && k < 12; ++k)
        list += (k ? ", " : "") + std::to_string(rows[k]);
    if (rows.size() > 12) list += ", …";
    return list;
}

// parseIntOr falls back to -1, so both negative and non-numeric text give none. "0" gives 0, which
// isFunctionRow rejects; such references stay unchanged in followFunctions.
std::optional<int> numberOf(std::string_view text) {
    text = trim(text);
    if (text.empty()) return std::nullopt;
    const std::int32_t number = parseIntOr(text, -1);
    if (number < 0) return std::nullopt;
    return number;
}

// The mnemonic is read from row `number` as it is now, so followFunctions must run after the
// grid's rows have already moved.
std::string labelOf(const TableGrid& functions, int number) {
    return std::to_string(number) + std::string(kLabelSeparator) + functions.text(number, kMnemonicColumn);
}

bool isFunctionRow(const TableGrid& functions, int number) {
    return number >= 1 && number <= functions.dataRows();
}

} // namespace

// After deleting row 4: 4 becomes none, 6 becomes 5, and 2 stays 2.
FunctionRenumbering afterFunctionDeleted(int row) {
    return [row](int number) -> std::optional<int> {
        if (number == row) return std::nullopt;
        return number > row ? number - 1 : number;
    };
}

// Inserting at row 3 with capacity 10: 2 stays 2, 3 becomes 4, 9 becomes 10, and 10 becomes none.
FunctionRenumbering afterFunctionInserted(int row, int capacity) {
    return [row, capacity](int number) -> std::optional<int> {
        if (number < row) return number;
        if (number >= capacity) return std::nullopt;
        return number + 1;
    };
}

// "12 - Dim" and "12" both give 12; a cell that starts with a blank gives none, because the part
// before the blank is empty.
std::optional<int> ruleFunctionNumber(std::string_view cell) {
    const std::size_t blank = cell.find(' ');
    return numberOf(blank == std::string_view::npos ? cell : cell.substr(0, blank));
}

std::optional<int> nextFunctionNumber(std::string_view cell) {
    return numberOf(cell);
}

// Only changed numbers are rewritten, so a cell that keeps its number also keeps its exact text,
// stale label included.
void followFunctions(TableGrid& functions, TableGrid& rules, const FunctionRenumbering& renumbering) {
    for (int row = 1; row <= functions.dataRows(); ++row) {
        const std::optional<int> number = nextFunctionNumber(functions.text(row, kNextFunctionColumn));
        if (!number || !isFunctionRow(functions, *number)) continue;
        const std::optional<int> moved = renumbering(*number);
        if (moved != number)
            functions.setText(row, kNextFunctionColumn, moved ? std::to_string(*moved) : std::string());
    }
    for (int row = 1; row <= rules.dataRows(); ++row) {
        const std::optional<int> number = ruleFunctionNumber(rules.text(row, kRuleFunctionColumn));
        if (!number || !isFunctionRow(functions, *number)) continue;
        const std::optional<int> moved = renumbering(*number);
        if (moved != number)
            rules.setText(row, kRuleFunctionColumn, moved ? labelOf(functions, *moved) : std::string());
    }
}

// Every rule naming the function is relabelled, whether it is enabled or not.
void relabelFunction(const TableGrid& functions, TableGrid& rules, int number) {
    for (int row = 1; row <= rules.dataRows(); ++row)
        if (ruleFunctionNumber(rules.text(row, kRuleFunctionColumn)) == number)
            rules.setText(row, kRuleFunctionColumn, labelOf(functions, number));
}

// A function whose Next Function names itself is not counted as a referrer of itself.
FunctionReferrers referrersOf(const TableGrid& functions, const TableGrid& rules, int number) {
    FunctionReferrers referrers;
    for (int row = 1; row <= rules.dataRows(); ++row)
        if (ruleFunctionNumber(rules.text(row, kRuleFunctionColumn)) == number)
            referrers.rules.push_back(row);
    for (int row = 1; row <= functions.dataRows(); ++row)
        if (row != number && nextFunctionNumber(functions.text(row, kNextFunctionColumn)) == number)
            referrers.functions.push_back(row);
    return referrers;
}

// The rules line comes first and the functions line second, each filled with the page name and the
// row list; the result is empty when there are no referrers.
std::string referrersText(const FunctionReferrers& referrers, const TextSource& texts) {
    std::string text;
    const auto line = [&](const std::vector<int>& rows, int plural, int page) {
        if (rows.empty()) return;
        text += (text.empty() ? "" : "\n") +
                fillPlaceholders(texts[rows.size() == 1 ? plural + 1 : plural], {texts[page], rowList(rows)});
    };
    line(referrers.rules, kRulesRefer, kRulesPage);
    line(referrers.functions, kFunctionsRefer, kFunctionsPage);
    return text;
}

// Only enabled rules are checked, and the test is an exact "Y": unlike the channel check, blanks
// and lower case do not count.
std::vector<RowProblem> functionReferenceWarnings(const std::vector<TableGrid>& tables,
                                                  const TextSource& texts) {
    const TableGrid& functions = tables[FunctionsTable];
    const TableGrid& rules = tables[RulesTable];
    // Numbers above the function grid's extent in its Function column are not checked.
    const int functionCount = functions.extent(kFunctionKeyColumn);
    std::vector<RowProblem> warnings;
    for (int row = 1; row <= rules.extent(kRuleKeyColumn); ++row) {
        if (rules.text(row, kRuleEnableColumn) != "Y") continue;
        const std::string& cell = rules.text(row, kRuleFunctionColumn);
        const std::size_t separator = cell.find(kLabelSeparator);
        if (separator == std::string::npos) continue;
        const std::optional<int> number = numberOf(std::string_view(cell).substr(0, separator));
        if (!number || *number < 1 || *number > functionCount) continue;
        // The label is everything after the first " - ", so "3 - A - B" is compared as "A - B".
        const std::string label = cell.substr(separator + kLabelSeparator.size());
        const std::string& mnemonic = functions.text(*number, kMnemonicColumn);
        if (label == mnemonic) continue;
        warnings.push_back(
            {.table = RulesTable,
             .row = row,
             .message = fillPlaceholders(texts[kLabelMismatch], {texts[kRulesPage], std::to_string(row), cell,
                                                                 std::to_string(*number), mnemonic}),
             .text = kLabelMismatch,
             .column = kRuleFunctionColumn});
    }
    return warnings;
}

} // namespace corvane
