/*
 * Derives, from the DALI-2 rule and function tables, what each enabled input drives. drivenInputs
 * follows each rule's starting function through the next-function column to form a chain. It then
 * gathers the Channel cell of each function in that chain, keeps only values found in daliTargets,
 * and sorts them in that list's order. drivenTargets merges the targets of all inputs in the same
 * way.
 */
#include "app/report_inputs.h"

#include "common/text_util.h"
#include "dali/dali2_lists.h"

#include <algorithm>

namespace corvane {

namespace {

// "7 - Mnemonic" starts function 7; anything else runs none.
int startingFunction(std::string_view cell) {
    const auto blank = cell.find(' ');
    // A cell without a blank, such as "7", starts no function.
    if (blank == std::string_view::npos) return 0;
    // A prefix that does not parse also gives 0, which chainFrom takes as no function.
    return parseIntOr(trim(cell.substr(0, blank)), 0);
}

std::string labelOf(const TableRow& rule) {
    const std::string mnemonic{trim(rule[RuMnemonic])};
    if (!mnemonic.empty()) return mnemonic;
    // With no mnemonic, the four fields are joined by blanks, with a dot before the instance.
    return std::string(trim(rule[RuDevSen])) + " " + std::string(trim(rule[RuType])) + " " +
           std::string(trim(rule[RuChannelNumber])) + "." + std::string(trim(rule[RuInstance]));
}

std::vector<int> chainFrom(int function, const std::vector<TableRow>& functions) {
    std::vector<int> chain;
    const int count = static_cast<int>(functions.size());
    // The loop stops at 0, at a number out of range, or on a repeat: 2 → 5 → 2 gives {2, 5}.
    while (function >= 1 && function <= count &&
           std::find(chain.begin(), chain.end(), function) == chain.end()) {
        chain.push_back(function);
        // Function numbers count from 1, so function n is at row n - 1.
        function = parseIntOr(trim(functions[static_cast<std::size_t>(function - 1)][FnNextFunction]), 0);
    }
    return chain;
}

std::size_t targetOrder(std::string_view target) {
    const auto& all = daliTargets();
    return static_cast<std::size_t>(std::find(all.begin(), all.end(), target) - all.begin());
}

void addTarget(std::vector<std::string>& targets, std::string_view target) {
    // targetOrder gives daliTargets().size() for a value that is not in the list.
    if (targetOrder(target) == daliTargets().size()) return; // not a channel, group or broadcast
    if (std::find(targets.begin(), targets.end(), target) != targets.end()) return;
    targets.emplace_back(target);
}

void sortByList(std::vector<std::string>& targets) {
    // Each kept target is in daliTargets and appears only once, so positions never tie.
    std::sort(targets.begin(), targets.end(),
              [](const std::string& a, const std::string& b) { return targetOrder(a) < targetOrder(b); });
}

} // namespace

std::vector<DrivenInput> drivenInputs(const Dali2Access& tables) {
    std::vector<DrivenInput> inputs;
    for (std::size_t i = 0; i < tables.rules.size(); ++i) {
        const TableRow& rule = tables.rules[i];
        if (rule[RuEnable] != "Y") continue;
        // The row number is the rule's index plus 1 even when earlier rules are disabled, so
        // skipped rules leave gaps.
        DrivenInput input{static_cast<int>(i + 1),
                          labelOf(rule),
                          chainFrom(startingFunction(rule[RuFunction]), tables.functions),
                          {}};
        for (const int function : input.chain)
            addTarget(input.targets,
                      trim(tables.functions[static_cast<std::size_t>(function - 1)][FnChannel]));
        sortByList(input.targets);
        inputs.push_back(std::move(input));
    }
    return inputs;
}

std::vector<std::string> drivenTargets(const std::vector<DrivenInput>& inputs) {
    std::vector<std::string> targets;
    for (const DrivenInput& input : inputs)
        for (const std::string& target : input.targets)
            addTarget(targets, target);
    sortByList(targets);
    return targets;
}

} // namespace corvane
