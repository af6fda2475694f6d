// DMX_Default_Values.xml: the channel count from the settings, the file as written and read, the value check.
#include "editors/modbus_dmx_knx/dmx_default_values_file.h"

#include "tests/editors/modbus_dmx_knx/table_file_cases.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

using testing::ParsedFile;

// Wraps row elements in the file's root element.
std::string file(const std::string& rows) {
    return "<DMX_Default_Values>" + rows + "</DMX_Default_Values>";
}
// The value and mnemonic are inserted without escaping. Callers pass only plain text here.
std::string row(const std::string& value, const std::string& mnemonic = "") {
    return "<Row Default_Value=\"" + value + "\" Mnemonic=\"" + mnemonic + "\"/>";
}

// dmxChannelCount takes DMX_Num_Channels from the settings file. A missing file, a missing
// element, an empty value or a non-number gives 512, as do 0, -3 and 513. The "<Other>" case still
// yields 1, so the root element's name is not required. None of these cases adds a notice.
TEST(DmxDefaultValuesFile, ChannelCountFromTheSettings) {
    const struct {
        const char* parGen; // nullptr: no file
        int channels;
    } cases[] = {
        {nullptr, 512},
        {"<Par_Gen/>", 512},
        {"<Par_Gen><DMX_Num_Channels>64</DMX_Num_Channels></Par_Gen>", 64},
        {"<Other><DMX_Num_Channels>1</DMX_Num_Channels></Other>", 1},
        {"<Par_Gen><DMX_Num_Channels>512</DMX_Num_Channels></Par_Gen>", 512},
        {"<Par_Gen><DMX_Num_Channels>abc</DMX_Num_Channels></Par_Gen>", 512},
        {"<Par_Gen><DMX_Num_Channels></DMX_Num_Channels></Par_Gen>", 512},
        // A count the table cannot have is the full universe.
        {"<Par_Gen><DMX_Num_Channels>0</DMX_Num_Channels></Par_Gen>", 512},
        {"<Par_Gen><DMX_Num_Channels>-3</DMX_Num_Channels></Par_Gen>", 512},
        {"<Par_Gen><DMX_Num_Channels>513</DMX_Num_Channels></Par_Gen>", 512},
    };
    for (const auto& c : cases) {
        // Each case gets a new folder, so the no-file case cannot see a ParGen.xml written by an
        // earlier one.
        testing::TempDir dir;
        if (c.parGen) dir.write("ParGen.xml", c.parGen);
        std::vector<std::string> notices;
        EXPECT_EQ(dmxChannelCount(dir / "ParGen.xml", &notices), c.channels)
            << (c.parGen ? c.parGen : "no file");
        EXPECT_TRUE(notices.empty());
    }
}

// The Par_Gen element is never closed, so the settings cannot be parsed. The result is 512 plus
// exactly one notice naming the file. Called without a notice list, it still returns 512.
TEST(DmxDefaultValuesFile, SettingsThatCannotBeReadGiveAllChannelsAndSayWhy) {
    testing::TempDir dir;
    dir.write("ParGen.xml", "<Par_Gen><DMX_Num_Channels>64</DMX_Num_Channels>");
    std::vector<std::string> notices;
    EXPECT_EQ(dmxChannelCount(dir / "ParGen.xml", &notices), 512);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NE(notices[0].find("ParGen.xml"), std::string::npos);
    EXPECT_EQ(dmxChannelCount(dir / "ParGen.xml"), 512);
}

// A three-channel table with two rows filled must write exactly the golden file, and reading that
// golden back must write it unchanged. "Dimmer & 1" makes escaping part of the match.
TEST(DmxDefaultValuesFile, WrittenAsTheGatewayReadsIt) {
    std::vector<TableGrid> tables = makeTables(dmxDefaultValuesFile(3));
    tables[0].setRowCells(1, {"0", "Dimmer & 1"});
    tables[0].setRowCells(2, {"255", ""});
    const std::string golden =
        testing::readFile(std::filesystem::path(CORVANE_MDK_TEST_DATA) / "DMX_Default_Values.xml");
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(serializeTableFile(dmxDefaultValuesFile(3), tables), golden);
    EXPECT_EQ(ParsedFile(dmxDefaultValuesFile(3), golden).written(), golden);
}

// Ten rows fill channels 1 to 10. Channel 11 keeps its default of "0" with an empty mnemonic, and
// a short file is not a problem.
TEST(DmxDefaultValuesFile, AShortFileFillsTheFirstChannels) {
    const ParsedFile read(dmxDefaultValuesFile(512), file(testing::repeated(row("12", "x"), 10)));
    EXPECT_EQ(read.tables[0].rowCells(10), (TableRow{"12", "x"}));
    EXPECT_EQ(read.tables[0].rowCells(11), (TableRow{"0", ""}));
    EXPECT_EQ(read.firstProblem(), "");
}

// Six valid rows come first, so the value under test is always in row 7 and the message must name
// row 7. Empty, negative and fractional values are refused like 256.
TEST(DmxDefaultValuesFile, EveryValueFrom0To255) {
    const struct {
        const char* value;
        const char* message;
    } cases[] = {
        {"0", ""},
        {"255", ""},
        {"256", "Error row 7!! Default Value must be between 0 and 255"},
        {"", "Error row 7!! Default Value must be between 0 and 255"},
        {"-1", "Error row 7!! Default Value must be between 0 and 255"},
        {"1.5", "Error row 7!! Default Value must be between 0 and 255"},
    };
    for (const auto& c : cases) {
        const ParsedFile read(dmxDefaultValuesFile(512), file(testing::repeated(row("1"), 6) + row(c.value)));
        EXPECT_EQ(read.firstProblem(), c.message) << c.value;
    }
}

} // namespace
} // namespace corvane
