// The EDS file byte for byte against golden files, the lines the edge cases turn on, and what happens when
// it cannot be written or its rows cannot be described.
#include "canopen_rows.h"
#include "editors/can_canopen/eds_error.h"
#include "editors/can_canopen/eds_writer.h"
#include "tests/support/temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace corvane::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Writes EDS files from named cases and compares each one byte for byte with the golden file of
// the same name in the test data folder. It also checks that every byte is ASCII and that every
// line ends in CR LF. The narrower tests pick one case by name and read single sections through
// sectionOf. The last two tests check that rows the writer cannot describe throw EdsError and
// leave the earlier file and the folder as they were. They also check that an unwritable path
// throws FileError naming that path.
const std::filesystem::path kData = CORVANE_CANOPEN_TEST_DATA;

// Every call writes to the same out.eds inside dir, so a second call on one TempDir replaces the
// first file.
std::string writeCase(const TempDir& dir, const EdsCase& c) {
    WriteEdsFile(dir / "out.eds", c.pdos, c.server, c.time);
    return readFile(dir / "out.eds");
}

// Returns a copy, so a test can change the case's rows without touching edsCases(). An unknown
// name is a mistake in the test itself, hence logic_error rather than a failed expectation.
EdsCase caseNamed(std::string_view name) {
    for (EdsCase& c : edsCases())
        if (c.name == name) return c;
    throw std::logic_error("no EDS case " + std::string(name));
}

// The lines of section [name], without the header and the empty line that ends it.
std::string sectionOf(const std::string& file, const std::string& name) {
    const std::string eds = "\r\n" + file; // the first section too follows a line end
    const std::string header = "\r\n[" + name + "]\r\n";
    const std::size_t start = eds.find(header);
    // A missing section gives a marker text instead of throwing, so the EXPECT on it fails with a
    // readable message.
    if (start == std::string::npos) return "(no section " + name + ")";
    const std::size_t body = start + header.size();
    // The body runs to the first blank line and keeps its last CR LF, because the +2 keeps the end
    // of the last line and drops the blank line: "[A]\r\nx=1\r\n\r\n" gives "x=1\r\n". With no
    // blank line after it, npos + 2 wraps and substr returns the rest of the file.
    return eds.substr(body, eds.find("\r\n\r\n", body) + 2 - body);
}

class EdsGolden : public ::testing::TestWithParam<EdsCase> {};

TEST_P(EdsGolden, MatchesByteForByte) {
    TempDir dir;
    const std::string written = writeCase(dir, GetParam());
    // The golden file is named after the case, so a case added to edsCases() needs a matching .eds
    // in the test data.
    EXPECT_EQ(written, readFile(kData / (std::string(GetParam().name) + ".eds")));
    for (std::size_t i = 0; i < written.size(); ++i) {
        // ASSERT stops at the first bad byte, so one fault yields one failure and not one per
        // byte.
        ASSERT_LT(static_cast<unsigned char>(written[i]), 0x80) << "byte " << i;
        if (written[i] == '\n') {
            // i > 0 is tested first, so a line feed at byte 0 does not read before the string.
            ASSERT_TRUE(i > 0 && written[i - 1] == '\r') << "bare line feed at byte " << i;
        }
    }
    EXPECT_TRUE(written.ends_with("\r\n\r\n\r\n")) << "the last section's empty line and one more";
}

// The case name becomes the test name, so case names may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Files, EdsGolden, ::testing::ValuesIn(edsCases()),
                         [](const auto& instance) { return std::string(instance.param.name); });

// With no PDO or server rows, the file lists only the three mandatory objects and the eight
// optional ones, ending at 0x1280. No receive PDO section exists, and the case's time is written
// as both creation and modification time.
TEST(EdsFile, WithoutProjectFilesOnlyTheFixedObjects) {
    TempDir dir;
    const std::string eds = writeCase(dir, caseNamed("no_project_files"));
    EXPECT_THAT(sectionOf(eds, "DeviceInfo"), HasSubstr("NrOfRXPDO=0\r\nNrOfTXPDO=0\r\n"));
    EXPECT_EQ(sectionOf(eds, "MandatoryObjects"),
              "SupportedObjects=3\r\n1=0x1000\r\n2=0x1001\r\n3=0x1018\r\n");
    EXPECT_THAT(sectionOf(eds, "OptionalObjects"), HasSubstr("SupportedObjects=8\r\n"));
    EXPECT_THAT(sectionOf(eds, "OptionalObjects"), HasSubstr("8=0x1280\r\n"));
    EXPECT_EQ(sectionOf(eds, "ManufacturerObjects"), "SupportedObjects=0\r\n");
    EXPECT_THAT(sectionOf(eds, "FileInfo"), HasSubstr("CreationTime=01:05PM\r\nCreationDate=12-09-2025\r\n"));
    EXPECT_THAT(sectionOf(eds, "FileInfo"),
                HasSubstr("ModificationTime=01:05PM\r\nModificationDate=12-09-2025\r\n"));
    EXPECT_THAT(eds, Not(HasSubstr("[1400]")));
}

