#pragma once
// A warning box before a step that cannot be taken back, with buttons of its own (such as "Send anyway" and
// "Cancel"), for the prompts that can show one: the real message boxes and the tests' fake. The safe
// answer is the default, so Enter and Escape never take the step.
#include "common/platform.h"

#include <string>

namespace corvane {

class RiskQuestion {
  public:
    virtual ~RiskQuestion() = default;
    // True when `proceed` is chosen; `cancel` is the default and Escape's answer.
    virtual bool confirmRisk(const std::string& text, const std::string& proceed,
                             const std::string& cancel) = 0;
};

// Asks through `prompts` when they can show such a box, else as their Yes/No question.
inline bool confirmRisk(Prompts& prompts, const std::string& text, const std::string& proceed,
                        const std::string& cancel) {
    if (auto* risk = dynamic_cast<RiskQuestion*>(&prompts)) return risk->confirmRisk(text, proceed, cancel);
    return prompts.confirm(text);
}

} // namespace corvane
