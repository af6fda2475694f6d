// What a build would make now against the images in bin, by decoded field; and whether bin is older than
// the files, from their times alone.
#include "image/image_comparison.h"
#include "image/image_freshness.h"
#include "image_test_support.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <set>
#include <tuple>

namespace corvane::testing {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

const fs::path kSample = fs::path(CORVANE_IMAGE_TEST_DATA) / "sample";

class BinComparison : public ConfigurationFolder {
  protected:
    void SetUp() override {
        for (const auto& entry : fs::directory_iterator(kSample))
            fs::copy_file(entry.path(), folder.path() / entry.path().filename());
        WriteImageFiles(build(), folder.path());
    }
    Comparison compare() { return compareWithBin(build(), folder.path()); }
    std::vector<std::string> lines() {
        std::vector<std::string> described;
        for (const Difference& difference : compare().differences)
            described.push_back(describe(difference));
        return described;
    }
    void replaceInFile(const char* name, std::string_view from, std::string_view to) {
        std::string content = readFile(folder / name);
        const std::size_t at = content.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        write(name, content.replace(at, from.size(), to));
    }
};

TEST_F(BinComparison, RightAfterABuildNothingDiffers) {
    const Comparison comparison = compare();
    EXPECT_TRUE(comparison.equal());
}

// A setting is named as inspect names it, in every image that carries it, and so is the checksum it moves.
TEST_F(BinComparison, AnEditedSettingIsNamedInEachImage) {
    replaceInFile("ParGen.xml", "<MTCPs_IP4>3<", "<MTCPs_IP4>4<");
    EXPECT_THAT(lines(),
                ElementsAre("bank.bin: IpAddress 10.1.2.3 -> 10.1.2.4",
                            "bank.bin: Checksum 0x00000E4D (3661), matches -> 0x00000E4E (3662), matches",
                            "bank_ESP32_1.bin: IpAddress 10.1.2.3 -> 10.1.2.4",
                            "bank_ESP32_1.bin: Checksum 0x00000DCF (3535), matches -> 0x00000DD0 "
                            "(3536), matches"));
}

// Edits of the tables: each changed field of an entry once, an entry that appears or goes as a whole; in the
// tables image and the main image alike.
struct TableEdit {
    const char* file;
    const char* from;
    const char* to;
    std::vector<std::string> expected; // the lines of bank_ESP32_2.bin, each also a line of bank.bin
};

class BinTableEdits : public BinComparison, public ::testing::WithParamInterface<TableEdit> {};

TEST_P(BinTableEdits, AreNamedByEntryAndField) {
    const TableEdit& edit = GetParam();
    replaceInFile(edit.file, edit.from, edit.to);
    const std::vector<std::string> all = lines();
    std::vector<std::string> tables;
    for (const std::string& line : all)
        if (line.starts_with("bank_ESP32_2.bin: ")) tables.push_back(line.substr(18));
    EXPECT_EQ(tables, edit.expected);
    for (const std::string& line : edit.expected)
        EXPECT_THAT(all, ::testing::Contains("bank.bin: " + line));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BinTableEdits,
    ::testing::Values(
        TableEdit{"DALI2_Access.xml",
                  "TimeSend=\"2000\"",
                  "TimeSend=\"2500\"",
                  {"rule 1: TimeSend 2000 ms -> 2500 ms"}},
        TableEdit{"DALI2_Access.xml", "Val=\"254\"", "Val=\"200\"", {"function 1: Brightness 254 -> 200"}},
        TableEdit{"DALI2_Access.xml",
                  "Next_Function=\"2\"",
                  "Next_Function=\"0\"",
                  {"function 1: NextFunction 2 -> 0"}},
        TableEdit{"DALI2_Access.xml",
                  "Enable=\"Y\" DeviceSensor=\"Device\"",
                  "Enable=\"N\" DeviceSensor=\"Device\"",
                  {"rule 1: removed"}},
        TableEdit{
            "DALI_Access.xml", "<DALI_ID_DEVICE_40>0<", "<DALI_ID_DEVICE_40>1<", {"channel 40: added"}}));

TEST_F(BinComparison, AMissingImageIsADifferenceAndAForeignFileAProblem) {
    fs::remove(folder / "bin" / "bank_ESP32_2.bin");
    write("bin/bank_ESP32_1.bin", "not an image");
    const Comparison comparison = compare();
    ASSERT_EQ(comparison.differences.size(), 1u);
    EXPECT_EQ(describe(comparison.differences[0]), "bank_ESP32_2.bin: missing");
    ASSERT_EQ(comparison.problems.size(), 1u);
    EXPECT_EQ(comparison.problems[0].file, "bank_ESP32_1.bin");
    EXPECT_EQ(comparison.problems[0].side, "a");
    EXPECT_THAT(comparison.problems[0].message, ::testing::HasSubstr("12 bytes"));
}

// A settings field that is zero on one side is not shown there by inspect: it reads "zero".
TEST(DecodedImageComparison, AFieldZeroOnOneSideReadsZero) {
    DecodedImage before, after;
    after.entries.push_back({"Settings block", {}, {}, {{"DaliTimeout", "5000"}}, "DaliTimeout = 5000"});
    std::vector<Difference> differences;
    compareDecodedImages("bank.bin", before, after, differences);
    compareDecodedImages("bank.bin", after, before, differences);
    ASSERT_EQ(differences.size(), 2u);
    EXPECT_EQ(describe(differences[0]), "bank.bin: DaliTimeout zero -> 5000");
    EXPECT_EQ(describe(differences[1]), "bank.bin: DaliTimeout 5000 -> zero");
}

// Freshness from the files' times: images missing, older than a file they are made from, or current.
TEST_F(BinComparison, FreshnessFollowsTheTimesOfTheImagesAndTheirFiles) {
    const ProjectFileSet files = ProjectFileSet::inside(folder.path());
    EXPECT_EQ(imageFreshness(files, folder.path()), ImageFreshness::Current);
    const auto built = fs::last_write_time(folder / "bin" / "bank.bin");
    for (const char* source : {"ParGen.xml", "DALI_Access.xml", "DALI2_Access.xml"}) {
        SCOPED_TRACE(source);
        fs::last_write_time(folder / source, built + std::chrono::seconds(2));
        EXPECT_EQ(imageFreshness(files, folder.path()), ImageFreshness::Stale);
        fs::last_write_time(folder / source, built - std::chrono::seconds(2));
        EXPECT_EQ(imageFreshness(files, folder.path()), ImageFreshness::Current);
    }
    // A file the configuration does not have gives the images nothing to be older than.
    fs::remove(folder / "DALI2_Access.xml");
    EXPECT_EQ(imageFreshness(files, folder.path()), ImageFreshness::Current);
    // The editors' files that no image is made from do not count.
    write("KNX_SetAccess.xml", "<BACnet_to_KNX/>");
    fs::last_write_time(folder / "KNX_SetAccess.xml", built + std::chrono::seconds(2));
    EXPECT_EQ(imageFreshness(files, folder.path()), ImageFreshness::Current);
    fs::remove(folder / "bin" / "bank_ESP32_1.bin");
    EXPECT_EQ(imageFreshness(files, folder.path()), ImageFreshness::Missing);
}

} // namespace
} // namespace corvane::testing
