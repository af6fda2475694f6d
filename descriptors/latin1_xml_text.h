#pragma once
// Text from the program (UTF-8) placed in an XML document encoded ISO-8859-1.
#include <string>
#include <string_view>

namespace corvane {

// `utf8` as the value of an attribute in double quotes: the markup characters and the line-break and tab
// characters (which a reader would turn into blanks) as references, characters up to U+00FF as their byte,
// the others as numeric character references. Characters XML does not allow are left out; a byte that
// does not begin a valid UTF-8 sequence stands for U+FFFD.
std::string latin1AttributeValue(std::string_view utf8);

} // namespace corvane
