// PDO_CANopen.xml: the file as written, rows without defaults (a missing attribute or section makes the file
// one that cannot be loaded), and the checks of OK on their edge cases.
#include "editors/can_canopen/pdo_file.h"

#include "common/file_error.h"
#include "editors/can_canopen/canopen_columns.h"
#include "table_file_cases.h"
#include "tests/support/temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace corvane::testing {
namespace {

// Tests the PDO table file. pdoRow builds rows in column order: COB-ID, Dimension, eight
// addresses, time, then On_Change for transmit rows and the mnemonic. serializeTableFile must
// reproduce the golden PDO_CANopen.xml from rows and from the parsed golden file. loadTableFile
// must refuse a file missing an attribute or section with a FileError naming the row and line.
// PdoChecks runs problemsOf and expects one first problem per faulty row, receive rows before
// transmit rows, with each bound tested at and just past it.
const std::filesystem::path kData = CORVANE_CANOPEN_TEST_DATA;

TableRow pdoRow(std::string cobId, std::string dimension, std::vector<std::string> addresses,
                std::string time, std::string mnemonic = "") {
    // Fewer than eight addresses are padded with "0" and more are cut to eight.
    addresses.resize(8, "0");
    TableRow row = {std::move(cobId), std::move(dimension)};
    row.insert(row.end(), addresses.begin(), addresses.end());
    row.push_back(std::move(time));
    // For a receive row the last cell is the mnemonic.
    row.push_back(std::move(mnemonic));
    return row;
}

TableRow receivePdo(std::string cobId, std::string dimension, std::vector<std::string> addresses = {},
                    std::string timeOut = "0", std::string mnemonic = "") {
    return pdoRow(std::move(cobId), std::move(dimension), std::move(addresses), std::move(timeOut),
                  std::move(mnemonic));
}

TableRow transmitPdo(std::string cobId, std::string dimension, std::vector<std::string> addresses = {},
                     std::string sendTime = "0", std::string onChange = "N", std::string mnemonic = "") {
    // The mnemonic slot of pdoRow is overwritten with On_Change and the mnemonic appended, so a
    // transmit row has one more cell than a receive row.
    TableRow row = pdoRow(std::move(cobId), std::move(dimension), std::move(addresses), std::move(sendTime));
    row.back() = std::move(onChange);
    row.push_back(std::move(mnemonic));
    return row;
}

TEST(PdoFile, WrittenAsTheGoldenFile) {
    const TableFileSpec spec = pdoFile();
    // The mnemonics hold &, < and > and spaces, so escaping and kept spaces are checked. "abc" and
    // the empty cells are written as typed, since writing does not check values.
    const FileRows rows = {
        {receivePdo("385", "2", {"0", "1439"}, "1000", "Speed & <rpm>"),
         receivePdo("0x201", "8", {}, "0", " x ")},
        {transmitPdo("386", "1", {"17"}, "250", "Y", "Lamp"), transmitPdo("387", "abc", {}, "", "", "")},
    };
    const std::string golden = readFile(kData / "PDO_CANopen.xml");
    EXPECT_EQ(serializeTableFile(spec, tablesWith(spec, rows)), golden);
    // Parsing the golden file and writing it again yields the same bytes.
    EXPECT_EQ(serializeTableFile(spec, parsed(spec, golden)), golden);
    // Without rows, both sections are still written: a file the editor loads again.
    EXPECT_EQ(serializeTableFile(spec, makeTables(spec)),
              "<PDO_CANopen><Receive_PDO/><Transmit_PDO/></PDO_CANopen><!--SW_VERSION = 1.000-->");
}

TEST(PdoFile, ColumnsAreTheRowsTheEdsWriterReads) {
    const TableFileSpec spec = pdoFile();
    const TableGrid receive = makeTables(spec)[ReceivePdoTable],
                    transmit = makeTables(spec)[TransmitPdoTable];
    // The column names must match what the EDS writer reads.
    EXPECT_EQ(receive.column(columnOf(PdoReceiveColumn::Dimension)).xmlAttribute, "Dimension");
    EXPECT_EQ(receive.column(columnOf(PdoReceiveColumn::TimeOut)).xmlAttribute, "TimeOut");
    EXPECT_EQ(receive.ColCount(), columnOf(PdoReceiveColumn::Count));
    EXPECT_EQ(transmit.column(columnOf(PdoTransmitColumn::OnChange)).xmlAttribute, "On_Change");
    EXPECT_EQ(transmit.ColCount(), columnOf(PdoTransmitColumn::Count));
    // The receive grid offers 30 data rows, the PDO limit of the EDS writer.
    EXPECT_EQ(receive.dataRows(), 30);
}

// A file the editor cannot load: named with the reason, the row and its line; an OK could otherwise
// overwrite it with part of it.
TEST(PdoFile, RowsWithoutAnAttributeOrAMissingSectionCannotBeLoaded) {
    const std::string full =
        "<row COB-ID=\"1\" Dimension=\"1\" Address_B1=\"0\" Address_B2=\"0\" Address_B3=\"0\" "
        "Address_B4=\"0\" Address_B5=\"0\" Address_B6=\"0\" Address_B7=\"0\" Address_B8=\"0\" ";
    const struct {
        const char* name;
        std::string content;
        const char* reason;
    } cases[] = {
        {"no TimeOut",
         "<PDO_CANopen><Receive_PDO>" + full + "TimeOut=\"0\" Mnemonic=\"\"/>\n" + full +
             "Mnemonic=\"\"/></Receive_PDO><Transmit_PDO/></PDO_CANopen>",
         "row 2 of \"Receive_PDO\" has no \"TimeOut\" attribute (line 2)"},
        {"no On_Change",
         "<PDO_CANopen><Receive_PDO/><Transmit_PDO>" + full +
             "Send_Time=\"0\" Mnemonic=\"\"/></Transmit_PDO></PDO_CANopen>",
         "row 1 of \"Transmit_PDO\" has no \"On_Change\" attribute (line 1)"},
        {"no Transmit_PDO", "<PDO_CANopen><Receive_PDO/></PDO_CANopen>", "has no \"Transmit_PDO\" element"},
        {"no Receive_PDO", "<PDO_CANopen><Transmit_PDO/></PDO_CANopen>", "has no \"Receive_PDO\" element"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        const auto path = dir.write("PDO_CANopen.xml", c.content);
        std::vector<TableGrid> tables;
        try {
            loadTableFile(pdoFile(), path, tables);
            ADD_FAILURE() << c.name << " loaded";
        } catch (const FileError& error) {
            EXPECT_EQ(error.path(), path) << c.name;
            EXPECT_EQ(error.reason(), c.reason) << c.name;
        }
    }
}

// problems lists the expected messages in order, and an empty list means the rows pass.
struct CheckCase {
    const char* name;
    FileRows rows;
    std::vector<std::string> problems;
};

class PdoChecks : public ::testing::TestWithParam<CheckCase> {};

TEST_P(PdoChecks, FirstProblemOfEachRow) {
    EXPECT_EQ(problemsOf(pdoFile(), GetParam().rows), GetParam().problems);
}

// Each bound is tested at the limit and one past it: COB-ID 2047 and 2048, TimeOut 65535 and
// 65536, Send Time 100000000 and 100000001. Addresses past the Dimension are not checked, while a
// blank address within it counts as out of range.
const CheckCase kCheckCases[] = {
    {"receive_cobid_2048",
     {{receivePdo("2048", "1")}, {}},
     {"Error row 1!! [Receive PDO] COB-ID must be between 0x000 and 0x7FF"}},
    {"receive_cobid_2047", {{receivePdo("2047", "1")}, {}}, {}},
    {"transmit_cobid_negative",
     {{}, {transmitPdo("-1", "1")}},
     {"Error row 1!! [Transmit PDO] COB-ID must be between 0x000 and 0x7FF"}},
    {"dimension_0",
     {{receivePdo("1", "0")}, {}},
     {"Error row 1!! [Receive PDO] Dimension must be between 1 and 8"}},
    {"transmit_dimension_letters",
     {{}, {transmitPdo("1", "two")}},
     {"Error row 1!! [Transmit PDO] Dimension must be between 1 and 8"}},
    {"letters_beyond_the_dimension", {{receivePdo("1", "2", {"0", "1", "abc", "x"})}, {}}, {}},
    {"letters_within_the_dimension",
     {{receivePdo("1", "2", {"0", "abc"})}, {}},
     {"Error row 1!! [Receive PDO] Address Byte2 must be between 0 and 1439"}},
    {"address_1440",
     {{}, {transmitPdo("1", "8", {"0", "0", "0", "0", "0", "0", "0", "1440"})}},
     {"Error row 1!! [Transmit PDO] Address Byte8 must be between 0 and 1439"}},
    {"address_blank",
     {{receivePdo("1", "1", {""})}, {}},
     {"Error row 1!! [Receive PDO] Address Byte1 must be between 0 and 1439"}},
    {"receive_timeout_65536",
     {{receivePdo("1", "1", {}, "65536")}, {}},
     {"Error row 1!! [Receive PDO] TimeOut must be between 0 and 65535"}},
    {"receive_timeout_65535", {{receivePdo("1", "1", {}, "65535")}, {}}, {}},
    {"send_time_100000001",
     {{}, {transmitPdo("1", "1", {}, "100000001")}},
     {"Error row 1!! [Transmit PDO] Send Time must be between 0 and 100000000"}},
    {"send_time_100000000", {{}, {transmitPdo("1", "1", {}, "100000000")}}, {}},
    {"receive_before_transmit",
     {{receivePdo("1", "1"), receivePdo("1", "9")}, {transmitPdo("9999", "1")}},
     {"Error row 2!! [Receive PDO] Dimension must be between 1 and 8",
      "Error row 1!! [Transmit PDO] COB-ID must be between 0x000 and 0x7FF"}},
};

// Case names become test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, PdoChecks, ::testing::ValuesIn(kCheckCases),
                         [](const auto& instance) { return std::string(instance.param.name); });

} // namespace
} // namespace corvane::testing
