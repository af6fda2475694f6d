/*
 * Tests one-row delete, insert, copy and paste on a table grid in two families, the plain Grid_
 * functions and the CheckGrid_ ones. Copies go into a SharedRowClipboard that the fixture keeps,
 * so a row copied from one grid can be pasted into another grid of the same width. Each paste gets
 * a PasteContext made of that clipboard, the fake prompts (which record the messages shown and
 * hand out scripted answers) and the catalogue whose texts 900 to 902 the prompts are compared
 * with. The plain copy skips hidden columns. The check copy takes every column with a flag for
 * each, and the check delete and insert move read-only marks together with the rows.
 */
#include "common/table/row_operations.h"

#include "tests/common/table/table_test_grids.h"
#include "tests/support/fake_platform.h"
#include "text/text_catalogue.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

class RowOperations : public ::testing::Test {
  protected:
    // The catalogue is filled with its default texts so that texts[900] and the others can be
    // compared with what the prompts show.
    RowOperations() { texts.FillDefaultTexts(); }
    // Built anew on each call from the fixture's members, so answers pushed onto prompts before a
    // paste are the ones that paste receives.
    PasteContext paste() { return {state, prompts, texts}; }
    SharedRowClipboard state; // the row clipboard, as the program's state holds it
    TextCatalogue texts;
    testing::FakePrompts prompts;
};

TEST_F(RowOperations, DeleteMovesRowsUpAndEmptiesTheLast) {
    for (bool checkFamily : {false, true}) {
        // fillNumbered writes "r<row>c<col>" into the cells, which the expectations below read
        // back; column 0 holds the row numbers.
        TableGrid grid = testing::plainGrid(9); // RowCount 10
        testing::fillNumbered(grid);
        if (checkFamily)
            CheckGrid_DelRow(grid, 5, false);
        else
            Grid_DelRow(grid, 5);
        // Deleting row 5 moves rows 6 to 9 up by one, so row 5 holds r6c2 and row 8 holds r9c2,
        // and row 9 is left blank.
        for (int row = 5; row <= 8; ++row)
            EXPECT_EQ(grid.text(row, 2), "r" + std::to_string(row + 1) + "c2");
        EXPECT_EQ(grid.text(8, 4), "r9c4"); // hidden columns move too
        EXPECT_EQ(grid.text(9, 2), "");
        EXPECT_EQ(grid.text(9, 4), "");
        // Column 0 still reads 1 to 9: a delete moves cell contents but leaves the numbering
        // alone.
        for (int row = 1; row <= 9; ++row)
            EXPECT_EQ(grid.text(row, 0), std::to_string(row));
    }
}

TEST_F(RowOperations, InsertPushesTheLastRowOut) {
    for (bool checkFamily : {false, true}) {
        TableGrid grid = testing::plainGrid(9);
        testing::fillNumbered(grid);
        // Inserting at 3 with the tick argument true writes "Y" into column 1 of the new,
        // otherwise blank row. Rows 3 to 8 move down one and the old row 9 is dropped, so row 9
        // now holds r8c2.
        if (checkFamily)
            CheckGrid_InsRow(grid, 3, true);
        else
            Grid_InsRow(grid, 3, true);
        EXPECT_EQ(grid.text(3, 1), "Y");
        EXPECT_EQ(grid.text(3, 2), "");
        EXPECT_EQ(grid.text(4, 2), "r3c2");
        EXPECT_EQ(grid.text(9, 2), "r8c2");
        EXPECT_EQ(grid.text(9, 4), "r8c4");
    }
}

TEST_F(RowOperations, InsertWithoutTickLeavesFirstColumnEmptyOrUnticked) {
    TableGrid plain = testing::plainGrid(4), checked = testing::plainGrid(4);
    // Without the tick, the plain family leaves column 1 blank, while the check family writes "N".
    Grid_InsRow(plain, 2, false);
    CheckGrid_InsRow(checked, 2, false);
    EXPECT_EQ(plain.text(2, 1), "");
    EXPECT_EQ(checked.text(2, 1), "N");
}

