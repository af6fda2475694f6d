// SDO_Client_CANopen.xml and SDO_Server_CANopen.xml: the files as written, the columns
// the EDS writer reads, and the checks of OK on their edge cases.
#include "editors/can_canopen/sdo_files.h"

#include "editors/can_canopen/canopen_columns.h"
#include "table_file_cases.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

namespace corvane::testing {
namespace {

// The golden files for the round-trip test are read from this folder, which is set at build time.
const std::filesystem::path kData = CORVANE_CANOPEN_TEST_DATA;

// Pads or cuts the list to exactly four address cells, so every row builder emits the same number
// of columns. For example, {"10"} becomes {"10","0","0","0"}, and an empty list becomes four "0".
std::vector<std::string> addressesOf(std::vector<std::string> addresses) {
    addresses.resize(4, "0");
    return addresses;
}

// The cells go in the order device, index, subindex, N byte, poll time, four addresses, mnemonic.
// tablesWith puts them from column 1, so this order must match the read table's declared columns.
TableRow clientRead(std::string device, std::string index, std::string sub, std::string nByte,
                    std::string poll, std::vector<std::string> addresses = {}, std::string mnemonic = "") {
    TableRow row = {std::move(device), std::move(index), std::move(sub), std::move(nByte), std::move(poll)};
    for (std::string& address : addressesOf(std::move(addresses)))
        row.push_back(std::move(address));
    row.push_back(std::move(mnemonic));
    return row;
}

// Unlike a read row, On_Change sits between poll time and the addresses. It defaults to "N", so a
// write row with no flag given is still complete.
TableRow clientWrite(std::string device, std::string index, std::string sub, std::string nByte,
                     std::string poll, std::vector<std::string> addresses = {}, std::string onChange = "N",
                     std::string mnemonic = "") {
    TableRow row = {std::move(device), std::move(index), std::move(sub),
                    std::move(nByte),  std::move(poll),  std::move(onChange)};
    for (std::string& address : addressesOf(std::move(addresses)))
        row.push_back(std::move(address));
    row.push_back(std::move(mnemonic));
    return row;
}

// Server rows have no device or poll time. The same layout fills both server tables, read and
// write.
TableRow serverEntry(std::string index, std::string sub, std::string nByte,
                     std::vector<std::string> addresses = {}, std::string mnemonic = "") {
    TableRow row = {std::move(index), std::move(sub), std::move(nByte)};
    for (std::string& address : addressesOf(std::move(addresses)))
        row.push_back(std::move(address));
    row.push_back(std::move(mnemonic));
    return row;
}

// Each file must be written byte for byte as its golden file. The same golden must then come back
// unchanged after being parsed and written again. Indexes mix decimal ("4096") and hex ("0x6000"),
// and the mnemonics hold <, & and quotes, so escaping is part of what must match.
TEST(SdoFiles, WrittenAsTheGoldenFiles) {
    const struct {
        TableFileSpec spec;
        FileRows rows;
        const char* golden;
    } files[] = {
        {sdoClientFile(),
         {{clientRead("5", "0x6000", "1", "1", "100", {"10"}, "Input 1"),
           clientRead("127", "4096", "0", "4", "1", {"0", "1", "2", "3"})},
          {clientWrite("5", "0x6200", "1", "2", "0", {"20", "21"}, "Y", "Output <1>")}},
         "SDO_Client_CANopen.xml"},
        {sdoServerFile(),
         {{serverEntry("8192", "3", "1", {"0"}, "Level"), serverEntry("0x2000", "1", "2", {"1", "2"})},
          {serverEntry("24575", "255", "4", {"4", "5", "6", "7"}, "\"Set\" & go")}},
         "SDO_Server_CANopen.xml"},
    };
    for (const auto& file : files) {
        const std::string golden = readFile(kData / file.golden);
        // Streaming the golden file's name onto the expectation tells which of the two files
        // failed.
        EXPECT_EQ(serializeTableFile(file.spec, tablesWith(file.spec, file.rows)), golden) << file.golden;
        // This is the reading direction: golden text into tables, then written out again.
        EXPECT_EQ(serializeTableFile(file.spec, parsed(file.spec, golden)), golden) << file.golden;
    }
}

// Each column enum value, passed through columnOf, must land on the column with the expected XML
// attribute. Each enum's Count must equal the table's column count, so the enums and the declared
// columns cannot drift apart.
TEST(SdoFiles, ColumnsFollowTheirDeclaredOrder) {
    const std::vector<TableGrid> client = makeTables(sdoClientFile()), server = makeTables(sdoServerFile());
    const TableGrid &read = client[SdoReadTable], &write = client[SdoWriteTable];
    EXPECT_EQ(read.column(columnOf(SdoClientReadColumn::PollTime)).xmlAttribute, "Poll_Time");
    EXPECT_EQ(read.column(columnOf(SdoClientReadColumn::AddressB1)).xmlAttribute, "Address_B1");
    EXPECT_EQ(read.ColCount(), columnOf(SdoClientReadColumn::Count));
    EXPECT_EQ(write.column(columnOf(SdoClientWriteColumn::OnChange)).xmlAttribute, "On_Change");
    // On_Change must be a check column, which is why the write rows use "Y"/"N" for it.
    EXPECT_TRUE(isCheck(write.column(columnOf(SdoClientWriteColumn::OnChange))));
    EXPECT_EQ(write.column(columnOf(SdoClientWriteColumn::Mnemonic)).xmlAttribute, "Mnemonic");
    EXPECT_EQ(write.ColCount(), columnOf(SdoClientWriteColumn::Count));
    for (const TableGrid& table : server) {
        EXPECT_EQ(table.column(columnOf(SdoServerColumn::Index)).xmlAttribute, "Index");
        EXPECT_EQ(table.column(columnOf(SdoServerColumn::NByte)).xmlAttribute, "NByte");
        EXPECT_EQ(table.column(columnOf(SdoServerColumn::Mnemonic)).xmlAttribute, "Mnemonic");
        EXPECT_EQ(table.ColCount(), columnOf(SdoServerColumn::Count));
        // Both server tables have 500 data rows. Only the client read table's count is checked
        // below: 256.
        EXPECT_EQ(table.dataRows(), 500);
    }
    EXPECT_EQ(read.dataRows(), 256);
}

// server selects the spec, and rows holds one list per table, read first and then write. problems
// lists the expected messages in order; an empty list means OK passes.
struct CheckCase {
    const char* name;
    bool server;
    FileRows rows;
    std::vector<std::string> problems;
};

class SdoChecks : public ::testing::TestWithParam<CheckCase> {};

// The whole list is compared, so a check that passes must produce no message at all, not merely a
// different one.
TEST_P(SdoChecks, FirstProblemOfEachRow) {
    const CheckCase& c = GetParam();
    EXPECT_EQ(problemsOf(c.server ? sdoServerFile() : sdoClientFile(), c.rows), c.problems);
}

// The cases sit on range edges. A read poll of 0 is refused (range 1 to 100000000), but a write
// poll of 0 passes (range 0 to 100000000). The client index runs from 0x1000 to 0xFFFF, the server
// index from 0x2000 to 0x5FFF: 8191 (0x1FFF) fails and 8192 (0x2000) passes. N byte sets how many
// address cells are checked: with 2, letters in bytes 3 and 4 pass, but a letter in byte 2 fails.
// Client messages are tagged [SDO Read]/[SDO Write], server ones [SDO in Read]/[SDO in Write].
const CheckCase kCheckCases[] = {
    {"client_read_poll_0",
     false,
     {{clientRead("1", "4096", "0", "1", "0")}, {}},
     {"Error row 1!! [SDO Read] Poll Time must be between 1 and 100000000"}},
    {"client_write_poll_0", false, {{}, {clientWrite("1", "4096", "0", "1", "0")}}, {}},
    {"client_write_poll_beyond",
     false,
     {{}, {clientWrite("1", "4096", "0", "1", "100000001")}},
     {"Error row 1!! [SDO Write] Poll Time must be between 0 and 100000000"}},
    {"device_0",
     false,
     {{clientRead("0", "4096", "0", "1", "1")}, {}},
     {"Error row 1!! [SDO Read] Device ID must be between 1 and 127"}},
    {"device_128",
     false,
     {{}, {clientWrite("128", "4096", "0", "1", "1")}},
     {"Error row 1!! [SDO Write] Device ID must be between 1 and 127"}},
    {"client_index_0x0FFF",
     false,
     {{clientRead("1", "0x0FFF", "0", "1", "1")}, {}},
     {"Error row 1!! [SDO Read] Index must be between 0x1000 and 0xFFFF"}},
    {"client_index_0xFFFF", false, {{clientRead("1", "0xFFFF", "0", "1", "1")}, {}}, {}},
    {"client_subindex_256",
     false,
     {{}, {clientWrite("1", "4096", "256", "1", "1")}},
     {"Error row 1!! [SDO Write] SubIndex must be between 0x00 and 0xFF"}},
    {"nbyte_2_letters_in_3_and_4",
     false,
     {{clientRead("1", "4096", "0", "2", "1", {"0", "1", "x", "y"})}, {}},
     {}},
    {"nbyte_2_letters_in_2",
     false,
     {{clientRead("1", "4096", "0", "2", "1", {"0", "x"})}, {}},
     {"Error row 1!! [SDO Read] Address Byte2 must be between 0 and 1439"}},
    {"nbyte_4_letters_in_3",
     false,
     {{}, {clientWrite("1", "4096", "0", "4", "1", {"0", "1", "x", "y"})}},
     {"Error row 1!! [SDO Write] Address Byte3 must be between 0 and 1439"}},
    {"nbyte_1_checks_byte1",
     true,
     {{serverEntry("8192", "0", "1", {"1440", "x", "x", "x"})}, {}},
     {"Error row 1!! [SDO in Read] Address Byte1 must be between 0 and 1439"}},
    {"nbyte_3_client_read",
     false,
     {{clientRead("1", "4096", "0", "3", "1")}, {}},
     {"Error row 1!! [SDO Read] N Byte must be 1 or 2 or 4"}},
    {"nbyte_3_client_write",
     false,
     {{}, {clientWrite("1", "4096", "0", "3", "1")}},
     {"Error row 1!! [SDO Write] N Byte must be 1 or 2 or 4"}},
    {"nbyte_3_server_read",
     true,
     {{serverEntry("8192", "0", "3")}, {}},
     {"Error row 1!! [SDO in Read] N Byte must be 1 or 2 or 4"}},
    {"nbyte_3_server_write",
     true,
     {{}, {serverEntry("8192", "0", "3")}},
     {"Error row 1!! [SDO in Write] N Byte must be 1 or 2 or 4"}},
    {"server_index_8191",
     true,
     {{serverEntry("8191", "0", "1")}, {}},
     {"Error row 1!! [SDO in Read] Index must be between 0x2000 and 0x5FFF"}},
    {"server_index_8192", true, {{serverEntry("8192", "0", "1")}, {}}, {}},
    {"server_index_0x5FFF", true, {{}, {serverEntry("0x5FFF", "0", "1")}}, {}},
    {"server_index_0x6000",
     true,
     {{}, {serverEntry("0x6000", "0", "1")}},
     {"Error row 1!! [SDO in Write] Index must be between 0x2000 and 0x5FFF"}},
    {"server_subindex_letters",
     true,
     {{}, {serverEntry("8192", "one", "1")}},
     {"Error row 1!! [SDO in Write] SubIndex must be between 0x00 and 0xFF"}},
    {"server_write_address4",
     true,
     {{}, {serverEntry("8192", "1", "4", {"0", "1", "2", "-1"})}},
     {"Error row 1!! [SDO in Write] Address Byte4 must be between 0 and 1439"}},
};

// Each instance is named after its case, so a failure reads as
// Cases/SdoChecks.FirstProblemOfEachRow/device_0. Names must stay unique and use only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, SdoChecks, ::testing::ValuesIn(kCheckCases),
                         [](const auto& instance) { return std::string(instance.param.name); });

} // namespace
} // namespace corvane::testing
