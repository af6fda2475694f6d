// BACnet_Master_Access.xml: the file as written, the values of absent attributes, the layout the BACnet type
// and the DALI-2 rules give the tables, and the bytes a read property needs.
#include "common/file_error.h"
#include "common/table/table_file.h"
#include "editors/bacnet_snmp/bacnet_configuration.h"
#include "editors/bacnet_snmp/bacnet_lists.h"
#include "editors/bacnet_snmp/bacnet_master_access_file.h"
#include "tests/editors/bacnet_snmp/bacnet_rows.h"
#include "tests/support/temp_dir.h"
#include "text/text_catalogue.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

// Directory of the expected files, taken from a preprocessor definition; the golden XML is read
// from it with the `/` operator.
const fs::path kData = CORVANE_BACNET_TEST_DATA;

// Built once, on the first call, and shared by every test in the file; the hint texts compared
// below are the catalogue's default texts.
const TextCatalogue& english() {
    static const TextCatalogue texts = [] {
        TextCatalogue catalogue;
        catalogue.FillDefaultTexts();
        return catalogue;
    }();
    return texts;
}

// The LoadOutcome that parseTableFile returns is dropped here, so rows beyond the table go
// unreported; a malformed file still throws FileError, as the last check of the third test shows.
// An empty layout stands for the default BACnet type with no extra position lists.
std::vector<TableGrid> parsed(const std::string& file, const BacnetAccessLayout& layout = {}) {
    std::vector<TableGrid> tables;
    parseTableFile(bacnetMasterAccessFile(layout), file, "BACnet_Master_Access.xml", tables);
    return tables;
}

// Rows as the window holds them: enabled and disabled, hidden columns set, texts to escape, and a row after a
// gap that is not saved.
std::vector<TableGrid> sampleTables() {
    // makeTables gives one empty grid per table of the spec; the indexes BacnetReadTable and
    // BacnetWriteTable pick the grids out of the vector.
    std::vector<TableGrid> tables = makeTables(bacnetMasterAccessFile({}));
    TableGrid& read = tables[BacnetReadTable];
    // The mnemonic holds a quote, an ampersand and a less-than sign, so the golden file must show
    // them escaped.
    read.setRowCells(1, {"Y", "192.168.0.20", "Analog Input", "1", "Present Value (85)", "4", "Y", "5", "M3",
                         "1,2,3", "1000", "0", "Device 3", "0", "N", "None", "Room \"A\" & <hall>"});
    // A disabled row is still written; its empty StartBit neighbours and the "(Float to Int) * 10"
    // conversion must come through unchanged.
    read.setRowCells(2, {"N", "192.168.0.21", "Binary Value", "12", "Polarity (84)", "1", "N", "", "", "",
                         "500", "2", "Broadcast", "3", "Y", "(Float to Int) * 10", ""});
    // Only four cells are given; the rest keep what makeTables put there, and row 3 stays empty
    // between rows 2 and 4.
    read.setRowCells(4, {"Y", "192.168.0.22", "Accumulator", "1"});
    TableGrid& write = tables[BacnetWriteTable];
    write.setRowCells(1, {"Y",
                          "192.168.0.20",
                          "Analog Value",
                          "Real",
                          "7",
                          "Present Value (85)",
                          "8",
                          "4",
                          "Y",
                          "9",
                          "6",
                          "10.0.0.1:47808",
                          "Y",
                          "N",
                          "5000",
                          "3",
                          "12",
                          "1",
                          "Y",
                          "(Int to Float) / 10",
                          "Set point"});
    return tables;
}

// The sample must serialize to the checked-in file byte for byte.
TEST(BacnetMasterAccessFile, WrittenAsTheGoldenFile) {
    const std::string written = serializeTableFile(bacnetMasterAccessFile({}), sampleTables());
    EXPECT_EQ(written, testing::readFile(kData / "bacnet_master_access.xml"));
    // Read back, it is written the same.
    EXPECT_EQ(serializeTableFile(bacnetMasterAccessFile({}), parsed(written)), written);
}