// One receive PDO adds 0x1400, 0x1600 and 0x7000, raising SupportedObjects from 8 to 11.
TEST(EdsFile, OneReceivePdo) {
    TempDir dir;
    const std::string eds = writeCase(dir, caseNamed("one_receive_pdo"));
    EXPECT_THAT(sectionOf(eds, "DeviceInfo"), HasSubstr("NrOfRXPDO=1\r\n"));
    EXPECT_THAT(sectionOf(eds, "OptionalObjects"), HasSubstr("SupportedObjects=11\r\n"));
    EXPECT_THAT(sectionOf(eds, "OptionalObjects"), HasSubstr("9=0x1400\r\n10=0x1600\r\n11=0x7000\r\n"));
    EXPECT_THAT(sectionOf(eds, "1400sub1"), HasSubstr("DefaultValue=0x00000181\r\n"));
    // SubNumber counts sub 0 as well, so 3 matches the two mappings checked below.
    EXPECT_THAT(sectionOf(eds, "1600"), HasSubstr("SubNumber=3\r\n"));
    // A mapping value packs index, subindex and bit length: 0x70000108 is 0x7000 sub 0x01, 8 bits.
    EXPECT_THAT(sectionOf(eds, "1600sub1"), HasSubstr("DefaultValue=0x70000108\r\n"));
    EXPECT_THAT(sectionOf(eds, "1600sub2"), HasSubstr("DefaultValue=0x70000208\r\n"));
    EXPECT_THAT(sectionOf(eds, "7000"), HasSubstr("ParameterName=RPDO1\r\n"));
    EXPECT_THAT(sectionOf(eds, "7000sub1"), HasSubstr("ParameterName=b1\r\n"));
    EXPECT_THAT(sectionOf(eds, "7000sub2"), HasSubstr("ParameterName=b2\r\n"));
    // Hour 0 is written as 00, not 12.
    EXPECT_THAT(sectionOf(eds, "FileInfo"), HasSubstr("CreationTime=00:15AM\r\n"));
}

TEST(EdsFile, ServerRowsBecomeManufacturerObjects) {
    TempDir dir;
    const std::string eds = writeCase(dir, caseNamed("server_rows"));
    EXPECT_EQ(sectionOf(eds, "ManufacturerObjects"),
              "SupportedObjects=4\r\n1=0x2000\r\n2=0x2100\r\n3=0x2200\r\n4=0x2300\r\n");
    EXPECT_THAT(sectionOf(eds, "2000"), HasSubstr("SubNumber=3\r\n"));
    // The subentries are 1 and 3, so SubNumber 3 counts sub 0 plus two rows. Sub 0's DefaultValue
    // is the highest subindex, 3.
    EXPECT_THAT(sectionOf(eds, "2000sub0"), HasSubstr("DefaultValue=0x03\r\n"));
    // 0x0006 is the CANopen UNSIGNED16 type and 0x0007 UNSIGNED32, which NByte 3 and 4 both map
    // to.
    EXPECT_THAT(sectionOf(eds, "2000sub1"), HasSubstr("DataType=0x0006\r\n"));
    EXPECT_THAT(sectionOf(eds, "2000sub1"), HasSubstr("AccessType=rw\r\n"));
    EXPECT_THAT(sectionOf(eds, "2000sub3"), HasSubstr("AccessType=ro\r\n"));
    EXPECT_LT(eds.find("[2000sub1]"), eds.find("[2000sub3]"));
    // Sub 0 among the rows: SubNumber counts the rows and no sub 0 is made up; NByte 3 and 4 are 32-bit.
    EXPECT_THAT(sectionOf(eds, "2100"), HasSubstr("SubNumber=2\r\n"));
    // Both sub 0 and sub 1 come from rows described alike, so their section bodies match text for
    // text.
    EXPECT_EQ(sectionOf(eds, "2100sub0"), sectionOf(eds, "2100sub1"));
    EXPECT_THAT(sectionOf(eds, "2100sub0"), HasSubstr("DataType=0x0007\r\n"));
    EXPECT_THAT(sectionOf(eds, "FileInfo"), HasSubstr("CreationTime=12:30PM\r\n"));
}

