// corvane-cli check and resave on the Modbus TCP master, DMX, Modbus master and KNX files of a configuration
// folder: every row's first problem as the window words it, and the files written as OK writes them.
#include "tests/cli/run_cli.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

using testing::runCli;

// Builds one Modbus Read row for the TCP master where only the IP address, the port and the enable
// flag vary; `enable` defaults to "Y", and every other attribute holds a value the valid-file test
// accepts.
std::string tcpRead(const char* ip, const char* port, const char* enable = "Y") {
    return std::string("<row Enable=\"") + enable + "\" IP_Address=\"" + ip + "\" Port=\"" + port +
           "\" Slave_ID=\"1\" Type=\"Holding Register\" Address=\"0\" NPoint=\"1\" PollTime=\"100\" "
           "MaxError=\"0\" "
           "Position=\"0\" Bit=\"\" Swap=\"N\" Mnemonic=\"\"/>";
}

// Wraps the given read rows in the TCP master root beside an empty Modbus_Write table, so any
// problem reported for this file comes from the read rows.
std::string tcpMaster(const std::string& readRows) {
    return "<PROFINET_Master_to_Modbus_TCP_Master><Modbus_Read>" + readRows +
           "</Modbus_Read><Modbus_Write/></PROFINET_Master_to_Modbus_TCP_Master>";
}

// Builds a serial Modbus master with no read rows and one write row whose Position is the only
// varying attribute; 1539 passes, while 1540 and 1600 fail the 0 to 1539 range.
std::string serialMaster(const char* writePosition) {
    return std::string(
               "<EtherNetIP_to_Modbus><Modbus_Read/><Modbus_Write><row Enable=\"Y\" Slave_ID=\"1\" "
               "Type=\"Coil Status\" Address=\"0\" NPoint=\"8\" PollTime=\"0\" OnChange=\"\" OnCMD=\"\" "
               "MaxError=\"0\" Position=\"") +
           writePosition + "\" Bit=\"0\" Swap=\"N\" Mnemonic=\"\"/></Modbus_Write></EtherNetIP_to_Modbus>";
}

// One DMX Row element per value, in order, so the nth value becomes row n; an empty list gives an
// empty table.
std::string dmx(std::initializer_list<const char*> values) {
    std::string rows;
    for (const char* value : values)
        rows += std::string("<Row Default_Value=\"") + value + "\" Mnemonic=\"\"/>";
    return "<DMX_Default_Values>" + rows + "</DMX_Default_Values>";
}

// One KNX in Write telegram row where only the source address and the Length vary; Length 14
// passes and 15 fails the 1 to 14 range.
std::string telegram(const char* source, const char* length) {
    return std::string("<row Enable=\"Y\" Source_Address=\"") + source +
           "\" Destination_Address=\"1/2/3\" APCI=\"Write\" Priority=\"Normal\" Format=\"None\" "
           "Extended=\"N\" "
           "ReTest=\"N\" On_Command=\"N\" On_Change=\"Y\" On_Timer=\"N\" Poll_Time=\"\" Position=\"0\" "
           "Bit_Mode=\"No\" Length=\"" +
           length + "\" Mnemonic=\"\"/>";
}

// Ends the file with the version comment, which the drop-below-gaps resave below must also write,
// since its result is compared against this form.
std::string knx(const std::string& rows) {
    return "<BACnet_to_KNX><KNX_in_Write>" + rows +
           "</KNX_in_Write></BACnet_to_KNX><!--SW_VERSION = 1.707-->";
}

// Settings without problems, with `channels` DMX channels.
void writeSettings(testing::TempDir& dir, const char* channels = "4") {
    dir.write("ParGen.xml",
              std::string("<Par_Gen><DMX_Num_Channels>") + channels + "</DMX_Num_Channels></Par_Gen>");
}

// Each of the four files holds one row that passes every check, so check prints only the summary
// line and exits 0.
TEST(CliModbusDmxKnx, ValidFilesHaveNoProblems) {
    testing::TempDir dir;
    writeSettings(dir);
    dir.write("ModbusTCPM_SetAccess.xml", tcpMaster(tcpRead("192.168.1.125", "502")));
    dir.write("DMX_Default_Values.xml", dmx({"0", "255", "7", "1"}));
    dir.write("ModbusM_SetAccess.xml", serialMaster("1539"));
    dir.write("KNX_SetAccess.xml", knx(telegram("1.1.1", "14")));
    auto result = runCli({"check", dir.path().string()});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "no problems\n");
}

