#pragma once
// Prompts that print instead of asking, for a run nobody watches (the configurator started to quit at once):
// errors and warnings go to the stream, every question is answered No. Nothing ever waits for a click.
#include "common/platform.h"
#include "common/risk_question.h"

#include <ostream>

namespace corvane {

class StreamPrompts : public Prompts, public RiskQuestion {
  public:
    explicit StreamPrompts(std::ostream& out) : out_(out) {}
    void error(const std::string& text) override { out_ << "error: " << text << '\n'; }
    void warning(const std::string& text) override { out_ << "warning: " << text << '\n'; }
    void information(const std::string& text) override { out_ << "information: " << text << '\n'; }
    bool confirm(const std::string& text) override {
        out_ << "question (answered No): " << text << '\n';
        return false;
    }
    bool confirmRisk(const std::string& text, const std::string&, const std::string& cancel) override {
        out_ << "question (answered " << cancel << "): " << text << '\n';
        return false;
    }

  private:
    std::ostream& out_;
};

} // namespace corvane
