/*
 * Names ascending row numbers through catalogue texts as runs of consecutive rows, optionally cut
 * short and followed by a count.
 */
#include "common/table/row_ranges.h"

#include "common/text_util.h"

namespace corvane {

std::string rowRuns(const std::vector<int>& rows, const TextSource& texts, std::size_t maxRuns) {
    std::string runs;
    std::size_t count = 0;
    for (std::size_t first = 0, last = 0; first < rows.size(); first = last + 1, ++count) {
        // The cut comes only when runs remain: {2, 4, 5, 6} with maxRuns 1 gives "2, …".
        if (count == maxRuns) return runs + ", …";
        last = first;
        // Extends the run while the next row is one more, so {2, 4, 5, 6} gives "2" and then "4 to
        // 6".
        while (last + 1 < rows.size() && rows[last + 1] == rows[last] + 1)
            ++last;
        if (!runs.empty()) runs += ", ";
        runs += first == last ? std::to_string(rows[first])
                              : fillPlaceholders(texts[kRowRunText],
                                                 {std::to_string(rows[first]), std::to_string(rows[last])});
    }
    return runs;
}

std::string rowRangesWithCount(const std::vector<int>& rows, const TextSource& texts) {
    constexpr std::size_t kMostRuns = 12; // a question stays readable; its count still covers every row
    std::string named = rowRuns(rows, texts, kMostRuns);
    // A single row gets no count.
    if (rows.size() > 1) named += ' ' + fillPlaceholders(texts[kRowCountText], {std::to_string(rows.size())});
    return named;
}

} // namespace corvane
