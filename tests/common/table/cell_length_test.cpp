// Texts longer than their cells hold: cut at the column's declared maximum or at 255 characters, at a whole
// character, and named by row and column in the paste's message.
#include "common/table/cell_clipboard.h"
#include "common/table/cell_length.h"
#include "common/table/column_builders.h"

#include <gtest/gtest.h>

#include <map>

namespace corvane {
namespace {

// The two message patterns and the column headers, as a catalogue gives them.
class CutTexts : public TextSource {
  public:
    const std::string& operator[](int index) const override { return texts_.at(index); }

  private:
    std::map<int, std::string> texts_ = {{kCellsCutText, "Cut:"},
                                         {kCellCutText, "row %d, %s: cut to %d characters"},
                                         {kCellsKeptText, "Kept:"},
                                         {kCellKeptText, "row %d, %s: %d characters, the cell takes %d"},
                                         {1, "Name"},
                                         {2, "Kind"},
                                         {3, "Code"}};
};

TableGrid grid() {
    return TableGrid({column(ColumnKind::RowNumber, -1, 20), column(ColumnKind::Text, 1, 60),
                      column(ColumnKind::List, 2, 60, "", {"A", "B"}),
                      limitedTo(column(ColumnKind::EditableList, 3, 60), 4)},
                     3);
}

TEST(CellLength, ATextIsCutAtItsColumnsLimitAtAWholeCharacter) {
    const TableGrid table = grid();
    const struct {
        int col;
        std::string text, kept;
    } cases[] = {
        {1, std::string(255, 'x'), std::string(255, 'x')},
        {1, std::string(256, 'x'), std::string(255, 'x')},         // 255 where the column declares none
        {1, std::string(200, 'x') + std::string(100, '\xC3'), ""}, // not UTF-8: each bad byte one character
        {1, std::string(254, 'x') + "\xC3\xA9\xC3\xA9", std::string(254, 'x') + "\xC3\xA9"},
        {3, "abcdef", "abcd"}, // the declared maximum
        {3, "\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC",
         "\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC"}, // characters, not bytes
        {2, std::string(300, 'A'), std::string(300, 'A')},    // a closed list holds its entries only
    };
    for (const auto& c : cases) {
        std::string text = c.text;
        const bool cut = cutToCellLength(text, table.column(c.col));
        if (c.kept.empty()) {
            EXPECT_TRUE(cut);
            EXPECT_EQ(text, std::string(200, 'x') + std::string(55, '\xC3'));
            continue;
        }
        EXPECT_EQ(text, c.kept) << c.col << " " << c.text.size();
        EXPECT_EQ(cut, c.kept != c.text);
    }
}

TEST(CellLength, APasteCutsItsLongTextsAndNamesEachCell) {
    TableGrid table = grid();
    const PasteOutcome outcome =
        pasteCells(table, {1, 1}, std::string(300, 'n') + "\tA\tabc\nok\tB\tlonger\n");
    EXPECT_EQ(table.text(1, 1), std::string(255, 'n'));
    EXPECT_EQ(table.text(2, 3), "long");
    EXPECT_EQ(outcome.pasted, 6);
    ASSERT_EQ(outcome.cut, (std::vector<CellPosition>{{1, 1}, {2, 3}}));
    EXPECT_EQ(cutCellsMessage(table, outcome.cut, CutTexts{}),
              "Cut:\nrow 1, Name: cut to 255 characters\nrow 2, Code: cut to 4 characters");
}

TEST(CellLength, LongerTextsOfAFileAreNamedWithTheirLengthAndLimit) {
    TableGrid table = grid();
    table.setText(1, 1, std::string(254, 'x') + "\xC3\xA9\xC3\xA9"); // 256 characters, not bytes
    table.setText(2, 1, std::string(255, 'x') + "");                 // as many as it takes
    table.setText(2, 2, std::string(300, 'A'));                      // a closed list takes its entries
    table.setText(3, 3, "abcde");
    const std::vector<CellPosition> cells = overlongCells(table);
    ASSERT_EQ(cells, (std::vector<CellPosition>{{1, 1}, {3, 3}}));
    EXPECT_EQ(overlongCellsMessage(table, cells, CutTexts{}),
              "Kept:\nrow 1, Name: 256 characters, the cell takes 255\nrow 3, Code: 5 characters, the cell "
              "takes 4");
    EXPECT_EQ(table.text(3, 3), "abcde");
}

} // namespace
} // namespace corvane
