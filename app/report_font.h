#pragma once
// The one typeface of the printed report's figures and page frames: Arial, or the sans-serif face that
// stands in for it, as the HTML report's style sheet asks for.
#include <QFont>

namespace corvane {

QFont reportFont(bool bold = false);

} // namespace corvane
