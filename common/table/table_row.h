#pragma once
// One row of a table as texts, column 1 first.
#include <string>
#include <vector>

namespace corvane {

using TableRow = std::vector<std::string>;

} // namespace corvane
