// KNX_SetAccess.xml: the file as written, as read, and the checks OK runs on its telegrams.
#include "editors/modbus_dmx_knx/knx_access_file.h"

#include "editors/modbus_dmx_knx/knx_rules.h"
#include "tests/editors/modbus_dmx_knx/table_file_cases.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

using testing::Attributes;
using testing::ParsedFile;
using testing::rowElement;

// A valid telegram row in file attribute order, which the check cases alter a few attributes at a
// time. Enable is "Y", so the row is checked. Length 2 fits the 14-byte limit for rows that are
// neither extended nor in bit mode. An empty Poll_Time is accepted because On_Timer is "N".
const Attributes kTelegram = {{"Enable", "Y"},
                              {"Source_Address", "1.1.20"},
                              {"Destination_Address", "1/2/3"},
                              {"APCI", "Write"},
                              {"Priority", "Normal"},
                              {"Format", "None"},
                              {"Extended", "N"},
                              {"ReTest", "N"},
                              {"On_Command", "N"},
                              {"On_Change", "Y"},
                              {"On_Timer", "N"},
                              {"Poll_Time", ""},
                              {"Position", "0"},
                              {"Bit_Mode", "No"},
                              {"Length", "2"},
                              {"Mnemonic", "m"}};

// The file has one table, KNX_in_Write, under the BACnet_to_KNX root.
std::string file(const std::string& rows) {
    return "<BACnet_to_KNX><KNX_in_Write>" + rows + "</KNX_in_Write></BACnet_to_KNX>";
}

// Parses the text with the KNX access spec, giving the tables, the read outcome and the written
// text.
ParsedFile parsed(const std::string& content) {
    return ParsedFile(knxAccessFile(), content);
}

// Row 2 shows the other accepted forms: an individual address as destination, a named format, a
// numeric bit mode and a poll time. The mnemonic "Temperature <hall>" puts escaping into the
// match. Row 3 is left empty on purpose.
TEST(KnxAccessFile, WrittenAsTheGatewayReadsIt) {
    std::vector<TableGrid> tables = makeTables(knxAccessFile());
    tables[0].setRowCells(1, {"Y", "1.1.20", "1/2/3", "Write", "Normal", "None", "N", "N", "N", "Y", "N", "",
                              "0", "No", "2", "Temperature <hall>"});
    tables[0].setRowCells(2, {"N", "1.1.21", "1.1.30", "Read", "Low", "Float16 to Int * 10", "Y", "Y", "Y",
                              "N", "Y", "1000", "10", "3", "12", "Bits"});
    tables[0].setRowCells(4, {"Y", "1.1.23"}); // below the first row without a source: not written
    const std::string golden =
        testing::readFile(std::filesystem::path(CORVANE_MDK_TEST_DATA) / "KNX_SetAccess.xml");
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(serializeTableFile(knxAccessFile(), tables), golden);
    EXPECT_EQ(parsed(golden).written(), golden);
}

TEST(KnxAccessFile, TheTableAndItsRows) {
    // A file with only the root still yields the full table of 1024 rows. Each row starts with
    // Enable "Y" and all other cells empty, and writing it gives an empty KNX_in_Write followed by
    // the version comment.
    const ParsedFile none = parsed("<BACnet_to_KNX/>");
    EXPECT_EQ(none.tables[0].dataRows(), 1024);
    EXPECT_EQ(none.tables[0].rowCells(1024),
              (TableRow{"Y", "", "", "", "", "", "", "", "", "", "", "", "", "", "", ""}));
    EXPECT_EQ(none.written(), "<BACnet_to_KNX><KNX_in_Write/></BACnet_to_KNX><!--SW_VERSION = 1.707-->");
    // 1030 rows are read, so 1024 fill the table and the remaining 6 are counted as beyond it.
    const ParsedFile full = parsed(file(testing::repeated(rowElement(kTelegram), 1030)));
    EXPECT_EQ(full.outcome.rowsRead[0], 1024);
    EXPECT_EQ(full.outcome.rowsBeyond[0], 6);
}

