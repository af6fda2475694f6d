#pragma once
// The references to the DALI-2 functions: the Next Function numbers of the functions and the "<n> -
// <mnemonic>" Function cells of the input rules. A function row that moves (a row deleted or inserted above
// it) keeps every reference on it; a reference to a row that is gone becomes empty. The delete question names
// who refers to a row, and the checks tell a rule whose label no longer reads as its function's mnemonic.
#include "common/table/row_rules.h"
#include "common/table/table_grid.h"
#include "common/text_source.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// A function's number after a row command: its new number, or none when its row is gone.
using FunctionRenumbering = std::function<std::optional<int>(int number)>;
// Row `row` deleted: the rows below move up.
FunctionRenumbering afterFunctionDeleted(int row);
// An empty row inserted at `row`: the rows from it move down, the last row of the table is pushed out.
FunctionRenumbering afterFunctionInserted(int row, int capacity);

// The function a rule's Function cell names (the number before its first blank, or the whole cell), and a
// Next Function cell's; none for an empty cell or a text that is no number.
std::optional<int> ruleFunctionNumber(std::string_view cell);
std::optional<int> nextFunctionNumber(std::string_view cell);

// Every reference of both tables (grids of the window: functions, rules) moved with its function: Next
// Function to the new number, a rule's Function cell to "<new number> - <its mnemonic>", emptied when the
// function is gone. References to 0 (none) and cells that name no function stay as they are.
void followFunctions(TableGrid& functions, TableGrid& rules, const FunctionRenumbering& renumbering);
// Every rule naming function `number` takes its mnemonic as it is now (a row pasted over it).
void relabelFunction(const TableGrid& functions, TableGrid& rules, int number);

// Who refers to function `number`: the rules naming it, the other functions going on to it.
struct FunctionReferrers {
    std::vector<int> rules;
    std::vector<int> functions;
    bool empty() const { return rules.empty() && functions.empty(); }
};
FunctionReferrers referrersOf(const TableGrid& functions, const TableGrid& rules, int number);
// Those referrers as the delete question names them, one line each, and what deleting does to them.
std::string referrersText(const FunctionReferrers& referrers, const TextSource& texts);

// The warnings of DALI2_Access.xml (tables in file order): an enabled rule whose Function cell's label is not
// the mnemonic of the function it names now.
std::vector<RowProblem> functionReferenceWarnings(const std::vector<TableGrid>& tables,
                                                  const TextSource& texts);

} // namespace corvane
