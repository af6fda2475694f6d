#pragma once
// Where the lowest layer finds the user-interface texts: the catalogue implements it, tests may too.
#include <string>

namespace corvane {

class TextSource {
  public:
    virtual ~TextSource() = default;
    // Text `index`; an index without a text reads as a blank.
    virtual const std::string& operator[](int index) const = 0;
};

} // namespace corvane
