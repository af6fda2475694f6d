/*
 * Checks the DALI table layer: the shapes and file attributes of the channel, rule and function
 * grids, the rule type list that follows each row's Device or Sensor text, and the round trips
 * between grids and the channel table or the Dali2Access rows. Each test builds its grids straight
 * from the schemas, so none depends on another.
 */
#include "dali/dali_tables.h"

#include "dali/dali2_lists.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

// Each grid has one column before its cells, hence 1 + cells; the rule grid's 257 rows read back
// as 256 rule rows through dali2Rows, below.
TEST(DaliTables, ShapesOfTheThreeTables) {
    TableGrid channels(channelTableSchema(), kDaliChannelCount);
    TableGrid rules(ruleTableSchema({}), kRuleCapacity);
    TableGrid functions(functionTableSchema(), kFunctionCapacity);
    EXPECT_EQ(channels.ColCount(), 4);
    EXPECT_EQ(rules.ColCount(), 1 + kRuleCells);
    EXPECT_EQ(functions.ColCount(), 1 + kFunctionCells);
    EXPECT_EQ(rules.RowCount(), 257);
    EXPECT_EQ(functions.RowCount(), 251);
    EXPECT_EQ(functions.listFor(1, 4).size(), 81u);
    EXPECT_EQ(functions.column(3).kind, ColumnKind::EditableList);
}

// Column 0 names no attribute, and column k + 1 carries the k-th attribute of the file, in the
// same order.
TEST(DaliTables, ColumnsNameTheAttributesOfTheFile) {
    TableSchema rules = ruleTableSchema({}), functions = functionTableSchema();
    EXPECT_TRUE(rules[0].xmlAttribute.empty());
    for (std::size_t k = 0; k < kRuleAttributes.size(); ++k)
        EXPECT_EQ(rules[k + 1].xmlAttribute, kRuleAttributes[k]);
    for (std::size_t k = 0; k < kFunctionAttributes.size(); ++k)
        EXPECT_EQ(functions[k + 1].xmlAttribute, kFunctionAttributes[k]);
}

// Column 3's list follows column 2's text matched exactly, so "device" in lower case gets no list;
// column 9 instead takes whatever the callback given to ruleTableSchema returns.
TEST(DaliTables, RuleTypeListDependsOnDevSen) {
    TableGrid rules(
        ruleTableSchema([](const TableGrid&, int) { return std::vector<std::string>{"0 - None"}; }), 4);
    rules.setText(1, 2, "Device");
    rules.setText(2, 2, "Sensor");
    rules.setText(3, 2, "device");
    EXPECT_EQ(rules.listFor(1, 3), toStrings(kDeviceTypes));
    EXPECT_EQ(rules.listFor(2, 3), toStrings(kSensorTypes));
    EXPECT_TRUE(rules.listFor(3, 3).empty());
    EXPECT_EQ(rules.listFor(1, 9), (std::vector<std::string>{"0 - None"}));
}

// Grid row r holds channel r − 1, so row 64 is the last channel and row 3 becomes channels[2].
// Enable is read loosely (" y " counts as yes) but written back as "Y", while a recall level
// outside the list is kept as typed.
TEST(DaliTables, ChannelsResetAndRoundTrip) {
    TableGrid grid(channelTableSchema(), kDaliChannelCount);
    resetChannels(grid);
    EXPECT_EQ(grid.text(64, ChEnable), "N");
    EXPECT_EQ(grid.text(64, ChMinMax), "N");
    EXPECT_EQ(grid.text(64, ChRecallLevel), "None");
    grid.setText(3, ChEnable, " y ");
    grid.setText(4, ChRecallLevel, "odd text");
    DaliChannelTable channels = channelsFromGrid(grid);
    EXPECT_TRUE(channels[2].enabled);
    EXPECT_EQ(channels[3].recallLevel, "odd text"); // written unchanged
    setWholeColumn(grid, ChMinMax, "Y");
    loadChannels(grid, channelsFromGrid(grid));
    EXPECT_EQ(grid.text(1, ChMinMax), "Y");
    EXPECT_EQ(grid.text(3, ChEnable), "Y");
}

// dali2Tables first ticks Enable on every rule row, then lays the given rules over it from row 1,
// so row 1 keeps its "N" while row 2 shows the reset "Y"; dali2Rows returns every rule row, the
// reset ones included.
TEST(DaliTables, Dali2TablesResetWithEveryRuleTickedThenTakeTheRows) {
    Dali2Access rows;
    rows.rules = {TableRow{"N", "Sensor", "Push Button", "1", "0", "0", "1", "1", "", "0", "2", "pb"}};
    rows.functions = {TableRow{"Toggle", "No Condition", "1", "DALI Broadcast", "", "0", "t"}};
    std::vector<TableGrid> tables = dali2Tables(rows);
    const TableGrid& rules = tables[RulesTable];
    EXPECT_EQ(rules.text(1, 1), "N");
    EXPECT_EQ(rules.text(2, 1), "Y");
    EXPECT_EQ(rules.text(200, 5), "");
    EXPECT_EQ(tables[FunctionsTable].text(1, 4), "DALI Broadcast");
    Dali2Access back = dali2Rows(tables);
    EXPECT_EQ(back.rules.size(), 256u);
    EXPECT_EQ(back.rules[0], rows.rules[0]);
}

} // namespace
} // namespace corvane
