// The EDS of a configuration folder: the rows its PDO and SDO server editors load, and the files the writer
// refuses, each named with its row, with nothing written.
#include "editors/can_canopen/eds_sources.h"

#include "canopen_rows.h"
#include "editors/can_canopen/eds_error.h"
#include "editors/can_canopen/eds_writer.h"
#include "tests/editors/can_canopen/eds_checks.h"
#include "tests/support/temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace corvane::testing {
namespace {

using ::testing::HasSubstr;

// Runs the writer on configuration folders as the program does. writeEdsSources lays out a case's
// PDO and SDO server XML files, ProjectFileSet::inside finds them, and readPdoRows and
// readServerSdoRows must return the case's rows unchanged. pdoRows and serverRows build XML rows
// for the limits: 30 PDOs a direction and 500 server rows are written, and one more is refused.
// Each refusal must throw FileError with the source file and message parts in order, leaving the
// earlier gateway.eds untouched.
const std::filesystem::path kData = CORVANE_CANOPEN_TEST_DATA;

// Row n gets COB-ID 0x180 + n (385, 386, …) and every attribute the loader requires, each row on
// its own line.
std::string pdoRows(int count, const char* dimension = "1") {
    std::string rows;
    for (int n = 1; n <= count; ++n)
        rows += "<row COB-ID=\"" + std::to_string(0x180 + n) + "\" Dimension=\"" + dimension +
                "\" Address_B1=\"0\" Address_B2=\"0\" Address_B3=\"0\" Address_B4=\"0\" Address_B5=\"0\" "
                "Address_B6=\"0\" Address_B7=\"0\" Address_B8=\"0\" TimeOut=\"0\" Send_Time=\"0\" "
                "On_Change=\"N\" Mnemonic=\"\"/>\n";
    return rows;
}

// Row n gets Index 0x2000 + n/256 and SubIndex n%256, so rows 1 to 256 fill 0x2000 sub 0 to 255
// and row 257 starts 0x2001. Row n=0 is the first row.
std::string serverRows(int count) {
    std::string rows;
    for (int n = 0; n < count; ++n)
        rows += "<row Index=\"" + std::to_string(0x2000 + n / 256) + "\" SubIndex=\"" +
                std::to_string(n % 256) +
                "\" NByte=\"1\" Address_B1=\"0\" Address_B2=\"0\" Address_B3=\"0\" Address_B4=\"0\" "
                "Mnemonic=\"\"/>";
    return rows;
}

TEST(EdsSources, RowsAsTheEditorsWriteThem) {
    for (const EdsCase& c : edsCases()) {
        TempDir dir;
        writeEdsSources(dir.path(), c);
        const ProjectFileSet files = ProjectFileSet::inside(dir.path());
        const PdoRows pdos = readPdoRows(files.path(ProjectFile::Pdo));
        EXPECT_EQ(pdos.receive, c.pdos.receive) << c.name;
        EXPECT_EQ(pdos.transmit, c.pdos.transmit) << c.name;
        const ServerSdoRows server = readServerSdoRows(files.path(ProjectFile::SdoServer));
        EXPECT_EQ(server.read, c.server.read) << c.name;
        EXPECT_EQ(server.write, c.server.write) << c.name;
        // source records where the rows were read from, the path that errors name.
        EXPECT_EQ(pdos.source, files.path(ProjectFile::Pdo));
    }
}

TEST(EdsSources, ThirtyPdosAreWritten) {
    TempDir dir;
    dir.write("PDO_CANopen.xml", "<PDO_CANopen><Receive_PDO>" + pdoRows(30) + "</Receive_PDO><Transmit_PDO>" +
                                     pdoRows(30, "8") + "</Transmit_PDO></PDO_CANopen>");
    // The time fields are year, month, day, hour and minute.
    WriteEdsFile(dir / "out.eds", ProjectFileSet::inside(dir.path()), {2025, 1, 1, 0, 0});
    const std::string eds = readFile(dir / "out.eds");
    EXPECT_THAT(eds, HasSubstr("NrOfRXPDO=30\r\nNrOfTXPDO=30\r\n"));
    EXPECT_EQ(consistencyProblems(eds), "");
}

// Each refusal names the file and the row, and leaves the earlier EDS as it was.
TEST(EdsSources, FilesTheWriterRefusesAreNamedWithTheRow) {
    // In "a row without TimeOut" the second row also lacks Dimension, and the message names
    // Dimension, the first missing column. Its line is 3 because a newline precedes the first row
    // and pdoRows ends each row with one. In "an entry listed twice", Write row 1 is 0x2000 sub 0,
    // the same as Read row 1.
    const struct {
        const char* name;
        const char* file;
        std::string content;
        std::vector<std::string> reason; // parts of the message, in order
    } cases[] = {
        {"31 receive PDOs",
         "PDO_CANopen.xml",
         "<PDO_CANopen><Receive_PDO>" + pdoRows(31) + "</Receive_PDO><Transmit_PDO/></PDO_CANopen>",
         {"Receive PDO row 31: more than 30 PDOs"}},
        {"40 transmit PDOs",
         "PDO_CANopen.xml",
         "<PDO_CANopen><Receive_PDO/><Transmit_PDO>" + pdoRows(40) + "</Transmit_PDO></PDO_CANopen>",
         {"Transmit PDO row 31: more than 30 PDOs"}},
        {"Dimension 9",
         "PDO_CANopen.xml",
         "<PDO_CANopen><Receive_PDO>" + pdoRows(2, "9") + "</Receive_PDO><Transmit_PDO/></PDO_CANopen>",
         {"Receive PDO row 1: the Dimension 9 lies outside 0 to 8"}},
        {"a row without TimeOut",
         "PDO_CANopen.xml",
         "<PDO_CANopen><Receive_PDO>\n" + pdoRows(1) +
             "<row COB-ID=\"1\"/></Receive_PDO><Transmit_PDO/></PDO_CANopen>",
         {"row 2 of \"Receive_PDO\"", "\"Dimension\"", "(line 3)"}},
        {"no Transmit_PDO",
         "PDO_CANopen.xml",
         "<PDO_CANopen><Receive_PDO/></PDO_CANopen>",
         {"has no \"Transmit_PDO\" element"}},
        {"not well-formed", "SDO_Server_CANopen.xml", "<SDO_Server_CANopen><SDO_Read>", {"line 1"}},
        {"a server row without NByte",
         "SDO_Server_CANopen.xml",
         "<SDO_Server_CANopen><SDO_Read><row Index=\"8192\" "
         "SubIndex=\"0\"/></SDO_Read><SDO_Write/></SDO_Server_CANopen>",
         {"row 1 of \"SDO_Read\" has no \"NByte\" attribute"}},
        {"501 server rows",
         "SDO_Server_CANopen.xml",
         "<SDO_Server_CANopen><SDO_Read/><SDO_Write>" + serverRows(501) + "</SDO_Write></SDO_Server_CANopen>",
         {"SDO in Write row 501: more than 500 rows"}},
        {"an entry listed twice",
         "SDO_Server_CANopen.xml",
         "<SDO_Server_CANopen><SDO_Read>" + serverRows(2) + "</SDO_Read><SDO_Write>" + serverRows(1) +
             "</SDO_Write></SDO_Server_CANopen>",
         {"SDO in Write row 1: the index 0x2000 subindex 0x00 is already listed in SDO in Read row 1"}},
    };
    for (const auto& c : cases) {
        TempDir dir;
        // Each case gets its own folder holding only the file under test and gateway.eds.
        const auto path = dir.write(c.file, c.content);
        const auto out = dir.write("gateway.eds", "the earlier sheet");
        try {
            WriteEdsFile(out, ProjectFileSet::inside(dir.path()), {2025, 1, 1, 0, 0});
            ADD_FAILURE() << c.name << ": written";
        } catch (const FileError& error) {
            EXPECT_EQ(error.path(), path) << c.name;
            std::size_t from = 0;
            for (const std::string& part : c.reason) {
                // Searching from the last match makes the parts count only in order. After a miss,
                // from stays npos and every later part fails too.
                from = error.reason().find(part, from);
                EXPECT_NE(from, std::string::npos) << c.name << ": " << error.reason() << " lacks " << part;
            }
        }
        EXPECT_EQ(readFile(out), "the earlier sheet") << c.name;
    }
}

TEST(EdsSources, ServerTablesFullToTheirLastRowAreWritten) {
    TempDir dir;
    dir.write("SDO_Server_CANopen.xml", "<SDO_Server_CANopen><SDO_Read>" + serverRows(500) +
                                            "</SDO_Read><SDO_Write/></SDO_Server_CANopen>");
    // 500 rows give 0x2000 with subs 0 to 255 and 0x2001 with subs 0 to 243, hence
    // SupportedObjects=2.
    WriteEdsFile(dir / "out.eds", ProjectFileSet::inside(dir.path()), {2025, 1, 1, 0, 0});
    const std::string eds = readFile(dir / "out.eds");
    EXPECT_THAT(eds, HasSubstr("[ManufacturerObjects]\r\nSupportedObjects=2\r\n"));
    EXPECT_EQ(consistencyProblems(eds), "");
}

} // namespace
} // namespace corvane::testing
