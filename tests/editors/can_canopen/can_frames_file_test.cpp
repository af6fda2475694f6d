// CAN_Rec_Frames.xml and CAN_Send_Frames.xml: the files as written, the defaults of absent attributes, the
// byte lists, and the checks of OK on their edge cases.
#include "editors/can_canopen/can_frames_file.h"

#include "editors/can_canopen/canopen_columns.h"
#include "table_file_cases.h"
#include "tests/support/temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace corvane::testing {
namespace {

// Folder of the golden XML files, given at build time by CORVANE_CANOPEN_TEST_DATA.
const std::filesystem::path kData = CORVANE_CANOPEN_TEST_DATA;
// The two Type strings; the Type list holds exactly these two, in this order.
constexpr const char* k11 = "2.0A (11 bits)";
constexpr const char* k29 = "2.0B (29 bits)";

// Pads to eight cells with "None", e.g. {"0", "131"} becomes those two then six "None"; a longer
// list would be cut to eight.
std::vector<std::string> bytesOf(std::vector<std::string> bytes) {
    bytes.resize(8, "None");
    return bytes;
}

// Receive cells in order: Enable, COBID, Type, Dim, TimeOut, Byte1 to Byte8, Mnemonic, 14 in all.
TableRow receiveFrame(std::string enable, std::string cobId, std::string type, std::string dimension,
                      std::string timeOut = "0", std::vector<std::string> bytes = {},
                      std::string mnemonic = "") {
    TableRow row = {std::move(enable), std::move(cobId), std::move(type), std::move(dimension),
                    std::move(timeOut)};
    for (std::string& byte : bytesOf(std::move(bytes)))
        row.push_back(std::move(byte));
    row.push_back(std::move(mnemonic));
    return row;
}

// Transmit cells: Enable, COBID, Type, Dim, a fixed "Y" and "N" (the values absent attributes also
// read as), OnTimer, Time, eight bytes, Mnemonic, 17 in all.
TableRow transmitFrame(std::string enable, std::string cobId, std::string type, std::string dimension,
                       std::string onTimer = "N", std::string time = "", std::vector<std::string> bytes = {},
                       std::string mnemonic = "") {
    TableRow row = {std::move(enable),  std::move(cobId), std::move(type), std::move(dimension), "Y", "N",
                    std::move(onTimer), std::move(time)};
    for (std::string& byte : bytesOf(std::move(bytes)))
        row.push_back(std::move(byte));
    row.push_back(std::move(mnemonic));
    return row;
}

// The disabled third row keeps nonsense and blank-padded cells, and the second Mnemonic holds the
// characters XML escapes, so the golden file shows cells are written as given.
const FileRows kReceiveRows = {{
    receiveFrame("Y", "385", k11, "2", "1000", {"0", "131"}, "Engine speed"),
    receiveFrame("Y", "0x18FEF100", k29, "8", "0", {"1", "2", "3", "4", "5", "6", "7", "8"},
                 "Wheel <speed> & \"brake\""),
    receiveFrame("N", "  7 ", "", "nonsense", "-5", {"999"}, " untrimmed "),
}};
// The second row has "None" between bytes and an empty Time with its timer off.
const FileRows kTransmitRows = {{
    transmitFrame("Y", "386", k11, "1", "Y", "250", {"511"}, "Lamp state"),
    transmitFrame("N", "0x1FFFFFFF", k29, "4", "N", "", {"0", "None", "2", "3"}, ""),
}};

TEST(CanFramesFile, WrittenAsTheGoldenFiles) {
    const struct {
        TableFileSpec spec;
        const FileRows& rows;
        const char* golden;
    } files[] = {{canReceiveFramesFile(), kReceiveRows, "CAN_Rec_Frames.xml"},
                 {canTransmitFramesFile(), kTransmitRows, "CAN_Send_Frames.xml"}};
    for (const auto& file : files) {
        const std::string golden = readFile(kData / file.golden);
        // The rows must serialize to the golden text byte for byte.
        EXPECT_EQ(serializeTableFile(file.spec, tablesWith(file.spec, file.rows)), golden) << file.golden;
        // Read back and written again, nothing changes.
        EXPECT_EQ(serializeTableFile(file.spec, parsed(file.spec, golden)), golden) << file.golden;
    }
}

TEST(CanFramesFile, RowsAfterTheFirstEmptyCobIdAreNeitherWrittenNorChecked) {
    const TableFileSpec spec = canReceiveFramesFile();
    // The blank " " COB-ID counts as empty; the row after it would break two checks (99999 on 11
    // bits, Dimension 0) and leave a trace in the text.
    const FileRows rows = {{receiveFrame("Y", "1", k11, "1"), receiveFrame("Y", " ", k11, "1"),
                            receiveFrame("Y", "99999", k11, "0")}};
    // No problem shows the third row goes unchecked, and the absent "99999" shows it goes
    // unwritten.
    EXPECT_THAT(problemsOf(spec, rows), ::testing::IsEmpty());
    const std::string written = serializeTableFile(spec, tablesWith(spec, rows));
    EXPECT_THAT(written, ::testing::HasSubstr("COBID=\"1\""));
    EXPECT_THAT(written, ::testing::Not(::testing::HasSubstr("99999")));
}

TEST(CanFramesFile, AbsentAttributesTakeEachEditorsDefaults) {
    const struct {
        TableFileSpec spec;
        const char* row;
        std::vector<std::string> cells; // Enable … Time (transmit) or Enable … TimeOut (receive)
    } cases[] = {
        {canReceiveFramesFile(), "<row COBID=\"1\"/>", {"Y", "1", "", "", "0"}},
        {canTransmitFramesFile(), "<row COBID=\"1\"/>", {"Y", "1", k11, "", "Y", "N", "N", ""}},
        {canTransmitFramesFile(),
         "<row COBID=\"1\" OnTimer=\"Y\"/>",
         {"Y", "1", k11, "", "Y", "N", "Y", "0"}},
        {canTransmitFramesFile(), "<row COBID=\"1\" OnTimer=\"y\"/>", {"Y", "1", k11, "", "Y", "N", "y", ""}},
        {canTransmitFramesFile(),
         "<row COBID=\"1\" OnTimer=\"Y\" Time=\"abc\"/>",
         {"Y", "1", k11, "", "Y", "N", "Y", "abc"}},
        {canReceiveFramesFile(),
         "<row Enable=\"N\" COBID=\"2\" CAN_Type=\"x\" Dim=\"3\" TimeOut=\"\"/>",
         {"N", "2", "x", "3", ""}},
    };
    for (const auto& c : cases) {
        const std::string root = c.spec.root;
        const auto tables = parsed(c.spec, "<" + root + ">" + c.row + "</" + root + ">");
        // Rows count from 1; the first cells run up to Time or TimeOut and are compared as a
        // prefix.
        TableRow cells = tables[0].rowCells(1);
        EXPECT_EQ(TableRow(cells.begin(), cells.begin() + std::ptrdiff_t(c.cells.size())), c.cells) << c.row;
        EXPECT_EQ(cells.back(), "") << "Mnemonic of " << c.row;
        // An absent byte reads as empty, not as the "None" that bytesOf writes.
        EXPECT_EQ(cells[cells.size() - 2], "") << "Byte8 of " << c.row;
        // Row 2 is not in the file, yet this cell still reads "Y".
        EXPECT_EQ(tables[0].text(2, 1), "Y") << "a row the file does not hold starts enabled";
    }
}

TEST(CanFramesFile, ByteListsAreNoneAndThePositionsOfTheDataArray) {
    const struct {
        TableFileSpec spec;
        int byte1;
        std::size_t choices;
        const char* last;
    } files[] = {{canReceiveFramesFile(), columnOf(CanReceiveColumn::Byte1), 133, "131"},
                 {canTransmitFramesFile(), columnOf(CanTransmitColumn::Byte1), 513, "511"}};
    for (const auto& file : files) {
        const TableGrid grid = makeTables(file.spec)[0];
        EXPECT_EQ(grid.dataRows(), 512);
        for (int col = file.byte1; col < file.byte1 + 8; ++col) {
            const auto choices = grid.listFor(7, col);
            ASSERT_EQ(choices.size(), file.choices);
            EXPECT_EQ(choices.front(), "None");
            EXPECT_EQ(choices[1], "0");
            EXPECT_EQ(choices.back(), file.last);
        }
        // The receive Type column index is used for both files, as both row helpers put Type
        // third.
        EXPECT_EQ(grid.listFor(1, columnOf(CanReceiveColumn::Type)), (std::vector<std::string>{k11, k29}));
    }
}

struct CheckCase {
    const char* name;
    bool transmit;
    std::vector<TableRow> rows;
    // Expected messages in row order, one for each row that has a problem.
    std::vector<std::string> problems;
};

class CanFrameChecks : public ::testing::TestWithParam<CheckCase> {};

TEST_P(CanFrameChecks, FirstProblemOfEachRow) {
    const CheckCase& c = GetParam();
    // The rows make one table, hence the braces.
    EXPECT_EQ(problemsOf(c.transmit ? canTransmitFramesFile() : canReceiveFramesFile(), {c.rows}),
              c.problems);
}

const CheckCase kCheckCases[] = {
    {"cobid_2048_on_11_bits",
     false,
     {receiveFrame("Y", "2048", k11, "1")},
     {"Error row 1!! CobID must be between 0 and 2047"}},
    {"cobid_2048_on_29_bits", false, {receiveFrame("Y", "2048", k29, "1")}, {}},
    {"cobid_beyond_29_bits",
     true,
     {transmitFrame("Y", "0x20000000", k29, "1")},
     {"Error row 1!! CobID must be between 0x00000000 and 0x1FFFFFFF"}},
    {"cobid_top_of_29_bits", true, {transmitFrame("Y", "536870911", k29, "1")}, {}},
    {"no_type_checks_29_bits", false, {receiveFrame("Y", "4000", "", "1")}, {}},
    {"type_in_other_case_checks_29_bits", false, {receiveFrame("Y", "4000", "2.0a (11 bits)", "1")}, {}},
    {"type_with_blanks_checks_11_bits",
     false,
     {receiveFrame("Y", "4000", " 2.0A (11 bits) ", "1")},
     {"Error row 1!! CobID must be between 0 and 2047"}},
    {"cobid_no_number",
     false,
     {receiveFrame("Y", "x", k11, "1")},
     {"Error row 1!! CobID must be between 0 and 2047"}},
    {"disabled_row_with_nonsense", false, {receiveFrame("N", "abc", "zz", "99", "-1", {"x", "y"})}, {}},
    {"enable_untrimmed_lower_case_is_checked",
     false,
     {receiveFrame(" y ", "5000", k11, "1")},
     {"Error row 1!! CobID must be between 0 and 2047"}},
    {"dimension_0",
     false,
     {receiveFrame("Y", "1", k11, "0")},
     {"Error row 1!! Dimension must be between 1 and 8"}},
    {"dimension_9",
     true,
     {transmitFrame("Y", "1", k11, "9")},
     {"Error row 1!! Dimension must be between 1 and 8"}},
    {"timeout_beyond",
     false,
     {receiveFrame("Y", "1", k11, "1", "100000001")},
     {"Error row 1!! TimeOut must be between 0 and 100000000 milliseconds"}},
    {"timeout_top", false, {receiveFrame("Y", "1", k11, "1", "100000000")}, {}},
    {"timeout_empty",
     false,
     {receiveFrame("Y", "1", k11, "1", "")},
     {"Error row 1!! TimeOut must be between 0 and 100000000 milliseconds"}},
    {"byte_beyond_the_dimension_unchecked",
     false,
     {receiveFrame("Y", "1", k11, "2", "0", {"5", "None", "999"})},
     {}},
    {"byte_blank_is_none", false, {receiveFrame("Y", "1", k11, "2", "0", {" ", ""})}, {}},
    {"byte2_of_row_4",
     false,
     {receiveFrame("Y", "1", k11, "1"), receiveFrame("Y", "2", k11, "1"), receiveFrame("N", "3", k11, "1"),
      receiveFrame("Y", "4", k11, "2", "0", {"0", "132"})},
     {"Error row 4!! Byte2 must be between 0 and 131 or None"}},
    {"byte1_no_number",
     false,
     {receiveFrame("Y", "1", k11, "1", "0", {"abc"})},
     {"Error row 1!! Byte1 must be between 0 and 131 or None"}},
    {"byte8_of_transmit",
     true,
     {transmitFrame("Y", "1", k11, "8", "N", "", {"0", "1", "2", "3", "4", "5", "6", "512"})},
     {"Error row 1!! Byte8 must be between 0 and 511 or None"}},
    {"byte_top_of_transmit", true, {transmitFrame("Y", "1", k11, "1", "N", "", {"511"})}, {}},
    {"time_without_timer_unchecked", true, {transmitFrame("Y", "1", k11, "1", "N", "abc")}, {}},
    {"time_with_timer",
     true,
     {transmitFrame("Y", "1", k11, "1", "Y", "abc")},
     {"Error row 1!! Time must be between 0 and 100000000 milliseconds"}},
    {"time_with_timer_lower_case",
     true,
     {transmitFrame("Y", "1", k11, "1", " y", "100000001")},
     {"Error row 1!! Time must be between 0 and 100000000 milliseconds"}},
    {"every_rows_first_problem",
     true,
     {transmitFrame("Y", "3000", k11, "0"), transmitFrame("Y", "1", k11, "1"),
      transmitFrame("Y", "1", k11, "0", "Y", "x")},
     {"Error row 1!! CobID must be between 0 and 2047", "Error row 3!! Dimension must be between 1 and 8"}},
};

// Each case's name becomes the test name, so names must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, CanFrameChecks, ::testing::ValuesIn(kCheckCases),
                         [](const auto& instance) { return std::string(instance.param.name); });

} // namespace
} // namespace corvane::testing
