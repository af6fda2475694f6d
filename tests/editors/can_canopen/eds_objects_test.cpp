// The PDOs and server objects the EDS describes, read from the editors' rows, and the rows that stop the
// writer.
#include "canopen_rows.h"
#include "editors/can_canopen/eds_error.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace corvane::testing {
namespace {

using ::testing::HasSubstr;

// Tests the steps that turn editor rows into the objects an EDS describes. LoadPdoLists parses
// COB-ID and Dimension cells, with fallbacks. AddSdoEntry, FindSdoIndex and SortSubIndexes build
// and order the server object list, and LoadServerSdoList feeds read rows and then write rows
// through them, given the PDO tables so it can refuse indexes the PDOs own. Each refused case must
// throw EdsError carrying the source file and fragments naming the offending row. The last test
// checks the limit of 30 PDOs a direction and which 0x14xx indexes count as the EDS's own.
TEST(LoadPdoLists, ReadsCobIdAndDimensionWithTheirFallbacks) {
    PdoRows rows;
    // "0x181" parses as hexadecimal 385, "abc" gives COB-ID 0, and the Dimensions "x" and "" both
    // fall back to 8.
    rows.receive = {receivePdoRow("385", "2"), receivePdoRow("0x181", "0"), receivePdoRow("abc", "x"),
                    receivePdoRow("", "")};
    // TableRow{"7"} holds only the COB-ID cell.
    rows.transmit = {transmitPdoRow("-1", "8"), TableRow{"7"}};
    const PdoTables pdos = LoadPdoLists(rows);
    ASSERT_EQ(pdos.receive.size(), 4u);
    EXPECT_EQ(pdos.receive[0].cobId, 385);
    EXPECT_EQ(pdos.receive[0].dimension, 2);
    EXPECT_EQ(pdos.receive[1].cobId, 385) << "the hexadecimal form of the integer parse";
    EXPECT_EQ(pdos.receive[1].dimension, 0);
    EXPECT_EQ(pdos.receive[2].cobId, 0) << "a COB-ID that is no integer";
    EXPECT_EQ(pdos.receive[2].dimension, 8) << "a Dimension that is no integer";
    EXPECT_EQ(pdos.receive[3].dimension, 8);
    ASSERT_EQ(pdos.transmit.size(), 2u);
    EXPECT_EQ(pdos.transmit[0].cobId, -1);
    EXPECT_EQ(pdos.transmit[1].cobId, 7);
    EXPECT_EQ(pdos.transmit[1].dimension, 8) << "a row without its Dimension cell";
}

TEST(ServerObjectList, IndexesKeepTheirFirstPlaceAndSubentriesAreSorted) {
    ServerObjectList list;
    AddSdoEntry(list, 0x2000, 3, 1, true);
    AddSdoEntry(list, 0x2100, 1, 4, true);
    AddSdoEntry(list, 0x12000, 0x101, 0x102, false); // the low 16 and 8 bits: 0x2000 sub 1, 2 bytes
    // A second entry for 0x2000 sub 1 is appended, not merged, so index 0x2000 ends with three
    // subentries.
    AddSdoEntry(list, 0x2000, 1, 4, true);
    EXPECT_EQ(FindSdoIndex(list, 0x2000), 0);
    EXPECT_EQ(FindSdoIndex(list, 0x2100), 1);
    EXPECT_EQ(FindSdoIndex(list, 0x2200), -1);
    ASSERT_EQ(list.size(), 2u);
    ASSERT_EQ(list[0].subIndexes.size(), 3u);
    // Subentry 1 is the one from 0x12000, which keeps only the low bits and is not read-only.
    EXPECT_EQ(list[0].subIndexes[1].quantity, 2);
    EXPECT_FALSE(list[0].subIndexes[1].readonly);

    // The sort is stable: the two sub 1 entries stay in insertion order, quantity 2 before 4.
    SortSubIndexes(list);
    const auto& subs = list[0].subIndexes;
    EXPECT_EQ(subs[0].sub, 1);
    EXPECT_EQ(subs[0].quantity, 2) << "equal subindexes keep their order";
    EXPECT_EQ(subs[1].sub, 1);
    EXPECT_EQ(subs[1].quantity, 4);
    EXPECT_EQ(subs[2].sub, 3);
}

TEST(LoadServerSdoList, ReadRowsComeBeforeWriteRows) {
    ServerSdoRows rows;
    rows.read = {serverRow("0x2001", "2", "1"), serverRow("8192", "5", "2")};
    rows.write = {serverRow("0x2002", "1", "4"), serverRow("0x2001", "1", "2")};
    // Empty PDO tables reserve no index, so only the server rows are checked.
    const ServerObjectList list = LoadServerSdoList(rows, {});
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].index, 0x2001);
    // 8192 is 0x2000, placed second because read row 2 named it first. Write row 0x2001 sub 1
    // joins the existing 0x2001 instead of making a third index.
    EXPECT_EQ(list[1].index, 0x2000);
    EXPECT_EQ(list[2].index, 0x2002);
    ASSERT_EQ(list[0].subIndexes.size(), 2u);
    // Read rows become read-only subentries and write rows do not.
    EXPECT_TRUE(list[0].subIndexes[0].readonly);
    EXPECT_FALSE(list[0].subIndexes[1].readonly);
}

