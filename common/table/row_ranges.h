#pragma once
// Rows named as a question or a problem names them: runs of consecutive rows, "2, 4 to 6", and for a
// question that drops them also how many, "2 to 12 (11 rows)". Only the rows given are named, so a blank
// row left out of the list never shows inside a run.
#include "common/text_source.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace corvane {

// Catalogue texts: a run of rows ("%s to %s") and the count after a list of several rows ("(%s rows)").
inline constexpr int kRowRunText = 1164, kRowCountText = 1800;

// The rows (ascending) in runs: "2, 4 to 6". After `maxRuns` runs the list ends in "…".
std::string rowRuns(const std::vector<int>& rows, const TextSource& texts, std::size_t maxRuns = SIZE_MAX);

// rowRuns of at most a dozen runs, followed by the count when there is more than one row:
// "5", "2 to 12 (11 rows)", "2, 4 to 6 (4 rows)".
std::string rowRangesWithCount(const std::vector<int>& rows, const TextSource& texts);

} // namespace corvane