TEST_F(RowOperations, CheckDeleteMarksLastRowReadOnlyAndInsertCarriesMarksDown) {
    TableGrid grid = testing::plainGrid(6);
    testing::fillNumbered(grid);
    // Deleting with the last argument true marks the freed bottom row read-only in every column
    // from 1 and leaves its box ticked. Row 5, moved up from row 6, stays editable.
    CheckGrid_DelRow(grid, 2, true);
    for (int col = 1; col < grid.ColCount(); ++col)
        EXPECT_TRUE(grid.readOnly(6, col)) << col;
    EXPECT_TRUE(grid.checked(6, 1));
    EXPECT_FALSE(grid.readOnly(5, 2));

    CheckGrid_InsRow(grid, 3, false); // row 6 takes the marks of row 5, which was editable
    for (int col = 1; col < grid.ColCount(); ++col) {
        EXPECT_FALSE(grid.readOnly(6, col)) << col;
        EXPECT_FALSE(grid.readOnly(3, col)) << col;
    }

    // After two more marking deletes, rows 5 and 6 are both read-only, and the inserts below show
    // where those marks end up.
    CheckGrid_DelRow(grid, 1, true);
    CheckGrid_DelRow(grid, 1, true); // rows 5 and 6 read-only now
    CheckGrid_InsRow(grid, 6, false);
    EXPECT_FALSE(grid.readOnly(6, 2)); // the inserted row is always editable
    CheckGrid_InsRow(grid, 2, false);
    EXPECT_TRUE(grid.readOnly(6, 2)); // from row 5 above it
    EXPECT_FALSE(grid.readOnly(2, 2));
}

TEST_F(RowOperations, PlainCopyTakesVisibleColumnsAndPastesThem) {
    TableGrid grid = testing::plainGrid(4);
    testing::fillNumbered(grid);
    // The plain copy takes columns 1, 2, 3 and 5, skipping hidden column 4, and the paste puts
    // them back in place with column 4 blank.
    Grid_CopyRow(grid, 2, state);
    EXPECT_EQ(state.RowClipboard, (std::vector<std::string>{"Y", "r2c2", "r2c3", "r2c5"}));
    grid.clear();
    // The target row was cleared first, so it counts as free and the paste asks no question.
    EXPECT_TRUE(Grid_PasteRow(grid, 4, true, paste()));
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_EQ(grid.rowCells(4), (TableRow{"Y", "r2c2", "r2c3", "", "r2c5"}));
}

TEST_F(RowOperations, CheckCopyTakesEveryColumnWithCheckFlags) {
    TableGrid grid = testing::plainGrid(4);
    testing::fillNumbered(grid);
    // The check copy takes all five columns from 1, plus a flag for each column that is true only
    // for column 1.
    CheckGrid_CopyRow(grid, 3, state);
    EXPECT_EQ(state.RowClipboard, (std::vector<std::string>{"N", "r3c2", "r3c3", "r3c4", "r3c5"}));
    EXPECT_EQ(state.RowClipboardChecks, (std::vector<bool>{true, false, false, false, false}));
}