// The file has one read row that sets only the address and one write row that sets only the object
// type. Each cell of such a row takes its attribute's default: Enable "Y", Swap and
// Enable_Destination "N", ConvertFrom "None", and empty for the rest.
TEST(BacnetMasterAccessFile, AbsentAttributesTakeTheirDefaults) {
    const std::vector<TableGrid> tables = parsed(
        testing::bacnetFile({{{"IP_Address_Slave_ID", "10.0.0.1"}}}, {{{"Object_Type", "Analog Value"}}}));
    const TableGrid& read = tables[BacnetReadTable];
    EXPECT_EQ(read.rowCells(1),
              (TableRow{"Y", "10.0.0.1", "", "", "", "", "N", "", "", "", "", "", "", "", "N", "None", ""}));
    const TableGrid& write = tables[BacnetWriteTable];
    EXPECT_EQ(write.rowCells(1),
              (TableRow{"Y", "",  "Analog Value", "", "", "", "", "", "N", "", "", "", "N", "N", "", "", "",
                        "",  "N", "None",         ""}));
    // A row that is not read keeps its reset: ticked, every other cell empty.
    TableRow reset(kReadColumns - 1, "");
    reset[0] = "Y";
    EXPECT_EQ(read.rowCells(2), reset);
    // Row 512, far from any row in the file, shows the same reset through single-cell reads.
    EXPECT_EQ(read.text(512, RdEnable), "Y");
    EXPECT_EQ(read.text(512, RdSwap), "");
}

TEST(BacnetMasterAccessFile, AFileWithoutSectionsIsEmptyTablesAndRowsBeyondTheTableAreReported) {
    // An empty root element loads as tables with no content, so the extent of the address column
    // is 0.
    EXPECT_EQ(parsed("<BACnet_Master_Access/>")[BacnetReadTable].extent(RdAddress), 0);
    // Three rows more than kBacnetRows: the three extra rows are counted in rowsBeyond and give a
    // single load problem, not one for each row.
    std::vector<testing::Attributes> rows(kBacnetRows + 3, testing::validReadRow());
    const TableFileSpec spec = bacnetMasterAccessFile({});
    std::vector<TableGrid> tables;
    const LoadOutcome outcome = parseTableFile(spec, testing::bacnetFile(rows, {}), "f", tables);
    EXPECT_EQ(outcome.rowsBeyond[BacnetReadTable], 3);
    EXPECT_EQ(loadProblems(spec, outcome, english()).size(), 1u);
    // Unclosed elements make the parse throw instead of loading a partial table.
    EXPECT_THROW(parsed("<BACnet_Master_Access><BACnet_Read>"), FileError);
}

// The address column: "IP Address" for BACnet/IP, "Slave ID" for MS/TP, hidden for other types, where the
// object type ends the content.
TEST(BacnetMasterAccessFile, TheAddressColumnFollowsTheBacnetType) {
    // For each BACnet type, the catalogue indexes of the address headers in both tables, whether
    // the address column is hidden, and the key column. Types 2 and -4 are not IP or MS/TP; for
    // them the address column is hidden and the object type becomes the key.
    const struct {
        int type;
        int readHeader, writeHeader;
        bool hidden;
        int key;
    } cases[] = {{kBacnetIp, 1409, 1421, false, RdAddress},
                 {kBacnetMstp, 1410, 1422, false, RdAddress},
                 {2, 1409, 1421, true, RdObjectType},
                 {-4, 1409, 1421, true, RdObjectType}};
    for (const auto& c : cases) {
        const TableFileSpec spec = bacnetMasterAccessFile({c.type, {}});
        const TableSpec& read = spec.tables[BacnetReadTable];
        const TableSpec& write = spec.tables[BacnetWriteTable];
        EXPECT_EQ(read.columns[RdAddress].headerIndex, c.readHeader) << c.type;
        EXPECT_EQ(write.columns[WrAddress].headerIndex, c.writeHeader) << c.type;
        EXPECT_EQ(read.columns[RdAddress].hidden, c.hidden) << c.type;
        EXPECT_EQ(write.columns[WrAddress].hidden, c.hidden) << c.type;
        EXPECT_EQ(read.keyColumn, c.key) << c.type;
        EXPECT_EQ(write.keyColumn, c.key) << c.type;
        // Apart from the address, the same three columns are hidden whatever the type: start bit,
        // swap and conversion. The scan starts at column 1, so column 0 is left out.
        std::vector<int> hidden;
        for (int col = 1; col < kReadColumns; ++col)
            if (read.columns[static_cast<std::size_t>(col)].hidden && col != RdAddress) hidden.push_back(col);
        EXPECT_EQ(hidden, (std::vector<int>{RdStartBit, RdSwap, RdConvertFrom}));
        hidden.clear();
        for (int col = 1; col < kWriteColumns; ++col)
            if (write.columns[static_cast<std::size_t>(col)].hidden && col != WrAddress)
                hidden.push_back(col);
        EXPECT_EQ(hidden, (std::vector<int>{WrStartBit, WrSwap, WrConvertFrom}));
    }
    // Without an address column, a row without one is content.
    const auto tables = parsed(testing::bacnetFile({{{"Object_Type", "Analog Input"}}, {}}, {}), {2, {}});
    EXPECT_EQ(tables[BacnetReadTable].extent(bacnetKeyColumn(2)), 1);
}

