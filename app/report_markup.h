#pragma once
// Values written into the commissioning report's HTML and SVG, escaped so that no text of a configuration
// can change the document's structure, and parseable as XML inside the picture.
#include <string>
#include <string_view>

namespace corvane {

// `text` with & < > " ' as character references and control characters (tab, line feed and carriage
// return aside) as U+FFFD, which neither HTML nor XML takes.
std::string markupEscaped(std::string_view text);

// `text` as a quoted CSS string: every character outside letters, digits and blanks as a hex escape, so
// that it can close neither the string nor the style element.
std::string cssString(std::string_view text);

} // namespace corvane
