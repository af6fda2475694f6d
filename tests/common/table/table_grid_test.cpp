/*
 * Tests TableGrid, which is built from a column schema and a count of data rows, with row 0 above
 * the data and column 0 holding each row's number. The tests cover cell text and its range check,
 * cell colours over column colours, and list values that may depend on another cell of the same
 * row. They also cover the extent up to the first blank key cell, and finding rows through a
 * declared key with rowWithKey and rowKey.
 */
#include "common/table/table_grid.h"

#include "common/table/row_key.h"

#include "tests/common/table/table_test_grids.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(TableGrid, StartsEmptyWithRowNumbersAndUntickedBoxes) {
    TableGrid grid = testing::plainGrid(64);
    // The 64 data rows plus row 0 give 65. A new check box reads "N" and a new text reads empty.
    EXPECT_EQ(grid.RowCount(), 65);
    EXPECT_EQ(grid.ColCount(), 6);
    EXPECT_EQ(grid.text(1, 0), "1");
    EXPECT_EQ(grid.text(64, 0), "64");
    EXPECT_EQ(grid.text(64, 1), "N");
    EXPECT_EQ(grid.text(64, 2), "");
    EXPECT_FALSE(grid.readOnly(1, 2));
    // Column 4 is absent, so in this schema it is a hidden data column.
    EXPECT_EQ(grid.visibleDataColumns(), (std::vector<int>{1, 2, 3, 5}));
}

TEST(TableGrid, LargestTableHoldsItsRows) {
    TableGrid grid = testing::plainGrid(1024);
    grid.setText(1024, 5, "last");
    EXPECT_EQ(grid.text(1024, 5), "last");
    // Row 1024 is the last data row, and asking for row 1025 throws out_of_range.
    EXPECT_THROW(grid.text(1025, 1), std::out_of_range);
}

TEST(TableGrid, CellColourOverridesColumnColour) {
    TableSchema schema = {{.kind = ColumnKind::RowNumber}, {.kind = ColumnKind::Text, .colour = 0xE0FAFE}};
    TableGrid grid(schema, 3);
    grid.setColour(2, 1, 0x123456u);
    EXPECT_EQ(grid.colour(1, 1), 0xE0FAFEu);
    EXPECT_EQ(grid.colour(2, 1), 0x123456u);
    // clear drops the cell colour, so the column colour shows again.
    grid.clear();
    EXPECT_EQ(grid.colour(2, 1), 0xE0FAFEu);
}

TEST(TableGrid, ListCanDependOnAnotherCellOfTheRow) {
    TableSchema schema = {
        {.kind = ColumnKind::RowNumber},
        {.kind = ColumnKind::List, .values = {"x", "y"}},
        {.kind = ColumnKind::List,
         .valuesFor =
             [](const TableGrid& grid, int row) {
                 // The list is computed per row from column 1. Row 2 has no "x", so its list is
                 // empty, and a Text column never has one.
                 return grid.text(row, 1) == "x" ? std::vector<std::string>{"x1", "x2"}
                                                 : std::vector<std::string>{};
             }},
        {.kind = ColumnKind::Text},
    };
    TableGrid grid(schema, 2);
    grid.setText(1, 1, "x");
    EXPECT_EQ(grid.listFor(1, 1), (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(grid.listFor(1, 2), (std::vector<std::string>{"x1", "x2"}));
    EXPECT_TRUE(grid.listFor(2, 2).empty());
    EXPECT_TRUE(grid.listFor(1, 3).empty());
}

TEST(TableGrid, ExtentStopsAtFirstBlankKeyCell) {
    TableGrid grid = testing::plainGrid(10);
    grid.setText(1, 2, "a");
    grid.setText(2, 2, "b");
    // Whitespace alone counts as blank, so the extent stops at 2 even though row 4 holds "d". Once
    // every row is filled, the extent reaches all 10.
    grid.setText(3, 2, " \t");
    grid.setText(4, 2, "d");
    EXPECT_EQ(grid.extent(2), 2);
    EXPECT_EQ(grid.rows(grid.extent(2)).size(), 2u);
    testing::fillNumbered(grid);
    EXPECT_EQ(grid.extent(2), 10);
}

TEST(TableGrid, RowCellsRoundTrip) {
    TableGrid grid = testing::plainGrid(3);
    // Four given cells fill columns 1 to 4 and the fifth stays empty. The row-number column is not
    // part of a row's cells.
    grid.setRowCells(2, {"Y", "t", "a", "h"});
    EXPECT_EQ(grid.rowCells(2), (TableRow{"Y", "t", "a", "h", ""}));
}

// A declared key finds a row by its cell (trimmed) or by its place counted from the key's first; a blank, a
// foreign or an out-of-range key finds none, and so does a row past the rows searched.
TEST(TableGrid, RowsAreFoundByTheirDeclaredKey) {
    TableSpec byCell{.columns = testing::plainGrid(1).schema(), .dataRows = 4};
    byCell.key = {.column = 2};
    TableSpec byPlace = byCell;
    // The place key counts from 0, so key "0" finds row 1 and key "3" finds row 4.
    byPlace.key = {.column = 0, .first = 0};
    TableGrid grid = testing::plainGrid(4);
    for (int row = 1; row <= 4; ++row)
        grid.setText(row, 2, "k" + std::to_string(row));
    grid.setText(3, 2, " k3 ");
    struct Case {
        const TableSpec& spec;
        const char* key;
        int rows;
        int found;
    };
    // "k4" finds nothing when only 3 rows are searched. " 2 " is trimmed and finds row 3, while
    // "1x" is not a whole number and finds none.
    const Case cases[] = {{byCell, "k2", 4, 2},  {byCell, " k3", 4, 3}, {byCell, "k4", 3, 0},
                          {byCell, "", 4, 0},    {byCell, "k9", 4, 0},  {byPlace, "0", 4, 1},
                          {byPlace, "3", 4, 4},  {byPlace, "4", 4, 0},  {byPlace, "-1", 4, 0},
                          {byPlace, "1x", 4, 0}, {byPlace, " 2 ", 4, 3}};
    for (const Case& c : cases)
        EXPECT_EQ(rowWithKey(c.spec, grid, c.rows, c.key), c.found) << c.key;
    // rowKey works the other way round: row 3 gives its trimmed cell "k3" or its place "2".
    EXPECT_EQ(rowKey(byCell, grid, 3), "k3");
    EXPECT_EQ(rowKey(byPlace, grid, 3), "2");
    // A default TableSpec declares no key.
    EXPECT_FALSE(hasKey(TableSpec{}));
}

} // namespace
} // namespace corvane