// The first argument selects bit mode and the second extended frames. Bit limits are byte limits
// times 8: 14 × 8 = 112 and 255 × 8 = 2040. knxBytes counts the bytes a run covers from its start
// bit. For 112 bits from bit 3, (3 + 112) = 115 bits round up to 15 bytes. From bit 7, 1 bit stays
// in one byte and 2 bits reach a second.
TEST(KnxAccessFile, LengthLimitsAndBytes) {
    EXPECT_EQ(knxLengthLimit(false, false), 14);
    EXPECT_EQ(knxLengthLimit(false, true), 255);
    EXPECT_EQ(knxLengthLimit(true, false), 112);
    EXPECT_EQ(knxLengthLimit(true, true), 2040);
    EXPECT_EQ(knxBytes(false, 14, 0), 14);
    EXPECT_EQ(knxBytes(true, 112, 3), 15);
    EXPECT_EQ(knxBytes(true, 1, 7), 1);
    EXPECT_EQ(knxBytes(true, 2, 7), 2);
}

// changes overrides only the named attributes of kTelegram, and everything else stays valid.
struct CheckCase {
    const char* name;
    Attributes changes;
    const char* message;
};

// Each case is row 2, after a valid row 1.
const CheckCase kCases[] = {
    {"valid", {}, ""},
    {"source 0.0.0: zero is allowed", {{"Source_Address", "0.0.0"}}, ""},
    {"source trimmed", {{"Source_Address", " 15.15.255 "}}, ""},
    {"source 16.1.1",
     {{"Source_Address", "16.1.1"}},
     "Error row 2!! [KNX in Write] Source Address must be a valid KNX Address (Ex. 1.1.20)"},
    {"source in slash form",
     {{"Source_Address", "1/1"}},
     "Error row 2!! [KNX in Write] Source Address must be a valid KNX Address (Ex. 1.1.20)"},
    {"destination 1/2/3 is a group", {{"Destination_Address", "1/2/3"}}, ""},
    {"destination 1.1.20 is an individual address", {{"Destination_Address", "1.1.20"}}, ""},
    {"destination 0.0.0", {{"Destination_Address", "0.0.0"}}, ""},
    {"destination plain number", {{"Destination_Address", "4660"}}, ""},
    {"group 0/0/0",
     {{"Destination_Address", "0/0/0"}},
     "Error row 2!! [KNX in Write] Destination Address must be a valid KNX Address (Ex. 230.240)"},
    {"group 32/0/1",
     {{"Destination_Address", "32/0/1"}},
     "Error row 2!! [KNX in Write] Destination Address must be a valid KNX Address (Ex. 230.240)"},
    {"individual 16.1.1",
     {{"Destination_Address", "16.1.1"}},
     "Error row 2!! [KNX in Write] Destination Address must be a valid KNX Address (Ex. 1.1.20)"},
    {"area.line names no device",
     {{"Destination_Address", "1.2"}},
     "Error row 2!! [KNX in Write] Destination Address must be a valid KNX Address (Ex. 1.1.20)"},
    {"apci write in lower case", {{"APCI", "write"}}, ""},
    {"apci READ", {{"APCI", "READ"}}, ""},
    {"apci 1023", {{"APCI", "1023"}}, ""},
    {"apci 1024",
     {{"APCI", "1024"}},
     "Error row 2!! [KNX in Write] APCI must be between 0 and 1023 or use the value Read or Write"},
    {"apci with a blank",
     {{"APCI", " Read"}},
     "Error row 2!! [KNX in Write] APCI must be between 0 and 1023 or use the value Read or Write"},
    {"format empty", {{"Format", " "}}, "Error row 2!! [KNX in Write] Format is not correct"},
    {"on a timer without poll time",
     {{"On_Timer", "y"}, {"Poll_Time", "0"}},
     "Error row 2!! [KNX in Write] Poll Time must be between 1 and 100000000"},
    {"on a timer", {{"On_Timer", "Y"}, {"Poll_Time", "100000000"}}, ""},
    {"no timer, no poll time", {{"On_Timer", "N"}, {"Poll_Time", "x"}}, ""},
    {"position 1500",
     {{"Position", "1500"}},
     "Error row 2!! [KNX in Write] Position must be between 0 and 1499"},
    {"bit mode no in lower case", {{"Bit_Mode", "no"}}, ""},
    {"bit mode 8",
     {{"Bit_Mode", "8"}},
     "Error row 2!! [KNX in Write] Bit Mode must be \"No\" or between 0 and 7"},
    {"bit mode empty",
     {{"Bit_Mode", ""}},
     "Error row 2!! [KNX in Write] Bit Mode must be \"No\" or between 0 and 7"},
    {"14 bytes", {{"Length", "14"}}, ""},
    {"15 bytes", {{"Length", "15"}}, "Error row 2!! [KNX in Write] Length must be between 1 and 14"},
    {"no length", {{"Length", "0"}}, "Error row 2!! [KNX in Write] Length must be between 1 and 14"},
    {"255 bytes extended", {{"Extended", "y"}, {"Length", "255"}}, ""},
    {"256 bytes extended",
     {{"Extended", "Y"}, {"Length", "256"}},
     "Error row 2!! [KNX in Write] Length must be between 1 and 255"},
    {"112 bits", {{"Bit_Mode", "3"}, {"Length", "112"}}, ""},
    {"113 bits",
     {{"Bit_Mode", "3"}, {"Length", "113"}},
     "Error row 2!! [KNX in Write] Length must be between 1 and 112"},
    {"2041 bits extended",
     {{"Extended", "Y"}, {"Bit_Mode", "0"}, {"Length", "2041"}},
     "Error row 2!! [KNX in Write] Length must be between 1 and 2040"},
    {"14 bytes ending at the last byte", {{"Position", "1486"}, {"Length", "14"}}, ""},
    {"14 bytes one beyond",
     {{"Position", "1487"}, {"Length", "14"}},
     "Error row 2!! [KNX in Write] Position plus Length must be minor or equal to 1500"},
    {"112 bits from bit 3 take 15 bytes", {{"Position", "1485"}, {"Bit_Mode", "3"}, {"Length", "112"}}, ""},
    {"15 bytes one beyond",
     {{"Position", "1486"}, {"Bit_Mode", "3"}, {"Length", "112"}},
     "Error row 2!! [KNX in Write] Position plus Length must be minor or equal to 1500"},
    {"the first failing check is shown",
     {{"APCI", "x"}, {"Length", "99"}},
     "Error row 2!! [KNX in Write] APCI must be between 0 and 1023 or use the value Read or Write"},
    // Only enabled rows are checked: Enable trimmed, exactly "Y".
    {"disabled row", {{"Enable", "N"}, {"Destination_Address", "x"}, {"Length", "999"}}, ""},
    {"enable in lower case", {{"Enable", "y"}, {"Length", "999"}}, ""},
    {"enable with blanks",
     {{"Enable", " Y"}, {"Length", "999"}},
     "Error row 2!! [KNX in Write] Length must be between 1 and 14"},
};