// Which message a paste shows, and whether it changes the row.
TEST_F(RowOperations, PasteRefusals) {
    // Each case sets whether copied is passed, whether the clipboard is one column short, whether
    // row 3 still holds text, and any scripted answer. message is the text expected: 902 when
    // nothing was copied, 901 for another width, 900 for a used row.
    struct Case {
        const char* name;
        bool checkFamily;
        bool copied;
        bool wrongWidth;
        bool rowUsed;
        std::optional<bool> answer;
        int message; // 0: none
        bool changed;
    };
    const Case cases[] = {
        {"plain, nothing copied", false, false, false, false, {}, 902, false},
        {"check, nothing copied", true, false, false, false, {}, 902, false},
        {"plain, other width", false, true, true, false, {}, 901, false},
        {"check, other width", true, true, true, false, {}, 901, false},
        {"plain, used, No", false, true, false, true, false, 900, false},
        {"check, used, No", true, true, false, true, false, 900, false},
        {"plain, used, Yes", false, true, false, true, true, 900, true},
        {"check, used, Yes", true, true, false, true, true, 900, true},
        {"check, free", true, true, false, false, {}, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prompts.shown.clear();
        TableGrid grid = testing::plainGrid(4);
        testing::fillNumbered(grid);
        if (c.checkFamily)
            CheckGrid_CopyRow(grid, 1, state);
        else
            Grid_CopyRow(grid, 1, state);
        // Dropping the last copied cell leaves the clipboard one column narrower than the grid.
        if (c.wrongWidth) state.RowClipboard.pop_back();
        // Blanking columns 2 and up frees row 3, while column 1 keeps its value.
        if (!c.rowUsed)
            for (int col = 2; col < grid.ColCount(); ++col)
                grid.setText(3, col, "");
        if (c.answer) prompts.answers.push_back(*c.answer);
        TableRow before = grid.rowCells(3);
        // In the nothing-copied cases the clipboard still holds row 1, so it is the copied
        // argument, not the clipboard's contents, that leads to 902.
        bool changed = c.checkFamily ? CheckGrid_PasteRow(grid, 3, c.copied, paste())
                                     : Grid_PasteRow(grid, 3, c.copied, paste());
        EXPECT_EQ(changed, c.changed);
        // The return value has to agree with whether the row's cells really changed.
        EXPECT_EQ(grid.rowCells(3) != before, c.changed);
        if (c.message == 0) {
            EXPECT_TRUE(prompts.shown.empty());
        } else {
            ASSERT_EQ(prompts.shown.size(), 1u);
            // Text 900 is asked as a confirm, while 901 and 902 are shown as errors.
            EXPECT_EQ(prompts.shown[0].kind, c.message == 900 ? "confirm" : "error");
            EXPECT_EQ(prompts.shown[0].text, texts[c.message]);
        }
    }
}

TEST_F(RowOperations, OnlyATickedBoxDoesNotMakeTheRowUsed) {
    for (bool checkFamily : {false, true}) {
        prompts.shown.clear();
        TableGrid grid = testing::plainGrid(4);
        testing::fillNumbered(grid);
        if (checkFamily)
            CheckGrid_CopyRow(grid, 1, state);
        else
            Grid_CopyRow(grid, 1, state);
        grid.clear();
        // A row whose only content is a ticked box in column 1 counts as free in both families, so
        // the paste goes ahead without a question.
        grid.setChecked(2, 1, true);
        EXPECT_TRUE(checkFamily ? CheckGrid_PasteRow(grid, 2, true, paste())
                                : Grid_PasteRow(grid, 2, true, paste()));
        EXPECT_TRUE(prompts.shown.empty());
    }
}

TEST_F(RowOperations, PlainUsedTestTrimsButCheckUsedTestDoesNot) {
    TableGrid grid = testing::plainGrid(4);
    Grid_CopyRow(grid, 1, state);
    // Two blanks in column 2: the plain family trims them and pastes without asking, but the check
    // family counts them as use, asks 900, and returns false when answered No.
    grid.setText(2, 2, "  ");
    EXPECT_TRUE(Grid_PasteRow(grid, 2, true, paste()));
    EXPECT_TRUE(prompts.shown.empty());
    CheckGrid_CopyRow(grid, 1, state);
    grid.setText(2, 2, "  ");
    prompts.answers.push_back(false);
    EXPECT_FALSE(CheckGrid_PasteRow(grid, 2, true, paste()));
    EXPECT_EQ(prompts.lastText(), texts[900]);
}

TEST_F(RowOperations, RowClipboardCarriesBetweenTablesOfTheSameWidth) {
    TableGrid source = testing::plainGrid(2), target = testing::plainGrid(8);
    testing::fillNumbered(source);
    CheckGrid_CopyRow(source, 2, state);
    // A row copied from a two-row grid pastes into row 8 of an eight-row grid; the row counts
    // differ and only the width matters.
    EXPECT_TRUE(CheckGrid_PasteRow(target, 8, true, paste()));
    EXPECT_EQ(target.rowCells(8), source.rowCells(2));
}

TEST_F(RowOperations, HeaderAndOutOfRangeRowsAreLeftAlone) {
    TableGrid grid = testing::plainGrid(3);
    testing::fillNumbered(grid);
    // Row 0 is the header and row 4 lies past plainGrid(3)'s rows, so the delete, insert and copy
    // there change nothing, and the copy leaves the clipboard empty.
    Grid_DelRow(grid, 0);
    CheckGrid_InsRow(grid, 4, true);
    Grid_CopyRow(grid, 0, state);
    EXPECT_TRUE(state.RowClipboard.empty());
    EXPECT_EQ(grid.text(1, 2), "r1c2");
    EXPECT_EQ(grid.text(3, 2), "r3c2");
}

} // namespace
} // namespace corvane
