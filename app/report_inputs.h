#pragma once
// What each enabled DALI-2 input drives: its function chain (the rule's function, then each next function)
// and the channels, groups or broadcast the chain's functions name. The commissioning report draws and
// tabulates it.
#include "dali/dali2_access_file.h"

#include <string>
#include <vector>

namespace corvane {

struct DrivenInput {
    int row = 0;                      // the rule's row, from 1
    std::string label;                // its mnemonic, else Dev/Sen, type, channel number and instance
    std::vector<int> chain;           // function numbers in the order they run; empty for "0 - None"
    std::vector<std::string> targets; // in the order of the Channel list, each once
};

// The rules whose Enable is exactly "Y", as the device takes them. A chain stops at next function 0, at a
// function the file does not hold, and before a function it already ran.
std::vector<DrivenInput> drivenInputs(const Dali2Access& tables);

// The targets any input drives, in the order of the Channel list.
std::vector<std::string> drivenTargets(const std::vector<DrivenInput>& inputs);

} // namespace corvane
