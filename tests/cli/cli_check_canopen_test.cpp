// corvane-cli check and resave on the CAN frame, PDO and SDO files: every row's first problem as the windows
// word it, files that cannot be loaded, rows beyond a table, and a file written again as OK writes it.
#include "tests/cli/run_cli.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

namespace corvane::testing {
namespace {

// The eight zeroed byte addresses every PDO row needs. kAddresses4 holds the four an SDO row
// needs.
const std::string kAddresses8 =
    " Address_B1=\"0\" Address_B2=\"0\" Address_B3=\"0\" Address_B4=\"0\" Address_B5=\"0\" "
    "Address_B6=\"0\" Address_B7=\"0\" Address_B8=\"0\"";
const std::string kAddresses4 = " Address_B1=\"0\" Address_B2=\"0\" Address_B3=\"0\" Address_B4=\"0\"";

// A PDO file with one receive row and one transmit row; only the receive COB-ID and the transmit
// Dimension change between the valid and refused sets.
std::string pdo(const std::string& receiveCobId, const std::string& transmitDimension) {
    return "<PDO_CANopen><Receive_PDO><row COB-ID=\"" + receiveCobId + "\" Dimension=\"1\"" + kAddresses8 +
           " TimeOut=\"0\" Mnemonic=\"\"/></Receive_PDO><Transmit_PDO><row COB-ID=\"1\" Dimension=\"" +
           transmitDimension + "\"" + kAddresses8 +
           " Send_Time=\"0\" On_Change=\"Y\" Mnemonic=\"\"/></Transmit_PDO></PDO_CANopen>";
}

// An SDO client with one read row and an empty write table; only Poll_Time changes.
std::string sdoClient(const std::string& pollTime) {
    return "<SDO_Client_CANopen><SDO_Read><row Device_ID=\"1\" Index=\"4096\" SubIndex=\"0\" NByte=\"1\" "
           "Poll_Time=\"" +
           pollTime + "\"" + kAddresses4 + " Mnemonic=\"\"/></SDO_Read><SDO_Write/></SDO_Client_CANopen>";
}

// An SDO server with an empty read table and one write row; only NByte changes.
std::string sdoServer(const std::string& nByte) {
    return "<SDO_Server_CANopen><SDO_Read/><SDO_Write><row Index=\"8192\" SubIndex=\"0\" NByte=\"" + nByte +
           "\"" + kAddresses4 + " Mnemonic=\"\"/></SDO_Write></SDO_Server_CANopen>";
}

// The five files with a row each; `valid` picks rows OK accepts or rows it refuses.
void writeConfiguration(TempDir& dir, bool valid) {
    // ParGen.xml is written so check gives no missing-file warning.
    dir.write("ParGen.xml", "<Par_Gen/>");
    // Each valid value sits at its limit and each refused one just past it: COBID 2047 and 2048,
    // Byte2 511 and 512, COB-ID 0x181 and 0x800, Dimension 8 and 0, Poll_Time 1 and 0, NByte 4 and
    // 3.
    dir.write("CAN_Rec_Frames.xml",
              std::string("<Receive_Frames><row COBID=\"") + (valid ? "2047" : "2048") +
                  "\" CAN_Type=\"2.0A (11 bits)\" Dim=\"1\" Byte1=\"None\"/></Receive_Frames>");
    dir.write("CAN_Send_Frames.xml", std::string("<Transmit_Frames><row COBID=\"1\" Dim=\"2\" Byte2=\"") +
                                         (valid ? "511" : "512") + "\"/></Transmit_Frames>");
    dir.write("PDO_CANopen.xml", valid ? pdo("0x181", "8") : pdo("0x800", "0"));
    dir.write("SDO_Client_CANopen.xml", sdoClient(valid ? "1" : "0"));
    dir.write("SDO_Server_CANopen.xml", sdoServer(valid ? "4" : "3"));
}

TEST(CliCheckCanopen, ValidFilesHaveNoProblems) {
    TempDir dir;
    writeConfiguration(dir, true);
    const auto result = runCli({"check", dir.path().string()});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "no problems\n");
}

// The lines follow the configuration's order (frames, SDO server, SDO client, PDO), not the order
// the files were written. PDO_CANopen.xml gives one line per table because each table's row has
// its own first problem.
TEST(CliCheckCanopen, EveryFilesProblemsInTheOrderOfTheConfiguration) {
    TempDir dir;
    writeConfiguration(dir, false);
    const auto result = runCli({"check", dir.path().string()});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out,
              "CAN_Rec_Frames.xml: Error row 1!! CobID must be between 0 and 2047\n"
              "CAN_Send_Frames.xml: Error row 1!! Byte2 must be between 0 and 511 or None\n"
              "SDO_Server_CANopen.xml: Error row 1!! [SDO in Write] N Byte must be 1 or 2 or 4\n"
              "SDO_Client_CANopen.xml: Error row 1!! [SDO Read] Poll Time must be between 1 and 100000000\n"
              "PDO_CANopen.xml: Error row 1!! [Receive PDO] COB-ID must be between 0x000 and 0x7FF\n"
              "PDO_CANopen.xml: Error row 1!! [Transmit PDO] Dimension must be between 1 and 8\n");
}