// mentions are substrings that must each appear somewhere in the message.
struct RefusedCase {
    const char* name;
    PdoRows pdos;
    ServerSdoRows server;
    const char* file;
    std::vector<const char*> mentions;
};

// count copies of one row, COB-ID 385 and Dimension 1, to reach the PDO limit.
std::vector<TableRow> receiveRows(int count) {
    return std::vector<TableRow>(static_cast<std::size_t>(count), receivePdoRow("385", "1"));
}
std::vector<TableRow> transmitRows(int count) {
    return std::vector<TableRow>(static_cast<std::size_t>(count), transmitPdoRow("385", "1"));
}

std::vector<RefusedCase> refusedCases() {
    const std::filesystem::path pdoFile = "cfg/PDO_CANopen.xml";
    const std::filesystem::path serverFile = "cfg/SDO_Server_CANopen.xml";
    // A duplicate names both the later and the earlier row, with the subindex in two hex digits,
    // as "0x01" or "0x0A". In PdoObjectIndex the two receive PDOs own 0x7000 and 0x7001, so the
    // server row there is refused under the server file.
    return {
        {"ThirtyOneReceivePdos",
         {receiveRows(31), {}, pdoFile},
         {},
         "cfg/PDO_CANopen.xml",
         {"Receive PDO row 31", "30"}},
        {"ThirtyOneTransmitPdos",
         {{}, transmitRows(31), pdoFile},
         {},
         "cfg/PDO_CANopen.xml",
         {"Transmit PDO row 31"}},
        {"DimensionNine",
         {{receivePdoRow("1", "8"), receivePdoRow("2", "9")}, {}, pdoFile},
         {},
         "cfg/PDO_CANopen.xml",
         {"Receive PDO row 2", "Dimension 9"}},
        {"NegativeDimension",
         {{}, {transmitPdoRow("1", "-1")}, pdoFile},
         {},
         "cfg/PDO_CANopen.xml",
         {"Transmit PDO row 1", "-1"}},
        {"SameEntryInOneSection",
         {},
         {{serverRow("8192", "1", "1"), serverRow("8193", "1", "1"), serverRow("0x2000", "1", "2")},
          {},
          serverFile},
         "cfg/SDO_Server_CANopen.xml",
         {"SDO in Read row 3", "SDO in Read row 1", "0x2000", "0x01"}},
        {"SameEntryInBothSections",
         {},
         {{serverRow("8192", "10", "1")}, {serverRow("8192", "10", "4")}, serverFile},
         "cfg/SDO_Server_CANopen.xml",
         {"SDO in Write row 1", "SDO in Read row 1", "0x0A"}},
        {"IndexNoNumber",
         {},
         {{serverRow("2000h", "1", "1")}, {}, serverFile},
         "cfg/SDO_Server_CANopen.xml",
         {"SDO in Read row 1", "Index", "2000h"}},
        {"SubIndexMissing",
         {},
         {{}, {TableRow{"8192"}}, serverFile},
         "cfg/SDO_Server_CANopen.xml",
         {"SDO in Write row 1", "SubIndex"}},
        {"NByteNoNumber",
         {},
         {{serverRow("8192", "1", "two")}, {}, serverFile},
         "cfg/SDO_Server_CANopen.xml",
         {"N Byte", "two"}},
        {"FixedObjectIndex",
         {},
         {{serverRow("0x1018", "1", "1")}, {}, serverFile},
         "cfg/SDO_Server_CANopen.xml",
         {"SDO in Read row 1", "0x1018"}},
        {"PdoObjectIndex",
         {receiveRows(2), {}, pdoFile},
         {{}, {serverRow("0x7001", "1", "1")}, serverFile},
         "cfg/SDO_Server_CANopen.xml",
         {"SDO in Write row 1", "0x7001"}},
    };
}

class RefusedRows : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedRows, StopTheWriterNamingTheFileAndTheRow) {
    try {
        // LoadPdoLists runs first and throws itself in the PDO cases, so the caught error may come
        // from either call.
        LoadServerSdoList(GetParam().server, LoadPdoLists(GetParam().pdos));
        FAIL() << "the rows were accepted";
    } catch (const EdsError& error) {
        EXPECT_EQ(error.path(), GetParam().file);
        for (const char* mention : GetParam().mentions)
            EXPECT_THAT(error.what(), HasSubstr(mention));
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, RefusedRows, ::testing::ValuesIn(refusedCases()),
                         [](const auto& instance) { return std::string(instance.param.name); });

TEST(LoadPdoLists, ThirtyPdosOfEightBytesADirectionAreTheMost) {
    // Thirty rows in each direction, with transmit Dimension 0 allowed.
    PdoRows rows{std::vector<TableRow>(30, receivePdoRow("1", "8")),
                 std::vector<TableRow>(30, transmitPdoRow("1", "0")),
                 {}};
    const PdoTables pdos = LoadPdoLists(rows);
    EXPECT_EQ(pdos.receive.size(), 30u);
    EXPECT_EQ(pdos.transmit.size(), 30u);
    // Only the PDOs in use have objects.
    EXPECT_TRUE(isEdsOwnIndex(0x141D, pdos));
    EXPECT_FALSE(isEdsOwnIndex(0x141E, pdos));
    // With two receive PDOs only 0x1400 and 0x1401 are in use.
    EXPECT_FALSE(isEdsOwnIndex(0x1402, LoadPdoLists({receiveRows(2), {}, {}})));
}

} // namespace
} // namespace corvane::testing
