#pragma once
// Texts for tests of code that only passes catalogue texts on: text i reads "<i>", so a message shows which
// texts it was made of.
#include "common/text_source.h"

#include <map>
#include <string>

namespace corvane::testing {

class NumberedTexts : public TextSource {
  public:
    const std::string& operator[](int index) const override {
        auto [at, added] = texts_.try_emplace(index, "<" + std::to_string(index) + ">");
        return at->second;
    }

  private:
    mutable std::map<int, std::string> texts_;
};

} // namespace corvane::testing
