// The MIB module file, byte for byte against golden files in both forms, and what happens when it cannot be
// written or its entries cannot be described.
#include "descriptors/mib_error.h"
#include "descriptors/mib_file.h"
#include "snmp_trap_rows.h"
#include "tests/support/temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace corvane::testing {
namespace {

using ::testing::HasSubstr;

// Folder of the golden files, passed in by the build.
const std::filesystem::path kData = CORVANE_DESCRIPTORS_TEST_DATA;

// A builder function rather than tables, so each run gets fresh tables from it.
struct GoldenCase {
    const char* golden;
    SnmpTrapTables (*tables)();
    MibForm form;
};

class MibGolden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(MibGolden, MatchesByteForByte) {
    TempDir dir;
    const SnmpTrapTables tables = GetParam().tables();
    BuildMibFile(&tables, dir / "out.mib", GetParam().form);
    const std::string written = readFile(dir / "out.mib");
    EXPECT_EQ(written, readFile(kData / GetParam().golden));

    // Besides matching, the file must be pure ASCII, with every line feed preceded by a carriage
    // return, and must end with END and CR LF.
    for (std::size_t i = 0; i < written.size(); ++i) {
        ASSERT_LT(static_cast<unsigned char>(written[i]), 0x80) << "byte " << i;
        if (written[i] == '\n') {
            ASSERT_TRUE(i > 0 && written[i - 1] == '\r') << "bare line feed at byte " << i;
        }
    }
    EXPECT_TRUE(written.ends_with("END\r\n"));
}

// Both table sets in both forms, giving four golden files.
INSTANTIATE_TEST_SUITE_P(Modules, MibGolden,
                         ::testing::Values(GoldenCase{"default.mib", editorDefaultTables, MibForm::Gateway},
                                           GoldenCase{"mixed.mib", mixedTables, MibForm::Gateway},
                                           GoldenCase{"default_smiv2.mib", editorDefaultTables,
                                                      MibForm::Smiv2},
                                           GoldenCase{"mixed_smiv2.mib", mixedTables, MibForm::Smiv2}),
                         [](const auto& instance) {
                             // Names each instance after its golden file up to the first dot, so
                             // default_smiv2.mib gives default_smiv2, since test names take no
                             // dots.
                             std::string name = instance.param.golden;
                             return name.substr(0, name.find('.'));
                         });

TEST(MibFile, WithoutAnSnmpFileTheDefaultObjectsAreWritten) {
    TempDir dir;
    // Null tables give default.mib, the same file editorDefaultTables gives in the gateway form.
    BuildMibFile(nullptr, dir / "gateway.mib", MibForm::Gateway);
    EXPECT_EQ(readFile(dir / "gateway.mib"), readFile(kData / "default.mib"));
}

TEST(MibFile, TheDefaultModuleHoldsEachEntryAndNotification) {
    TempDir dir;
    BuildMibFile(nullptr, dir / "gateway.mib", MibForm::Gateway);
    const std::string text = readFile(dir / "gateway.mib");
    // Entries are numbered from 1: input lampADV0 is bufferinval 1, output lamp63 is bufferoutval
    // 64, and notification trapval64 describes lampADV63.
    EXPECT_THAT(text, HasSubstr("\r\nlampADV0 OBJECT-TYPE SYNTAX INTEGER MAX-ACCESS read-only STATUS current "
                                "DESCRIPTION \"lampADV0\" ::= { bufferinval 1 }\r\n"));
    EXPECT_THAT(text, HasSubstr("\r\nlamp63 OBJECT-TYPE SYNTAX INTEGER MAX-ACCESS read-write STATUS current "
                                "DESCRIPTION \"lamp63\" ::= { bufferoutval 64 }\r\n"));
    EXPECT_THAT(
        text, HasSubstr("\r\ntrapval64 NOTIFICATION-TYPE SYNTAX INTEGER MAX-ACCESS read-only STATUS current "
                        "DESCRIPTION \"lampADV63\" ::= { trapsval 64 }\r\n"));
}

TEST(MibFile, AnEmptyDescriptionOfAnOctetEntryGivesItsNumberedName) {
    TempDir dir;
    // In mixedTables the second input entry is an octet string with an empty description. It is
    // named bufferinval2 from its table and position, and its description stays empty.
    const SnmpTrapTables tables = mixedTables();
    BuildMibFile(&tables, dir / "gateway.mib", MibForm::Gateway);
    EXPECT_THAT(
        readFile(dir / "gateway.mib"),
        HasSubstr("\r\nbufferinval2 OBJECT-TYPE SYNTAX OCTET STRING MAX-ACCESS read-only STATUS current "
                  "DESCRIPTION \"\" ::= { bufferinval 2 }\r\n"));
}

TEST(MibFile, AFileThatCannotBeWrittenIsNamed) {
    TempDir dir;
    const auto out = dir / "missing" / "gateway.mib";
    // Writing into a missing folder throws FileError with the target path and a reason.
    try {
        BuildMibFile(nullptr, out, MibForm::Gateway);
        FAIL() << "writing into a missing folder succeeded";
    } catch (const FileError& error) {
        EXPECT_EQ(error.path(), out);
        EXPECT_FALSE(error.reason().empty());
    }
}

TEST(MibFile, EntriesItCannotDescribeWriteNothing) {
    TempDir dir;
    const auto out = dir.write("gateway.mib", "the earlier module");
    SnmpTrapTables tables = mixedTables();
    // A write row described as "Bad name" makes building throw MibError in either form.
    tables.write.push_back(writeRow("Y", "Int", "Bad name"));
    for (MibForm form : {MibForm::Gateway, MibForm::Smiv2}) {
        EXPECT_THROW(BuildMibFile(&tables, out, form), MibError);
        // The earlier module is left as it was.
        EXPECT_EQ(readFile(out), "the earlier module");
    }
    // Only gateway.mib remains in the folder, so a refused build leaves no other file behind.
    EXPECT_EQ(
        std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()),
        1);
}

} // namespace
} // namespace corvane::testing
