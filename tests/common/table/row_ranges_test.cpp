// Rows as the questions and problems name them: runs, a count, a list cut short but counted whole.
#include "common/table/row_ranges.h"
#include "text/text_catalogue.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(RowRanges, RunsAndCounts) {
    TextCatalogue texts;
    texts.FillDefaultTexts();
    // The twenty single rows 1, 3, …, 39 show the counted form ending its list after twelve runs
    // while its count still says 20.
    std::vector<int> alternate; // 20 runs of one row
    for (int row = 1; row <= 39; row += 2)
        alternate.push_back(row);
    const struct {
        const char* name;
        std::vector<int> rows;
        const char* runs;
        const char* counted;
    } cases[] = {
        {"none", {}, "", ""},
        {"one row, no count", {5}, "5", "5"},
        {"two apart", {2, 9}, "2, 9", "2, 9 (2 rows)"},
        {"one run", {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, "2 to 12", "2 to 12 (11 rows)"},
        {"a run of two", {7, 8}, "7 to 8", "7 to 8 (2 rows)"},
        {"runs and single rows", {2, 4, 5, 7, 250}, "2, 4 to 5, 7, 250", "2, 4 to 5, 7, 250 (5 rows)"},
        {"the list ends after a dozen runs, the count covers all", alternate,
         "1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31, 33, 35, 37, 39",
         "1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, … (20 rows)"},
    };
    // rowRuns joins consecutive rows into "a to b", even a run of two. rowRangesWithCount adds "(n
    // rows)", where n counts rows, not runs. It leaves the count off for a single row and gives an
    // empty text for no rows.
    for (const auto& c : cases) {
        EXPECT_EQ(rowRuns(c.rows, texts), c.runs) << c.name;
        EXPECT_EQ(rowRangesWithCount(c.rows, texts), c.counted) << c.name;
    }
}

} // namespace
} // namespace corvane
