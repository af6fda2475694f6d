#include "dali/dali2_rules.h"

#include "common/table/table_file.h"
#include "common/text_util.h"
#include "dali/dali2_lists.h"
#include "dali/decimal_number.h"

namespace corvane {

namespace {

constexpr int kMaxBrightness = 255;

// Column of a cell in the table: column 0 holds the row number.
constexpr int fn(FunctionCell cell) {
    return 1 + cell;
}
constexpr int ru(RuleCell cell) {
    return 1 + cell;
}

// A cell read as an integer: the untrimmed text through the platform parse, `fallback` when no integer.
bool inRange(const std::string& cell, int low, int high, int fallback) {
    int value = parseIntOr(cell, fallback);
    return value >= low && value <= high;
}

// The functions the rules and the next-function cells may name: the content of the functions table.
int functionCount(const RowView& row) {
    return row.tables[FunctionsTable].extent(fn(FnFunction));
}

std::optional<RuleFailure> fail(int message, std::optional<int> second = std::nullopt) {
    return RuleFailure{.message = message, .second = second};
}

std::optional<RuleFailure> failAt(int column, int message) {
    return RuleFailure{.message = message, .column = column};
}

std::optional<RuleFailure> conditionAndValue(const RowView& row) {
    std::string_view condition = trim(row.cell(fn(FnCondition)));
    if (condition.empty()) return fail(2550);
    std::string_view value = trim(row.cell(fn(FnValue)));
    EventGroup group = eventGroup(value);
    if (group == EventGroup::None) {
        if (!IsValidFloat(value, row.environment.decimalSeparator)) return failAt(fn(FnValue), 2551);
        return std::nullopt;
    }
    if (condition == requiredCondition(group)) return std::nullopt;
    switch (group) {
    case EventGroup::PushButton:
        return fail(2564);
    case EventGroup::Absence:
        return fail(2565);
    default:
        return fail(2566);
    }
}

// A brightness reaches the device as one byte: empty (0) or 0 to 255, read as the image builder reads it.
std::optional<RuleFailure> brightness(const RowView& row) {
    const std::string& cell = row.cell(fn(FnBrightness));
    if (trim(cell).empty() || inRange(cell, 0, kMaxBrightness, -1)) return std::nullopt;
    return fail(2567);
}

std::optional<RuleFailure> nextFunction(const RowView& row) {
    const std::string& cell = row.cell(fn(FnNextFunction));
    const int count = functionCount(row);
    if (trim(cell).empty() || inRange(cell, 0, count, 500000)) return std::nullopt;
    return fail(2552, count);
}

// The function number of a rule's Function cell: the text before its first blank.
std::optional<RuleFailure> functionReference(const RowView& row) {
    const std::string& cell = row.cell(ru(RuFunction));
    if (trim(cell).empty()) return std::nullopt;
    std::string_view number =
        cell.find(' ') == std::string::npos ? std::string_view(cell) : before(cell, " ");
    const int count = functionCount(row);
    if (inRange(std::string(trim(number)), 0, count, 5000000)) return std::nullopt;
    return fail(2553, count);
}

} // namespace

std::vector<RulePass> dali2FunctionChecks() {
    return {
        {.rules = {customRule(fn(FnCondition), conditionAndValue), customRule(fn(FnBrightness), brightness)}},
        {.rules = {customRule(fn(FnNextFunction), nextFunction)}},
    };
}

std::vector<RulePass> dali2RuleChecks() {
    return {{.rows = {.enableColumn = ru(RuEnable), .trimmed = false},
             .rules = {
                 // The type from the list of a device, or else of a sensor.
                 oneOf(ru(RuType), {kDeviceTypes.begin(), kDeviceTypes.end()}, 2529, true)
                     .when(equals(ru(RuDevSen), std::string(kDevice), Match::Trimmed)),
                 oneOf(ru(RuType), {kSensorTypes.begin(), kSensorTypes.end()}, 2530, true)
                     .when(notEquals(ru(RuDevSen), std::string(kDevice), Match::Trimmed)),
                 intRange(ru(RuChannelNumber), 0, 63, 2531),
                 intRange(ru(RuInstance), 0, 255, 2532),
                 intRange(ru(RuCommand), 0, 255, 2536),
                 intRange(ru(RuTimeSend), 0, kMaxMilliseconds, 2533),
                 intRange(ru(RuTimeOut), 0, kMaxMilliseconds, 2534),
                 customRule(ru(RuFunction), functionReference),
                 intRange(ru(RuPosition), 0, kMaxPosition, 2535).thenMax(),
             }}};
}

std::vector<std::string> Compile_Function(const std::vector<TableRow>& functions) {
    std::vector<std::string> selector{"0 - None"};
    for (std::size_t index = 0; index < functions.size() && index < std::size_t{kFunctionCapacity}; ++index) {
        if (trim(functions[index][FnFunction]).empty()) break;
        selector.push_back(std::to_string(index + 1) + " - " + functions[index][FnMnemonic]);
    }
    return selector;
}

std::optional<std::string_view> SetConditionOnEvent(std::string_view Event) {
    return requiredCondition(eventGroup(Event));
}

std::vector<Dali2Problem> Controllo_dati(const Dali2Access& tables, char decimalSeparator,
                                         const TextSource& texts) {
    return checkTables(dali2AccessFile(), dali2Tables(tables), texts, {decimalSeparator});
}

} // namespace corvane