TEST(BacnetMasterAccessFile, TheBacnetTypeOfTheCommunicationSettings) {
    // Cases for bacnetTypeOf, each with the type it returns and the number of notices it gives. A
    // missing file or a missing element gives 0 and one notice asking for the type. The element is
    // still found under another root. "x" gives 0 with no notice, and "0x1" is read as 1. A
    // malformed file gives 0 and two notices: the first names ParGen.xml and the last asks for the
    // type.
    const struct {
        const char* parGen; // nullptr: no file
        int type;
        std::size_t notices;
    } cases[] = {
        {nullptr, 0, 1},
        {"<Par_Gen/>", 0, 1},
        {"<Par_Gen><BACnet_Type>1</BACnet_Type></Par_Gen>", 1, 0},
        {"<Other><BACnet_Type>2</BACnet_Type></Other>", 2, 0},
        {"<Par_Gen><BACnet_Type>x</BACnet_Type></Par_Gen>", 0, 0},
        {"<Par_Gen><BACnet_Type>0x1</BACnet_Type></Par_Gen>", 1, 0},
        {"<Par_Gen><BACnet_Type>1</Par_Gen>", 0, 2},
    };
    for (const auto& c : cases) {
        // A fresh directory for each case, so a ParGen.xml left from an earlier case cannot be
        // read.
        TempDir dir;
        if (c.parGen) dir.write("ParGen.xml", c.parGen);
        std::vector<std::string> notices;
        EXPECT_EQ(bacnetTypeOf(ProjectFileSet::inside(dir.path()), &notices), c.type)
            << (c.parGen ? c.parGen : "none");
        ASSERT_EQ(notices.size(), c.notices) << (c.parGen ? c.parGen : "none");
        if (c.notices > 0) {
            EXPECT_EQ(notices.back(), "Select the BACnet Type in the \"Set Communication\" section");
        }
        if (c.notices > 1) {
            EXPECT_NE(notices.front().find("ParGen.xml"), std::string::npos) << notices.front();
        }
    }
}