TEST(CliCheckCanopen, FilesThatCannotBeLoadedAndRowsBeyondATable) {
    std::string frames;
    // 513 rows, one more than the 512 a table can show.
    for (int n = 1; n <= 513; ++n)
        frames += "<row COBID=\"" + std::to_string(n) + "\" Dim=\"1\"/>";
    const struct {
        const char* file;
        std::string content;
        const char* line;
    } cases[] = {
        {"PDO_CANopen.xml",
         "<PDO_CANopen><Receive_PDO/>\n<Transmit_PDO><row COB-ID=\"1\"/></Transmit_PDO></PDO_CANopen>",
         "PDO_CANopen.xml: row 1 of \"Transmit_PDO\" has no \"Dimension\" attribute (line 2)\n"},
        {"SDO_Client_CANopen.xml", "<SDO_Client_CANopen/>",
         "SDO_Client_CANopen.xml: has no \"SDO_Read\" element\n"},
        {"CAN_Send_Frames.xml", "<Transmit_Frames>" + frames + "</Transmit_Frames>",
         "CAN_Send_Frames.xml: \"Transmit_Frames\" holds 1 rows beyond the 512 the table can show: they are "
         "not shown, "
         "and OK would drop them\n"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        // Only ParGen.xml and the case's file exist, so the single expected line is all check
        // prints.
        dir.write("ParGen.xml", "<Par_Gen/>");
        dir.write(c.file, c.content);
        const auto result = runCli({"check", dir.path().string()});
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.out, c.line);
    }
}

TEST(CliResaveCanopen, WritesEachFileAsOkWritesIt) {
    TempDir dir;
    writeConfiguration(dir, true);
    const struct {
        const char* file;
        const char* written;
    } files[] = {
        {"CAN_Rec_Frames.xml",
         "<Receive_Frames><row Enable=\"Y\" COBID=\"2047\" CAN_Type=\"2.0A (11 bits)\" Dim=\"1\" "
         "TimeOut=\"0\" Byte1=\"None\" Byte2=\"\" Byte3=\"\" Byte4=\"\" Byte5=\"\" Byte6=\"\" "
         "Byte7=\"\" Byte8=\"\" Mnemonic=\"\"/></Receive_Frames><!--SW_VERSION = 1.000-->"},
        {"CAN_Send_Frames.xml",
         "<Transmit_Frames><row Enable=\"Y\" COBID=\"1\" CAN_Type=\"2.0A (11 bits)\" Dim=\"2\" "
         "OnChange=\"Y\" OnCMD=\"N\" OnTimer=\"N\" Time=\"\" Byte1=\"\" Byte2=\"511\" Byte3=\"\" "
         "Byte4=\"\" Byte5=\"\" Byte6=\"\" Byte7=\"\" Byte8=\"\" Mnemonic=\"\"/></Transmit_Frames>"
         "<!--SW_VERSION = 1.000-->"},
        {"SDO_Server_CANopen.xml", nullptr},
        {"SDO_Client_CANopen.xml", nullptr},
        {"PDO_CANopen.xml", nullptr},
    };
    // A null written field means the file already holds every attribute and only the version
    // comment is appended.
    for (const auto& f : files) {
        const std::string before = readFile(dir / f.file);
        const auto result = runCli({"resave", dir.path().string(), f.file});
        EXPECT_EQ(result.exitCode, 0) << f.file << ": " << result.out << result.err;
        // resave prints the full path of each file it wrote on stdout.
        EXPECT_EQ(result.out, (dir / f.file).string() + "\n");
        // The PDO and SDO files hold every attribute already: only the comment is added.
        EXPECT_EQ(readFile(dir / f.file),
                  f.written ? std::string(f.written) : before + "<!--SW_VERSION = 1.000-->")
            << f.file;
    }
}

// Poll_Time 0 makes resave refuse the SDO client file. It prints only that file's problem, even
// though the other files have problems too, exits 1 and leaves the bytes unchanged.
TEST(CliResaveCanopen, AFileWithProblemsIsLeftAsItIs) {
    TempDir dir;
    writeConfiguration(dir, false);
    const std::string before = readFile(dir / "SDO_Client_CANopen.xml");
    const auto result = runCli({"resave", dir.path().string(), "SDO_Client_CANopen.xml"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out,
              "SDO_Client_CANopen.xml: Error row 1!! [SDO Read] Poll Time must be between 1 and 100000000\n");
    EXPECT_EQ(readFile(dir / "SDO_Client_CANopen.xml"), before);
}

} // namespace
} // namespace corvane::testing
