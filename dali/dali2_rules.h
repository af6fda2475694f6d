#pragma once
// The rules of the DALI-2 tables: the function selector, the automatic condition of an event, and the
// checks OK runs before anything is written.
#include "common/table/row_rules.h"
#include "common/text_source.h"
#include "dali/dali2_access_file.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

inline constexpr int kMaxPosition = 1440; // last index of the gateway's internal data array
inline constexpr int kMaxMilliseconds = 100000000;

// The Function choices of a rule: "0 - None", then "<n> - <mnemonic of function n>" for every function
// that exists (the rows before the first one without a Function), not for the empty rows after them.
std::vector<std::string> Compile_Function(const std::vector<TableRow>& functions);

// The condition an event picked from the list requires; nullopt (leave the condition) for other texts.
std::optional<std::string_view> SetConditionOnEvent(std::string_view Event);

// The checks of the functions: first each row's condition, value and brightness, then its next function
// (rows that failed the first pass are not seen again); and of the enabled input rules.
std::vector<RulePass> dali2FunctionChecks();
std::vector<RulePass> dali2RuleChecks();

// Every row's first problem, in the order the checks run: functions (condition, value and brightness), then
// functions (next function), then the enabled input rules. The first entry is what OK reports; an empty
// list means the tables may be saved. Rules and functions are read within their extents.
using Dali2Problem = RowProblem;
std::vector<Dali2Problem> Controllo_dati(const Dali2Access& tables, char decimalSeparator,
                                         const TextSource& texts);

} // namespace corvane