TEST(BacnetMasterAccessFile, PositionListsOfTheDaliChannelsAndTheEnabledDali2Rules) {
    // The read list holds 64 devices, 16 groups, one broadcast and 16 scenes: 97 entries, with
    // Group 1 at index 64, Broadcast at 80 and Scene 16 last, at 96.
    const std::vector<std::string> read = readPositions();
    ASSERT_EQ(read.size(), 64u + 16u + 1u + 16u);
    EXPECT_EQ(read.front(), "Device 0");
    EXPECT_EQ(read[64], "Group 1");
    EXPECT_EQ(read[80], "Broadcast");
    EXPECT_EQ(read.back(), "Scene 16");

    TempDir dir;
    dir.write("ParGen.xml", "<Par_Gen><BACnet_Type>0</BACnet_Type></Par_Gen>");
    // Five rules. Rule 100 is enabled, 200 is disabled, 300 has no Enable attribute, 7 has no
    // DeviceSensor, and the last has an empty position.
    dir.write("DALI2_Access.xml", "<DALI2_Access><DALI2_SetAccess_Rules>"
                                  "<row Enable=\"Y\" DeviceSensor=\"Sensor\" Position=\"100\"/>"
                                  "<row Enable=\"N\" DeviceSensor=\"Sensor\" Position=\"200\"/>"
                                  "<row DeviceSensor=\"Sensor\" Position=\"300\"/>"
                                  "<row Enable=\"Y\" Position=\"7\"/>"
                                  "<row Enable=\"Y\" DeviceSensor=\"Sensor\" Position=\"\"/>"
                                  "</DALI2_SetAccess_Rules></DALI2_Access>");
    std::vector<std::string> notices;
    const TableFileSpec spec =
        bacnetMasterAccessDeclaration({ProjectFileSet::inside(dir.path()), {}, &notices});
    EXPECT_TRUE(notices.empty());
    const std::vector<std::string>& write = spec.tables[BacnetWriteTable].columns[WrPosition].values;
    // The write list is the 64 devices followed by the positions of rules 100, 300 and 7, in file
    // order. So a rule without Enable or DeviceSensor is still taken, and only the disabled rule
    // and the one with an empty position are dropped.
    ASSERT_EQ(write.size(), 64u + 3u);
    EXPECT_EQ(write[63], "Device 63");
    EXPECT_EQ(std::vector<std::string>(write.begin() + 64, write.end()),
              (std::vector<std::string>{"100", "300", "7"}));
    // The read list stays the fixed one; the DALI-2 rules do not change it.
    EXPECT_EQ(spec.tables[BacnetReadTable].columns[RdPosition].values, read);

    // A DALI-2 file that cannot be loaded is told; the channels stay.
    dir.write("DALI2_Access.xml", "<DALI2_Access>");
    notices.clear();
    const TableFileSpec without =
        bacnetMasterAccessDeclaration({ProjectFileSet::inside(dir.path()), {}, &notices});
    EXPECT_EQ(without.tables[BacnetWriteTable].columns[WrPosition].values.size(), 64u);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NE(notices[0].find("DALI2_Access.xml"), std::string::npos);
}

// The hint over a read row's Property cell: the bytes the property needs, from the row's own object type.
TEST(BacnetMasterAccessFile, TheBytesAReadPropertyNeeds) {
    // Object and property names match in any case. A hint appears only for the pairs listed with a
    // byte count: Analog Value, a numbered object type, Units, a numbered property or an empty
    // object type give no hint.
    const struct {
        const char* object;
        const char* property;
        const char* hint; // empty: none
    } cases[] = {
        {"Analog Input", "Present Value (85)", "NByte needed by this Property: 4"},
        {"Accumulator", "Present Value (85)", "NByte needed by this Property: 4"},
        {"Positive Integer Value", "Present Value (85)", "NByte needed by this Property: 4"},
        {"binary output", "present value (85)", "NByte needed by this Property: 1"},
        {"Large Analog Value", "Present Value (85)", "NByte needed by this Property: 8"},
        {"Analog Value", "Present Value (85)", ""},
        {"300", "Present Value (85)", ""},
        {"Accumulator", "PreScale (185)", "NByte needed by this Property: 5"},
        {"Binary Value", "Status Flags (111)", "NByte needed by this Property: 1"},
        {"Binary Value", "Object Type (79)", "NByte needed by this Property: 2"},
        {"Binary Input", "Units (117)", ""},
        {"Analog Input", "600", ""},
        {"", "Status Flags (111)", ""},
    };
    // A single row is reused for every case: row 1's object type and property are overwritten
    // before each call to the hint.
    std::vector<TableGrid> tables = makeTables(bacnetMasterAccessFile({}));
    TableGrid& read = tables[BacnetReadTable];
    const CellHint& hint = read.column(RdProperty).cellHint;
    ASSERT_TRUE(hint);
    for (const auto& c : cases) {
        read.setText(1, RdObjectType, c.object);
        read.setText(1, RdProperty, c.property);
        EXPECT_EQ(hint(read, 1, english()), c.hint) << c.object << " / " << c.property;
    }
    // Only the read table's Property column has a hint; the write table's has none.
    EXPECT_FALSE(tables[BacnetWriteTable].column(WrProperty).cellHint);
}

} // namespace
} // namespace corvane