// Subindexes are written in uppercase hexadecimal without leading zeros: 10 is "A", 16 is "10" and
// 255 is "FF".
TEST(EdsFile, SubentrySectionsNameTheSubindexInHexadecimal) {
    TempDir dir;
    const std::string eds = writeCase(dir, caseNamed("subindex_ten_and_more"));
    for (const char* section :
         {"[2000sub0]", "[2000sub9]", "[2000subA]", "[2000subF]", "[2000sub10]", "[2000subFF]"})
        EXPECT_THAT(eds, HasSubstr(std::string("\r\n") + section + "\r\n"));
    EXPECT_THAT(sectionOf(eds, "2000"), HasSubstr("SubNumber=6\r\n"));
    // Sub 0 holds the highest subindex, 0xFF, while SubNumber counts only the six sections.
    EXPECT_THAT(sectionOf(eds, "2000sub0"), HasSubstr("DefaultValue=0xFF\r\n"));
}

TEST(EdsFile, DimensionZeroAndNoNumber) {
    TempDir dir;
    const std::string eds = writeCase(dir, caseNamed("both_directions"));
    // A PDO of Dimension 0 gets a mapping object that has only sub 0, set to 0x00.
    EXPECT_THAT(sectionOf(eds, "1601"), HasSubstr("SubNumber=1\r\n"));
    EXPECT_THAT(sectionOf(eds, "1601sub0"), HasSubstr("DefaultValue=0x00\r\n"));
    EXPECT_THAT(eds, Not(HasSubstr("[1601sub1]")));
    EXPECT_THAT(sectionOf(eds, "7001"), HasSubstr("SubNumber=1\r\n"));
    EXPECT_THAT(sectionOf(eds, "1A00"), HasSubstr("SubNumber=9\r\n"))
        << "a Dimension that is no number counts 8";
    // 0x70500808 maps 0x7050 sub 8, 8 bits, which is the eighth byte of the PDO that counts 8.
    EXPECT_THAT(sectionOf(eds, "1A00sub8"), HasSubstr("DefaultValue=0x70500808\r\n"));
    // 0x0005 is the CANopen UNSIGNED8 type.
    EXPECT_THAT(sectionOf(eds, "7050sub1"),
                HasSubstr("ParameterName=l1\r\nObjectType=0x07\r\nDataType=0x0005\r\n"
                          "AccessType=rwr\r\n"));
    EXPECT_THAT(sectionOf(eds, "7050sub0"), HasSubstr("AccessType=rw\r\n"));
    EXPECT_THAT(sectionOf(eds, "1801sub1"), HasSubstr("DefaultValue=0xFFFFFFFF\r\n"));
    EXPECT_THAT(sectionOf(eds, "1802sub1"), HasSubstr("DefaultValue=0x00000000\r\n"));
    EXPECT_THAT(sectionOf(eds, "1A01"), HasSubstr("ParameterName=Transmit PDO Mapping Parameter 2\r\n"));
    EXPECT_THAT(sectionOf(eds, "1601"), HasSubstr("ParameterName=Receive PDO Mapping Parameter\r\n"));
    EXPECT_THAT(sectionOf(eds, "FileInfo"), HasSubstr("CreationTime=11:59PM\r\nCreationDate=01-31-2025\r\n"));
}

TEST(EdsFile, RowsItCannotDescribeWriteNothing) {
    TempDir dir;
    const auto out = dir.write("gateway.eds", "the earlier sheet");
    EdsCase refused = caseNamed("server_rows");
    // 8192 is 0x2000, and this case already describes 0x2000 sub 3, so the row repeats an entry.
    refused.server.write.push_back(serverRow("8192", "3", "4"));
    EXPECT_THROW(WriteEdsFile(out, refused.pdos, refused.server, refused.time), EdsError);
    refused = caseNamed("one_receive_pdo");
    // A Dimension of 9 lies outside 0 to 8.
    refused.pdos.receive.push_back(receivePdoRow("386", "9"));
    EXPECT_THROW(WriteEdsFile(out, refused.pdos, refused.server, refused.time), EdsError);
    EXPECT_EQ(readFile(out), "the earlier sheet");
    // The folder still holds only gateway.eds, so a refusal leaves no temporary file behind.
    EXPECT_EQ(
        std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()),
        1);
}

TEST(EdsFile, AFileThatCannotBeWrittenIsNamed) {
    TempDir dir;
    // The missing folder is never created, so opening the file fails.
    const auto out = dir / "missing" / "gateway.eds";
    try {
        WriteEdsFile(out, {}, {}, {});
        FAIL() << "writing into a missing folder succeeded";
    } catch (const FileError& error) {
        EXPECT_EQ(error.path(), out);
        EXPECT_FALSE(error.reason().empty());
    }
}

} // namespace
} // namespace corvane::testing