// Row 1 is always the unchanged telegram, so any message names row 2. For worked edges, position
// 1486 plus length 14 ends at 1500 and passes, while 1487 fails. In bit mode 3, 112 bits cover 15
// bytes, so position 1485 passes and 1486 fails. A group destination uses the 230.240 example in
// its message, and an individual destination uses 1.1.20.
TEST(KnxAccessFile, ChecksInTheWindowsOrderAndWords) {
    for (const CheckCase& c : kCases) {
        const ParsedFile read = parsed(file(rowElement(kTelegram) + rowElement(kTelegram, c.changes)));
        EXPECT_EQ(read.firstProblem(), c.message) << c.name;
    }
}

// Priorities are read into the list; a cell typed otherwise is refused as it is, case and blanks included.
TEST(KnxAccessFile, PriorityIsOneOfTheListExactly) {
    // setText writes past the priority list, so the check itself must refuse the lower-case,
    // trailing-blank and empty values. The same table is reused, and each loop pass overwrites row
    // 1's priority.
    ParsedFile read = parsed(file(rowElement(kTelegram)));
    for (const char* priority : {"normal", "Low ", ""}) {
        read.tables[0].setText(1, KxPriority, priority);
        EXPECT_EQ(read.firstProblem(),
                  "Error row 1!! [KNX in Write] Priority must be System or Urgent or Normal or Low")
            << priority;
    }
}

// A disabled row with a bad source and length raises no problem. The next row's blank source also
// raises none; it ends what is written, so the valid third row is dropped as well.
TEST(KnxAccessFile, ADisabledRowIsSavedUnchanged) {
    const std::string disabled =
        rowElement(kTelegram, {{"Enable", "N"}, {"Source_Address", "99.99.99"}, {"Length", "x"}});
    const ParsedFile read =
        parsed(file(disabled + rowElement(kTelegram, {{"Source_Address", " "}}) + rowElement(kTelegram)));
    EXPECT_EQ(read.firstProblem(), "");
    // The disabled row is written back exactly as it was read, including its invalid values.
    EXPECT_EQ(read.written(), file(disabled) + "<!--SW_VERSION = 1.707-->");
}

} // namespace
} // namespace corvane
