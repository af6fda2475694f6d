// corvane-cli on BACnet_Master_Access.xml: check and resave as its editor would, and ede --import as the
// editor's Import EDE followed by OK.
#include "tests/cli/run_cli.h"
#include "tests/editors/bacnet_snmp/bacnet_rows.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

namespace fs = std::filesystem;
using testing::readFile;
using testing::runCli;
using testing::TempDir;
using testing::validReadRow;
using testing::validWriteRow;
using testing::with;

const fs::path kData = CORVANE_BACNET_TEST_DATA;
const std::string kPlant = (kData / "plant.csv").string();

std::string dali2Rule(const char* enable, const char* position) {
    return std::string("<row Enable=\"") + enable +
           "\" DeviceSensor=\"Device\" Type=\"Led Lamp\" ChannelNumber=\"1\" Instance=\"0\" Command=\"0\" "
           "TimeSend=\"0\" TimeOut=\"0\" Function=\"\" Position=\"" +
           position + "\" NumBytes=\"1\" Mnemonic=\"\"/>";
}

// A configuration of a BACnet/IP gateway (or of `type`), with DALI-2 rules naming positions 10 and 20.
void writeConfiguration(const TempDir& dir, const char* type = "0") {
    dir.write("ParGen.xml", std::string("<Par_Gen><BACnet_Type>") + type + "</BACnet_Type></Par_Gen>");
    // Every folder gets the same two DALI-2 rules: one enabled at position 10 and one disabled at
    // position 20.
    dir.write("DALI2_Access.xml", "<DALI2_Access><DALI2_SetAccess_Rules>" + dali2Rule("Y", "10") +
                                      dali2Rule("N", "20") + "</DALI2_SetAccess_Rules></DALI2_Access>");
}

TEST(CliBacnet, CheckPrintsEveryRowsFirstProblemByTheFoldersBacnetType) {
    TempDir dir;
    writeConfiguration(dir, "1");
    dir.write("BACnet_Master_Access.xml",
              testing::bacnetFile(
                  {with(validReadRow(), {{"IP_Address_Slave_ID", "12"}}),
                   with(validReadRow(), {{"IP_Address_Slave_ID", "10.0.0.1"}})},
                  {with(validWriteRow(), {{"IP_Address_Slave_ID", "3"}, {"Data_Type", "Boolean"}})}));
    // check reports problems on stdout, so result.err is printed only to explain a wrong exit
    // code.
    auto result = runCli({"check", dir.path().string()});
    EXPECT_EQ(result.exitCode, 1) << result.err;
    EXPECT_EQ(result.out,
              "BACnet_Master_Access.xml: Error in Read, row 2!! Slave ID must be between 0 and 254\n"
              "BACnet_Master_Access.xml: Error in Write, row 1!! Data Type is not correct. Aspected "
              "Data Type is Real\n");
}

TEST(CliBacnet, ResaveWritesTheFileAsOkWould) {
    TempDir dir;
    writeConfiguration(dir);
    // The row lacks most attributes and the root holds an element the file does not define, so the
    // test shows what resave adds and what it drops.
    dir.write("BACnet_Master_Access.xml",
              "<BACnet_Master_Access><BACnet_Read><row IP_Address_Slave_ID=\"10.0.0.1\" "
              "Object_Type=\"Analog Input\" Instance=\"1\" Property=\"Present Value (85)\" "
              "NumByte=\"4\" PollTime=\"0\" MaxError=\"0\"/></BACnet_Read>"
              "<Unknown/></BACnet_Master_Access>");
    // resave takes the folder and the file name inside it. A nonzero exit means the file was
    // refused and left as it was.
    auto result = runCli({"resave", dir.path().string(), "BACnet_Master_Access.xml"});
    ASSERT_EQ(result.exitCode, 0) << result.out << result.err;
    // The missing attributes come back with their defaults in a fixed order: Enable Y,
    // Enable_Destination N, Swap N, ConvertFrom None, the rest empty. The unknown element is gone,
    // an empty BACnet_Write is added and a version comment is appended.
    EXPECT_EQ(
        readFile(dir / "BACnet_Master_Access.xml"),
        "<BACnet_Master_Access><BACnet_Read><row Enable=\"Y\" IP_Address_Slave_ID=\"10.0.0.1\" "
        "Object_Type=\"Analog Input\" Instance=\"1\" Property=\"Present Value (85)\" NumByte=\"4\" "
        "Enable_Destination=\"N\" Destination_Network=\"\" Destination_Length=\"\" Destination_Address=\"\" "
        "PollTime=\"0\" MaxError=\"0\" Position=\"\" StartBit=\"\" Swap=\"N\" ConvertFrom=\"None\" "
        "Mnemonic=\"\"/></BACnet_Read><BACnet_Write/></BACnet_Master_Access><!--SW_VERSION = 1.000-->");
}

TEST(CliBacnet, ImportWritesTheObjectsAfterTheRowsOfTheFile) {
    TempDir dir;
    writeConfiguration(dir);
    // The third read row has an empty address and a fourth row follows it. The imported objects
    // must go after every row of the file, so the rows already there keep their places.
    dir.write("BACnet_Master_Access.xml",
              testing::bacnetFile({validReadRow(), with(validReadRow(), {{"Instance", "2"}}),
                                   with(validReadRow(), {{"IP_Address_Slave_ID", ""}}),
                                   with(validReadRow(), {{"Mnemonic", "after the gap"}})},
                                  {validWriteRow()}));
    // The address is passed with surrounding spaces, and with BACnet_Type 0 the import is still
    // accepted.
    auto result = runCli({"ede", kPlant, "--import", dir.path().string(), "--address", " 192.168.0.30 "});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // The summary line goes to stdout: the full path of the file, then how many objects were added
    // to each table.
    EXPECT_EQ(result.out, (dir / "BACnet_Master_Access.xml").string() + ": 4 objects to read, 2 to write\n");
    // The whole written file is compared byte for byte with the stored expectation for plant.csv.
    EXPECT_EQ(readFile(dir / "BACnet_Master_Access.xml"), readFile(kData / "imported_plant.xml"));
}

