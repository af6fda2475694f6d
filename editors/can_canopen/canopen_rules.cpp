#include "editors/can_canopen/canopen_rules.h"

#include "common/text_util.h"

#include <algorithm>

namespace corvane {

RowRule onlyWhen(RowRule rule, RowCondition condition) {
    const int column = rule.column;
    return customRule(column,
                      [rules = std::vector<RowRule>{std::move(rule)},
                       condition = std::move(condition)](const RowView& row) -> std::optional<RuleFailure> {
                          return condition(row) ? firstFailure(rules, row) : std::nullopt;
                      });
}

RowCondition cellIs(int column, std::string text) {
    return [column, text = std::move(text)](const RowView& row) { return trim(row.cell(column)) == text; };
}

RowCondition cellIsNot(int column, std::string text) {
    return [column, text = std::move(text)](const RowView& row) { return trim(row.cell(column)) != text; };
}

RowCondition integerAtLeast(int column, long long value) {
    return [column, value](const RowView& row) { return cellInteger(row.cell(column)) >= value; };
}

RowCondition holdsPosition(int column) {
    return [column](const RowView& row) {
        const std::string_view cell = trim(row.cell(column));
        return !cell.empty() && cell != "None";
    };
}

RowCondition allOf(std::vector<RowCondition> conditions) {
    return [conditions = std::move(conditions)](const RowView& row) {
        return std::all_of(conditions.begin(), conditions.end(),
                           [&](const RowCondition& c) { return c(row); });
    };
}

RowRule integerOneOf(int column, std::vector<long long> values, int message) {
    return customRule(
        column,
        [column, values = std::move(values), message](const RowView& row) -> std::optional<RuleFailure> {
            const long long value = cellInteger(row.cell(column));
            if (std::find(values.begin(), values.end(), value) != values.end()) return std::nullopt;
            return RuleFailure{.message = message};
        });
}

} // namespace corvane