// The DMX channels beyond the settings' count are neither shown nor checked.
TEST(CliModbusDmxKnx, PrintsEveryRowsFirstProblemFileByFile) {
    testing::TempDir dir;
    writeSettings(dir);
    // Row 2 has a port that is not a number but is disabled, and the expected output has no row 2
    // line, so disabled rows are not reported; row 3's port 70000 is above 65535.
    dir.write("ModbusTCPM_SetAccess.xml",
              tcpMaster(tcpRead("192.168.1", "502") + tcpRead("10.0.0.1", "x", "N") +
                        tcpRead("10.0.0.1", "70000")));
    // With the 4 channels writeSettings gives, row 2 (empty) and row 3 (300) are reported, while
    // row 5 holds 999 as a fifth channel.
    dir.write("DMX_Default_Values.xml", dmx({"0", "", "300", "1", "999"}));
    dir.write("ModbusM_SetAccess.xml", serialMaster("1540"));
    dir.write("KNX_SetAccess.xml", knx(telegram("1.1.1", "15") + telegram("16.0.0", "1")));
    auto result = runCli({"check", dir.path().string()});
    // Exit code 1 goes with at least one printed problem; the lines come file by file, rows
    // ascending within each file, at most one line per row.
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(
        result.out,
        "ModbusTCPM_SetAccess.xml: Error row 1!! [Modbus Read] Slave IP Address must be a valid TCP IP "
        "Address "
        "(Ex. 192.168.1.125)\n"
        "ModbusTCPM_SetAccess.xml: Error row 3!! [Modbus Read] Port must be between 0 and 65535\n"
        "DMX_Default_Values.xml: Error row 2!! Default Value must be between 0 and 255\n"
        "DMX_Default_Values.xml: Error row 3!! Default Value must be between 0 and 255\n"
        "ModbusM_SetAccess.xml: Error row 1!! [Modbus Write] Position must be between 0 and 1539\n"
        "KNX_SetAccess.xml: Error row 1!! [KNX in Write] Length must be between 1 and 14\n"
        "KNX_SetAccess.xml: Error row 2!! [KNX in Write] Source Address must be a valid KNX Address (Ex. "
        "1.1.20)\n");
}

TEST(CliModbusDmxKnx, FilesThatCannotBeLoadedOrHoldTooManyRowsAreReported) {
    testing::TempDir dir;
    writeSettings(dir);
    // A root with Modbus_Read but no Modbus_Write cannot be loaded, which is reported as a single
    // line for the file, not as row errors.
    dir.write("ModbusM_SetAccess.xml", "<EtherNetIP_to_Modbus><Modbus_Read/></EtherNetIP_to_Modbus>");
    std::string rows;
    // 1026 rows against a table of 1024: the message counts 1026 - 1024 = 2 rows beyond.
    for (int n = 0; n < 1026; ++n)
        rows += telegram("1.1.1", "1");
    dir.write("KNX_SetAccess.xml", knx(rows));
    auto result = runCli({"check", dir.path().string()});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out,
              "ModbusM_SetAccess.xml: has no \"Modbus_Write\" element\n"
              "KNX_SetAccess.xml: \"KNX_in_Write\" holds 2 rows beyond the 1024 the table can show: they "
              "are not shown, and OK would drop them\n");
}

// resave writes as OK writes: the DMX table as many rows as the settings give channels, the others up to the
// first row without a key.
TEST(CliModbusDmxKnx, ResaveWritesAsOkDoes) {
    testing::TempDir dir;
    // Three channels with a file holding one value: resave pads the table to three rows, the added
    // ones with Default_Value 0.
    writeSettings(dir, "3");
    dir.write("DMX_Default_Values.xml", dmx({"9"}));
    auto result = runCli({"resave", dir.path().string(), "DMX_Default_Values.xml"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, (dir / "DMX_Default_Values.xml").string() + "\n");
    EXPECT_EQ(testing::readFile(dir / "DMX_Default_Values.xml"), dmx({"9", "0", "0"}));

    // The rows below the first row without a key only when told to drop them, as the window asks first.
    const std::string gap = knx(telegram("1.1.1", "2") + telegram(" ", "2") + telegram("1.1.3", "2"));
    dir.write("KNX_SetAccess.xml", gap);
    result = runCli({"resave", dir.path().string(), "KNX_SetAccess.xml"});
    // Without --drop-below-gaps resave refuses with exit 1 and leaves the file byte for byte as
    // written.
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "KNX_SetAccess.xml: KNX Set Access rows 2 to 3 lie below the first row without a "
                          "Source Add: the window does not keep them\n");
    EXPECT_EQ(testing::readFile(dir / "KNX_SetAccess.xml"), gap);
    // With the flag only row 1, above the gap, is written; the keyless row and the row after it
    // are both dropped.
    result = runCli({"resave", dir.path().string(), "KNX_SetAccess.xml", "--drop-below-gaps"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(testing::readFile(dir / "KNX_SetAccess.xml"), knx(telegram("1.1.1", "2")));

    // Without a file: the empty tables.
    result = runCli({"resave", dir.path().string(), "ModbusTCPM_SetAccess.xml"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(testing::readFile(dir / "ModbusTCPM_SetAccess.xml"),
              "<PROFINET_Master_to_Modbus_TCP_Master><Modbus_Read/><Modbus_Write/></"
              "PROFINET_Master_to_Modbus_TCP_Master>");
    // The exit code is not checked for this run; only the written content is compared.
    result = runCli({"resave", dir.path().string(), "ModbusM_SetAccess.xml"});
    EXPECT_EQ(testing::readFile(dir / "ModbusM_SetAccess.xml"),
              "<EtherNetIP_to_Modbus><Modbus_Read/><Modbus_Write/></EtherNetIP_to_Modbus><!--SW_VERSION = "
              "1.101-->");
}

// Position 1600 is outside 0 to 1539, so resave prints the same line check would and leaves the
// file as written.
TEST(CliModbusDmxKnx, ResaveWithAProblemLeavesTheFile) {
    testing::TempDir dir;
    writeSettings(dir);
    const std::string content = serialMaster("1600");
    dir.write("ModbusM_SetAccess.xml", content);
    auto result = runCli({"resave", dir.path().string(), "ModbusM_SetAccess.xml"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out,
              "ModbusM_SetAccess.xml: Error row 1!! [Modbus Write] Position must be between 0 and 1539\n");
    EXPECT_EQ(testing::readFile(dir / "ModbusM_SetAccess.xml"), content);
}

} // namespace
} // namespace corvane
