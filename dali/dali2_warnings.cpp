#include "dali/dali2_warnings.h"

#include "common/text_util.h"
#include "dali/dali2_access_file.h"
#include "dali/dali2_lists.h"
#include "dali/dali2_rules.h"

#include <optional>

namespace corvane {

namespace {

constexpr int kSharedData = 1555, kNextIsItself = 1556, kClosesLoop = 1557, kRuleEndsAtNothing = 1558,
              kNextEndsAtNothing = 1559, kNoBrightness = 1560;
constexpr std::string_view kNothing = kOperations[0], kSetOut = kOperations[5];

constexpr int fn(FunctionCell cell) {
    return 1 + cell;
}
constexpr int ru(RuleCell cell) {
    return 1 + cell;
}

// The functions as the device runs them: each row's operation and the function that follows (0: none).
struct Chains {
    const TableGrid& grid;
    int count;

    // A next function outside 1 … count is an error of the checks, and ends the chain here.
    int next(int function) const {
        const int number = parseIntOr(trim(grid.text(function, fn(FnNextFunction))), 0);
        return number >= 1 && number <= count ? number : 0;
    }
    bool doesNothing(int function) const { return trim(grid.text(function, fn(FnFunction))) == kNothing; }
    // The last function of the chain from `function`; nullopt when the chain never ends.
    std::optional<int> end(int function) const {
        for (int steps = 0; steps <= count; ++steps) {
            const int following = next(function);
            if (following == 0) return function;
            function = following;
        }
        return std::nullopt;
    }
    // The function a row's Next Function leads back to when it closes a loop: the loop's lowest number, named
    // once, by the loop's member that returns to it.
    std::optional<int> loopClosedBy(int function) const {
        const int start = next(function);
        if (start == 0 || start == function) return std::nullopt;
        int lowest = function;
        for (int at = start, steps = 0; steps <= count; at = next(at), ++steps) {
            if (at == 0) return std::nullopt;
            if (at == function) return start == lowest ? std::optional<int>(lowest) : std::nullopt;
            lowest = std::min(lowest, at);
        }
        return std::nullopt; // runs into a loop it is not part of
    }
};

RowProblem warning(Dali2Table table, int row, int column, int text, std::optional<int> second,
                   const TextSource& texts, int pair = 0) {
    return {.table = static_cast<int>(table),
            .row = row,
            .message = formatRowMessage(texts[text], row, second),
            .text = text,
            .column = column,
            .pair = pair};
}

void functionWarnings(const Chains& chains, const TextSource& texts, std::vector<RowProblem>& warnings) {
    for (int row = 1; row <= chains.count; ++row) {
        const int following = chains.next(row);
        if (following == row)
            warnings.push_back(warning(FunctionsTable, row, fn(FnNextFunction), kNextIsItself, {}, texts));
        else if (const std::optional<int> back = chains.loopClosedBy(row))
            warnings.push_back(warning(FunctionsTable, row, fn(FnNextFunction), kClosesLoop, back, texts));
        else if (following != 0 && chains.next(following) == 0 && chains.doesNothing(following))
            warnings.push_back(
                warning(FunctionsTable, row, fn(FnNextFunction), kNextEndsAtNothing, following, texts));
        if (trim(chains.grid.text(row, fn(FnFunction))) == kSetOut &&
            trim(chains.grid.text(row, fn(FnBrightness))).empty())
            warnings.push_back(warning(FunctionsTable, row, fn(FnBrightness), kNoBrightness, {}, texts));
    }
}

// The places of the internal data array an enabled rule fills, as the image builder reads them: two from
// its position for a sensor whose Num Bytes is 2, else one.
struct DataPlaces {
    int first = 0, last = -1;
    bool overlaps(const DataPlaces& other) const { return first <= other.last && other.first <= last; }
};

std::optional<DataPlaces> dataPlaces(const TableGrid& grid, int row) {
    const int position = parseIntOr(grid.text(row, ru(RuPosition)), -1);
    if (position < 0 || position > kMaxPosition) return std::nullopt; // an error of the checks
    const bool twoBytes =
        grid.text(row, ru(RuDevSen)) == "Sensor" && parseIntOr(grid.text(row, ru(RuNumBytes)), 0) == 2;
    return DataPlaces{position, position + (twoBytes ? 1 : 0)};
}

void ruleWarnings(const TableGrid& grid, const Chains& chains, const TextSource& texts,
                  std::vector<RowProblem>& warnings) {
    std::vector<std::pair<int, DataPlaces>> earlier;
    const int rules = grid.extent(ru(RuDevSen));
    for (int row = 1; row <= rules; ++row) {
        if (grid.text(row, ru(RuEnable)) != "Y") continue; // the rows the device takes
        if (const std::optional<DataPlaces> places = dataPlaces(grid, row)) {
            for (const auto& [other, otherPlaces] : earlier)
                if (places->overlaps(otherPlaces)) {
                    warnings.push_back(
                        warning(RulesTable, row, ru(RuPosition), kSharedData, other, texts, other));
                    break;
                }
            earlier.emplace_back(row, *places);
        }
        // The builder's reading: the number before the first blank; a text without one names no function.
        const std::string& cell = grid.text(row, ru(RuFunction));
        const auto blank = cell.find(' ');
        const int function = blank == std::string::npos ? 0 : parseIntOr(trim(cell.substr(0, blank)), 0);
        if (function < 1 || function > chains.count) continue;
        if (const std::optional<int> last = chains.end(function); last && chains.doesNothing(*last))
            warnings.push_back(warning(RulesTable, row, ru(RuFunction), kRuleEndsAtNothing, *last, texts));
    }
}

} // namespace

std::vector<RowProblem> dali2Warnings(const std::vector<TableGrid>& tables, const TextSource& texts) {
    std::vector<RowProblem> warnings;
    const TableGrid& functions = tables[FunctionsTable];
    const Chains chains{functions, functions.extent(fn(FnFunction))};
    functionWarnings(chains, texts, warnings);
    ruleWarnings(tables[RulesTable], chains, texts, warnings);
    return warnings;
}

} // namespace corvane
