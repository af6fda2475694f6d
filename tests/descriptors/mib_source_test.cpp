// The MIB writer reads SNMP_Trap.xml as the trap editor reads it: the editor's default rows without the file,
// every row of the file otherwise, the editor's message for a file it cannot load, and no module for a file
// holding rows the editor cannot show.
#include "common/file_error.h"
#include "common/table/table_file.h"
#include "descriptors/mib_error.h"
#include "descriptors/mib_file.h"
#include "descriptors/mib_source.h"
#include "editors/bacnet_snmp/snmp_trap_file.h"
#include "snmp_trap_rows.h"
#include "tests/support/temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace corvane::testing {
namespace {

// This folder holds the reference modules and sample SNMP_Trap.xml files. The build supplies it
// through a macro.
const std::filesystem::path kData = CORVANE_DESCRIPTORS_TEST_DATA;

// The empty temporary folder has no SNMP_Trap.xml, so loadMibSource falls back to the editor's
// default rows. The Gateway module built from those rows must match default.mib byte for byte.
TEST(MibSource, WithoutTheFileTheEditorsDefaultRowsAreDescribed) {
    TempDir dir;
    const SnmpTrapTables tables = loadMibSource(dir / "SNMP_Trap.xml");
    const SnmpTrapTables expected = editorDefaultTables();
    EXPECT_EQ(tables.read, expected.read);
    EXPECT_EQ(tables.write, expected.write);
    BuildMibFile(&tables, dir / "gateway.mib", MibForm::Gateway);
    EXPECT_EQ(readFile(dir / "gateway.mib"), readFile(kData / "default.mib"));
}

// The mixed sample holds 5 read and 4 write rows, disabled rows included. Its path is kept as the
// source for error messages. Both forms are written in turn to the same output path, and each is
// compared with its own reference.
TEST(MibSource, EveryRowOfTheFileIsRead) {
    TempDir dir;
    const SnmpTrapTables tables = loadMibSource(kData / "mixed" / "SNMP_Trap.xml");
    EXPECT_EQ(tables.read.size(), 5u);
    EXPECT_EQ(tables.write.size(), 4u);
    EXPECT_EQ(tables.source, kData / "mixed" / "SNMP_Trap.xml");
    for (MibForm form : {MibForm::Gateway, MibForm::Smiv2}) {
        BuildMibFile(&tables, dir / "gateway.mib", form);
        EXPECT_EQ(readFile(dir / "gateway.mib"),
                  readFile(kData / (form == MibForm::Gateway ? "mixed.mib" : "mixed_smiv2.mib")));
    }
}

// What the trap editor shows when it cannot open the file.
std::string editorMessage(const std::filesystem::path& path) {
    // The editor's loader runs on the same file, and its FileError text is returned. "loaded"
    // marks a file the editor accepts, which breaks the premise of the test below.
    std::vector<TableGrid> tables;
    try {
        loadTableFile(snmpTrapFile(), path, tables);
    } catch (const FileError& error) {
        return error.what();
    }
    return "loaded";
}

// Each content is one the editor refuses, as the ASSERT_NE checks. The writer must then fail with
// exactly the editor's text rather than with a message of its own.
TEST(MibSource, AFileTheEditorCannotLoadGivesTheEditorsMessage) {
    const char* contents[] = {
        "<SNMP_Trap><SNMP_Trap_Read><row Enable=\"Y\"></SNMP_Trap_Read>",
        "<SNMP_Trap><SNMP_Trap_Read/></SNMP_Trap>",
        "<SNMP_Trap><SNMP_Trap_Write/></SNMP_Trap>",
        "<!--SW_VERSION = 1.000--><SNMP_Trap><SNMP_Trap_Read/><SNMP_Trap_Write/></SNMP_Trap>",
        "",
    };
    for (const char* content : contents) {
        // A fresh folder for each content keeps every file on its own.
        TempDir dir;
        const auto path = dir.write("SNMP_Trap.xml", content);
        const std::string expected = editorMessage(path);
        ASSERT_NE(expected, "loaded") << content;
        try {
            loadMibSource(path);
            ADD_FAILURE() << content << " was read";
        } catch (const FileError& error) {
            EXPECT_EQ(std::string(error.what()), expected);
        }
    }
}

// The write section gets 260 rows, which is 4 beyond the editor's 256-row table. The rows are all
// disabled, so the limit here is on rows in the file, not on enabled entries. Instead of dropping
// the extra rows, loadMibSource throws a MibError that carries the path and counts the 4 rows.
TEST(MibSource, RowsBeyondTheEditorsTableStopTheWriter) {
    TempDir dir;
    std::string rows;
    for (int n = 0; n < 260; ++n)
        rows += "<row Enable=\"N\" Community_Name=\"c\"/>";
    const auto path = dir.write("SNMP_Trap.xml", "<SNMP_Trap><SNMP_Trap_Read/><SNMP_Trap_Write>" + rows +
                                                     "</SNMP_Trap_Write></SNMP_Trap>");
    try {
        loadMibSource(path);
        FAIL() << "rows beyond the table were dropped silently";
    } catch (const MibError& error) {
        EXPECT_EQ(error.path(), path);
        EXPECT_EQ(
            error.reason(),
            "\"SNMP_Trap_Write\" holds 4 rows beyond the 256 the SNMP trap editor shows; the module cannot "
            "describe them");
    }
}

} // namespace
} // namespace corvane::testing