// A name over what its cell holds is cut and told, and the import is written.
TEST(CliBacnet, ImportCutsANameLongerThanItsCellAndSaysSo) {
    TempDir dir;
    writeConfiguration(dir);
    std::string ede = readFile(kPlant);
    // "Temp South" is 10 characters long and is replaced by 300 'n's, so exactly one object name
    // is longer than its cell.
    ede.replace(ede.find("Temp South"), 10, std::string(300, 'n'));
    const auto file = dir.write("long.csv", ede);
    auto result =
        runCli({"ede", file.string(), "--import", dir.path().string(), "--address", "192.168.0.30"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // The warning goes to stderr, names the table and starts its list with row 1. The exit code
    // stays 0 because the text is cut, not refused.
    EXPECT_TRUE(
        result.err.starts_with("BACnet_Master_Access.xml: warning: BACnet Read - Texts longer than their "
                               "cells hold were cut:\nrow 1, "))
        << result.err;
    // The name is stored cut to 255 characters in the Mnemonic attribute.
    EXPECT_NE(readFile(dir / "BACnet_Master_Access.xml").find("Mnemonic=\"" + std::string(255, 'n') + "\""),
              std::string::npos);
}

// On any problem nothing is written: a refused address, a row the checks refuse, objects without a free row.
TEST(CliBacnet, ImportWritesNothingOnAProblem) {
    // Each case holds a description, the BACnet_Type to write, the file content to place
    // beforehand (empty means none is written), the --address value and the expected start of
    // stderr. In the full-table case, 512 write rows leave no room for the 2 write objects in
    // plant.csv.
    const struct {
        const char* what;
        const char* type;
        std::string file;
        const char* address;
        std::string err;
    } cases[] = {
        {"an address that is no IP address", "0", "", "10.0.0", "Error!! IP Address is not correct\n"},
        {"a slave ID out of range", "1", "", "255", "Error!! Slave ID must be between 0 and 254\n"},
        {"a row the checks refuse", "0", testing::bacnetFile({with(validReadRow(), {{"Instance", "x"}})}, {}),
         "10.0.0.1",
         "BACnet_Master_Access.xml: Error in Read, row 1!! Instance must be between 0 and 4294967295\n"},
        {"a file that cannot be loaded", "0", "<BACnet_Master_Access>", "10.0.0.1",
         "BACnet_Master_Access.xml: "},
        {"a full table", "0", testing::bacnetFile({}, std::vector<testing::Attributes>(512, validWriteRow())),
         "10.0.0.1",
         "BACnet_Master_Access.xml: BACnet Write - 2 objects could not be imported, the table has no more "
         "free rows\n"},
    };
    // Each case gets a fresh folder, so no case sees a file left by another.
    for (const auto& c : cases) {
        TempDir dir;
        writeConfiguration(dir, c.type);
        // An empty content string means the BACnet file is not created before the run.
        if (!c.file.empty()) dir.write("BACnet_Master_Access.xml", c.file);
        auto result = runCli({"ede", kPlant, "--import", dir.path().string(), "--address", c.address});
        EXPECT_EQ(result.exitCode, 1) << c.what;
        EXPECT_TRUE(result.err.starts_with(c.err)) << c.what << ": " << result.err;
        // After a refused import the file must read exactly as before the run: nothing is written
        // on any problem.
        EXPECT_EQ(readFile(dir / "BACnet_Master_Access.xml"), c.file) << c.what;
    }
}

// Without BACnet_Type the editor works as BACnet/IP and says so; other types take any address.
TEST(CliBacnet, ImportTellsAMissingBacnetTypeAndTakesAnyAddressForOtherTypes) {
    TempDir dir;
    dir.write("ParGen.xml", "<Par_Gen/>");
    auto result = runCli({"ede", kPlant, "--import", dir.path().string(), "--address", "10.0.0.1"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err,
              "BACnet_Master_Access.xml: warning: Select the BACnet Type in the \"Set Communication\" "
              "section\n");
    TempDir other;
    // With BACnet_Type 2 the address "any" is accepted and written unchanged into the imported
    // rows.
    writeConfiguration(other, "2");
    result = runCli({"ede", kPlant, "--import", other.path().string(), "--address", "any"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_NE(readFile(other / "BACnet_Master_Access.xml").find("IP_Address_Slave_ID=\"any\""),
              std::string::npos);
}

TEST(CliBacnet, ImportUsage) {
    TempDir dir;
    // Each vector is bad usage: --import without --address, --address without --import, --address
    // with no value, --import given twice, and an option ede does not take. Each must give exit 2.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"ede", kPlant, "--import", dir.path().string()},
          {"ede", kPlant, "--address", "10.0.0.1"},
          {"ede", kPlant, "--import", dir.path().string(), "--address"},
          {"ede", kPlant, "--import", "a", "--import", "b", "--address", "x"},
          {"ede", kPlant, "--force"}}) {
        auto result = runCli(args);
        EXPECT_EQ(result.exitCode, 2) << ::testing::PrintToString(args);
    }
    // A config folder that does not exist is a problem found at run time (exit 1), not bad usage,
    // and stderr names it.
    auto missing = runCli({"ede", kPlant, "--import", (dir / "none").string(), "--address", "x"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.err.find("none"), std::string::npos);
}

} // namespace
} // namespace corvane
