// The EDE import: the device address the dialog's OK accepts, the rows the chosen objects become (golden file
// of an import), where they go, and what happens when a table runs out of rows.
#include "common/table/cell_length.h"
#include "common/table/table_file.h"
#include "editors/bacnet_snmp/bacnet_configuration.h"
#include "editors/bacnet_snmp/bacnet_master_access_file.h"
#include "editors/bacnet_snmp/ede_import.h"
#include "tests/editors/bacnet_snmp/bacnet_rows.h"
#include "tests/support/temp_dir.h"
#include "text/text_catalogue.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

namespace fs = std::filesystem;

const fs::path kData = CORVANE_BACNET_TEST_DATA;

const TextCatalogue& english() {
    static const TextCatalogue texts = [] {
        TextCatalogue catalogue;
        catalogue.FillDefaultTexts();
        return catalogue;
    }();
    return texts;
}

TEST(EdeImport, TheDeviceAddressTheDialogAccepts) {
    const struct {
        int type;
        const char* address;
        std::optional<int> refused;
    } cases[] = {
        {kBacnetIp, "10.0.0.1", std::nullopt},
        {kBacnetIp, "255.255.255.255", std::nullopt},
        {kBacnetIp, "10.0.0", kEdeIpAddressWrongText},
        {kBacnetIp, "10.0.0.1.5", kEdeIpAddressWrongText},
        {kBacnetIp, "300.1.1.1", kEdeIpAddressWrongText},
        {kBacnetIp, "", kEdeIpAddressWrongText},
        {kBacnetMstp, "0", std::nullopt},
        {kBacnetMstp, "254", std::nullopt},
        {kBacnetMstp, "255", kEdeSlaveIdWrongText},
        {kBacnetMstp, "-1", kEdeSlaveIdWrongText},
        {kBacnetMstp, "10.0.0.1", kEdeSlaveIdWrongText},
        {kBacnetMstp, "", kEdeSlaveIdWrongText},
        {2, "", std::nullopt},
        {2, "anything", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(edeAddressProblem(c.type, c.address), c.refused) << c.type << " " << c.address;
    EXPECT_EQ(english()[kEdeIpAddressWrongText], "Error!! IP Address is not correct");
    EXPECT_EQ(english()[kEdeSlaveIdWrongText], "Error!! Slave ID must be between 0 and 254");
}

// A configuration's file with two read rows, a row after a gap, and one write row; the objects of plant.csv
// as the dialog first ticks them are imported after the rows, over the row after the gap.
TEST(EdeImport, TheObjectsFollowTheRowsOfTheTablesAsTheGoldenFile) {
    const TableFileSpec spec = bacnetMasterAccessFile({});
    std::vector<TableGrid> tables;
    using testing::validReadRow;
    using testing::with;
    parseTableFile(spec,
                   testing::bacnetFile({validReadRow(), with(validReadRow(), {{"Instance", "2"}}),
                                        with(validReadRow(), {{"IP_Address_Slave_ID", ""}}),
                                        with(validReadRow(), {{"Mnemonic", "after the gap"}})},
                                       {testing::validWriteRow()}),
                   "f", tables);
    std::vector<TBACnet_Var> objects = Load_EDE_File(kData / "plant.csv");
    const EdeImportOutcome outcome = importEdeObjects(objects, "192.168.0.30", bacnetKeyColumn(kBacnetIp),
                                                      tables[BacnetReadTable], tables[BacnetWriteTable]);
    EXPECT_EQ(outcome.readRows, 4);
    EXPECT_EQ(outcome.writeRows, 2); // the commandable ones
    EXPECT_EQ(outcome.readLeftOut + outcome.writeLeftOut, 0);
    EXPECT_TRUE(importProblems(outcome, english()).empty());
    EXPECT_EQ(serializeTableFile(spec, tables), testing::readFile(kData / "imported_plant.xml"));
    EXPECT_TRUE(checkTables(spec, tables, english(), CheckEnvironment{}).empty());
}

TEST(EdeImport, OnlyTheChosenObjectsAndThePositionLeftToTheEngineer) {
    std::vector<TableGrid> tables = makeTables(bacnetMasterAccessFile({}));
    std::vector<TBACnet_Var> objects = Load_EDE_File(kData / "plant.csv");
    objects[0].import = false; // Temp South: nowhere
    objects[1].read = false;   // Setpoint: written only
    objects[2].write = false;  // Light: read only
    const EdeImportOutcome outcome = importEdeObjects(objects, "1", bacnetKeyColumn(kBacnetMstp),
                                                      tables[BacnetReadTable], tables[BacnetWriteTable]);
    EXPECT_EQ(outcome.readRows, 2);
    EXPECT_EQ(outcome.writeRows, 1);
    const TableGrid& read = tables[BacnetReadTable];
    EXPECT_EQ(read.text(1, RdMnemonic), "Light - Light relay");
    EXPECT_EQ(read.text(2, RdMnemonic), "Mode - Operating mode");
    EXPECT_EQ(read.text(2, RdObjectType), "Multi-State Value");
    EXPECT_EQ(read.text(1, RdPosition), "");
    EXPECT_EQ(read.text(3, RdAddress), "");
    const TableGrid& write = tables[BacnetWriteTable];
    EXPECT_EQ(write.text(1, WrMnemonic), "Setpoint - Set point");
    EXPECT_EQ(write.text(1, WrPosition), "");
}

// What each object type of an EDE file becomes: its name, its bytes, the data type it is written in.
TEST(EdeImport, EachObjectTypeItsNameBytesAndDataType) {
    const struct {
        int type;
        const char* name;
        const char* bytes;
        const char* dataType;
    } cases[] = {
        {0, "Analog Input", "4", "Real"},
        {1, "Analog Output", "4", "Real"},
        {2, "Analog Value", "4", "Real"},
        {3, "Binary Input", "1", "Enumerated"},
        {4, "Binary Output", "1", "Enumerated"},
        {5, "Binary Value", "1", "Enumerated"},
        {13, "Multi-State Input", "4", "Unsigned Int"},
        {14, "Multi-State Output", "4", "Unsigned Int"},
        {19, "Multi-State Value", "4", "Unsigned Int"},
        {21, "Life Safety Point", "2", "Enumerated"},
        {22, "Life Safety Zone", "2", "Enumerated"},
        {23, "Accumulator", "4", "Unsigned Int"},
        {45, "Integer Value", "4", "Signed Int"},
        {46, "Large Analog Value", "8", "Double"},
        {48, "Positive Integer Value", "4", "Unsigned Int"},
    };
    for (const auto& c : cases) {
        std::vector<TableGrid> tables = makeTables(bacnetMasterAccessFile({}));
        TBACnet_Var object;
        object.object_type = c.type;
        object.object_instance = 9;
        object.import = object.read = object.write = true;
        importEdeObjects({object}, "10.0.0.1", RdAddress, tables[BacnetReadTable], tables[BacnetWriteTable]);
        const TableGrid& read = tables[BacnetReadTable];
        const TableGrid& write = tables[BacnetWriteTable];
        EXPECT_EQ(read.text(1, RdObjectType), c.name) << c.type;
        EXPECT_EQ(read.text(1, RdNumByte), c.bytes) << c.type;
        EXPECT_EQ(write.text(1, WrNumByte), c.bytes) << c.type;
        EXPECT_EQ(write.text(1, WrDataType), c.dataType) << c.type;
        EXPECT_EQ(write.text(1, WrInstance), "9") << c.type;
    }
}

// Objects that find no free row are counted and told; a full table takes none.
TEST(EdeImport, WhatDoesNotFitIsToldAndAFullTableTakesNothing) {
    std::vector<TBACnet_Var> objects = Load_EDE_File(kData / "plant.csv"); // 4 to read, 2 to write
    std::vector<TableGrid> tables = makeTables(bacnetMasterAccessFile({}));
    for (int row = 1; row <= kBacnetRows - 1; ++row)
        tables[BacnetReadTable].setText(row, RdAddress, "10.0.0.9");
    for (int row = 1; row <= kBacnetRows; ++row)
        tables[BacnetWriteTable].setText(row, WrAddress, "10.0.0.9");
    const EdeImportOutcome outcome =
        importEdeObjects(objects, "10.0.0.1", RdAddress, tables[BacnetReadTable], tables[BacnetWriteTable]);
    EXPECT_EQ(outcome.readRows, 1);
    EXPECT_EQ(outcome.readLeftOut, 3);
    EXPECT_EQ(outcome.writeRows, 0);
    EXPECT_EQ(outcome.writeLeftOut, 2);
    EXPECT_EQ(tables[BacnetReadTable].text(kBacnetRows, RdMnemonic), "Temp South - Room temperature");
    EXPECT_EQ(tables[BacnetWriteTable].text(kBacnetRows, WrAddress), "10.0.0.9");
    EXPECT_EQ(importProblems(outcome, english()),
              (std::vector<std::string>{
                  "BACnet Read - 3 objects could not be imported, the table has no more free rows",
                  "BACnet Write - 2 objects could not be imported, the table has no more free rows"}));
}

// Without an address column, the first row without an object type is the first free one.
TEST(EdeImport, WithoutAnAddressColumnTheObjectTypeEndsTheRows) {
    std::vector<TableGrid> tables = makeTables(bacnetMasterAccessFile({2, {}}));
    tables[BacnetReadTable].setText(1, RdObjectType, "Analog Input");
    std::vector<TBACnet_Var> objects = Load_EDE_File(kData / "plant.csv");
    importEdeObjects(objects, "", bacnetKeyColumn(2), tables[BacnetReadTable], tables[BacnetWriteTable]);
    EXPECT_EQ(tables[BacnetReadTable].text(1, RdMnemonic), "");
    EXPECT_EQ(tables[BacnetReadTable].text(2, RdMnemonic), "Temp South - Room temperature");
    EXPECT_EQ(tables[BacnetReadTable].extent(bacnetKeyColumn(2)), 5);
}

// An EDE file's names and descriptions are any length: a text longer than its cell holds is cut, at the
// column's limit, and each cut cell is told by its page, row and column; the import stands.
TEST(EdeImport, TextsLongerThanTheirCellsAreCutAndTold) {
    std::vector<TBACnet_Var> objects = Load_EDE_File(kData / "plant.csv");
    objects[0].object_name = std::string(300, 'n'); // the first object to read
    std::vector<TableGrid> tables = makeTables(bacnetMasterAccessFile({}));
    const EdeImportOutcome outcome =
        importEdeObjects(objects, "10.0.0.1", RdAddress, tables[BacnetReadTable], tables[BacnetWriteTable]);
    const ColumnSpec& mnemonic = tables[BacnetReadTable].column(RdMnemonic);
    const int limit = cellLengthLimit(mnemonic);
    ASSERT_GT(limit, 0);
    EXPECT_EQ(tables[BacnetReadTable].text(1, RdMnemonic), std::string(static_cast<std::size_t>(limit), 'n'));
    EXPECT_EQ(outcome.readRows, 4);
    EXPECT_EQ(outcome.readCut, (std::vector<CellPosition>{{1, RdMnemonic}}));
    EXPECT_TRUE(outcome.writeCut.empty());
    EXPECT_TRUE(importProblems(outcome, english()).empty());
    EXPECT_EQ(importCutMessages(outcome, tables[BacnetReadTable], tables[BacnetWriteTable], english()),
              std::vector<std::string>{"BACnet Read - Texts longer than their cells hold were cut:\nrow 1, " +
                                       english()[mnemonic.headerIndex] + ": cut to " + std::to_string(limit) +
                                       " characters"});
}

} // namespace
} // namespace corvane
