// The marks of an open document follow its cells: after each change, checking only what changed marks the
// same cells with the same messages as checking everything anew.
#include "common/table/problem_marks.h"

#include "tests/common/table/test_table_file.h"
#include "tests/support/numbered_texts.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

// Every marked cell of the document as "table/row/col message".
std::vector<std::string> marked(const ProblemMarks& marks, const TableDocument& document) {
    // Walks every table's data rows from 1 and every column from 0, so both ProblemMarks objects
    // are listed over the same cells in the same order, whatever order the marks were made in.
    std::vector<std::string> cells;
    for (int table = 0; table < document.tableCount(); ++table)
        for (int row = 1; row <= document.grid(table).dataRows(); ++row)
            for (int col = 0; col < document.grid(table).ColCount(); ++col)
                if (const std::string* message = marks.messageAt(table, row, col))
                    cells.push_back(std::to_string(table) + "/" + std::to_string(row) + "/" +
                                    std::to_string(col) + " " + *message);
    return cells;
}

TEST(ProblemMarks, ACheckOfTheChangedRowsMarksWhatACheckOfEverythingMarks) {
    // The test file's names are unique across the table: a pair marks both rows.
    TableFileSpec spec = testing::testTableFile();
    // The file-wide check compares column 2 of each row of table 0, up to tables[0].extent(2),
    // with every earlier row, and reports the later row with .pair set to the earlier one.
    spec.fileWideChecks = {[](const std::vector<TableGrid>& tables, const TextSource& texts) {
        std::vector<RowProblem> problems;
        for (int row = 1; row <= tables[0].extent(2); ++row)
            for (int earlier = 1; earlier < row; ++earlier)
                if (tables[0].text(row, 2) == tables[0].text(earlier, 2))
                    problems.push_back(
                        {.row = row, .message = texts[testing::kNamesUnique], .column = 2, .pair = earlier});
        return problems;
    }};
    // Each step changes one cell, and count is the number of marks both checks must give after it.
    // For example, setting row 3's key to the "a" of row 1 takes the count from 3 to 4.
    const struct {
        const char* step;
        int table, row, col;
        std::string text;
        int count; // problems after the step
    } steps[] = {
        {"a first row, its port blank", 0, 1, 2, "a", 1},
        {"a port out of range", 0, 1, 3, "70000", 1},
        {"a value below the content is not seen", 0, 3, 3, "x", 1},
        {"a second row", 0, 2, 2, "b", 2},
        {"a key that brings a row into the content", 0, 3, 2, "c", 3},
        {"a key that doubles another row's", 0, 3, 2, "a", 4},
        {"a key that ends the content early", 0, 2, 2, "", 1},
        {"the row back", 0, 2, 2, "b", 4},
        {"a row of another table", 1, 1, 2, "1.2.3", 5},
        {"a port mended uncovers the blank mode", 0, 1, 3, "8", 5},
        {"an unticked row is not seen", 0, 3, 1, "N", 4},
    };
    testing::NumberedTexts texts;
    TableDocument document;
    document.declare({spec});
    ProblemMarks marks;
    // The incremental marks start from a full check, so that checkChanged, which is handed only
    // one row, has a complete base to update.
    marks.checkAll(document, texts, {});
    for (const auto& step : steps) {
        SCOPED_TRACE(step.step);
        document.grid(step.table).setText(step.row, step.col, step.text);
        // The first and last rows passed are both step.row. The steps show this is enough even
        // when a key moves the end of the content or makes a pair with another row.
        marks.checkChanged(document, step.table, step.row, step.row, texts, {});
        // A new object checked from scratch is the reference at every step.
        ProblemMarks fresh;
        fresh.checkAll(document, texts, {});
        EXPECT_EQ(marked(marks, document), marked(fresh, document));
        EXPECT_EQ(marks.count(), step.count);
        EXPECT_EQ(fresh.count(), step.count);
    }
}

TEST(ProblemMarks, NextGoesRoundTheMarkedCellsInOrder) {
    TableDocument document;
    document.declare({testing::testTableFile()});
    testing::NumberedTexts texts;
    ProblemMarks marks;
    marks.checkAll(document, texts, {});
    // With nothing marked, next has no cell to go to and returns an empty result.
    EXPECT_FALSE(marks.next({0, 1, 1}, false));
    // Rows 1 and 2 of table 0 get bad ports in column 3, and row 1 of table 1 gets a bad value in
    // column 2: three marks in table, row and column order.
    for (auto [row, port] : {std::pair{1, "x"}, {2, "70000"}})
        document.grid(0).setRowCells(row, {"Y", "n" + std::to_string(row), port, "A"});
    document.grid(1).setRowCells(1, {"1", "bad"});
    marks.checkAll(document, texts, {});
    const struct {
        CellPlace from;
        bool backward;
        CellPlace expected;
    } cases[] = {
        {{0, 0, 0}, false, {0, 1, 3}}, {{0, 1, 3}, false, {0, 2, 3}}, {{0, 2, 3}, false, {1, 1, 2}},
        {{1, 1, 2}, false, {0, 1, 3}}, {{0, 1, 3}, true, {1, 1, 2}},  {{0, 2, 0}, true, {0, 1, 3}},
    };
    // next wraps around: forward from the last mark gives the first, and backward from the first
    // gives the last. A start that is not a mark, such as row 2 column 0, goes to the nearest mark
    // in the chosen direction.
    for (const auto& c : cases)
        EXPECT_EQ(marks.next(c.from, c.backward), c.expected)
            << c.from.table << "/" << c.from.row << "/" << c.from.col << (c.backward ? " back" : "");
}

} // namespace
} // namespace corvane
