// DALI_Access.xml and DALI2_Access.xml exactly as written, by their own writers and by the table layer the
// window and corvane-cli resave write them with.
#include "common/table/table_file.h"
#include "dali/dali2_access_file.h"
#include "dali/dali_access_file.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

const std::filesystem::path kData = CORVANE_DALI_TEST_DATA;

std::string golden(const char* name) {
    return testing::readFile(kData / name);
}

// The table layer reads the file and writes it back byte for byte.
std::string rewritten(const TableFileSpec& spec, const char* name) {
    std::vector<TableGrid> tables;
    loadTableFile(spec, kData / name, tables);
    return serializeTableFile(spec, tables);
}

TEST(DaliGoldenFiles, ChannelTable) {
    DaliChannelTable channels;
    for (int id : {0, 1, 2, 63})
        channels[static_cast<std::size_t>(id)].enabled = true;
    channels[1].minMaxValue = true;
    channels[2].recallLevel = "Recall Min-Max Level for Switch";
    channels[63].recallLevel = "Recall Old Value Level for Switch";
    const std::string expected = golden("DALI_Access.golden.xml");
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(serializeDaliAccess(channels), expected);
    EXPECT_EQ(rewritten(daliAccessFile(), "DALI_Access.golden.xml"), expected);
}

TEST(DaliGoldenFiles, RulesAndFunctions) {
    Dali2Access rows;
    rows.functions = {
        {"Set Out", "When Equal to Value", "Short Press", "DALI Channel 5", "254", "2", "Hall on"},
        {"Dim Down", "No Condition", "12,5", "DALI Group 3", "", "0", "Dim & wait"}};
    rows.rules = {{"Y", "Sensor", "Push Button", "5", "0", "0", "1000", "5000", "1 - Hall on", "0", "1",
                   "Button \"A\""},
                  {"N", "Device", "Led Lamp", "63", "1", "2", "0", "0", "", "1440", "2", "Spare"}};
    const std::string expected = golden("DALI2_Access.golden.xml");
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(serializeDali2Access(rows), expected);
    EXPECT_EQ(rewritten(dali2AccessFile(), "DALI2_Access.golden.xml"), expected);
}

} // namespace
} // namespace corvane
