// corvane-cli diff A B: one line per difference, exit 0 equal, 1 differ, 2 bad usage; --format json in its
// documented shape (a golden file); diff A --images: bin against what a build would make now.
#include "tests/cli/run_cli.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

namespace fs = std::filesystem;
using testing::readFile;
using testing::runCli;

const fs::path kSample = fs::path(CORVANE_IMAGE_TEST_DATA) / "sample";
const fs::path kData = fs::path(CORVANE_CLI_TEST_DATA);

// This text replaces the closing tag of the DALI2 rules table, so it appends one row (rule 4) and
// closes the table again. The parameterised test and the JSON test both use it.
const char* kFourthRule =
    "<row Enable=\"Y\" DeviceSensor=\"Sensor\" Type=\"Push Button\" ChannelNumber=\"4\" "
    "Instance=\"0\" Command=\"0\" TimeSend=\"0\" TimeOut=\"0\" Function=\"0 - None\" "
    "Position=\"0\" NumBytes=\"1\" Mnemonic=\"new\"/></DALI2_SetAccess_Rules>";

// Two copies of the sample configuration, A and B, side by side.
class CliDiff : public ::testing::Test {
  protected:
    // A and B start as identical copies, so any difference the diff reports comes from an edit
    // made to B.
    void SetUp() override {
        for (const char* side : {"A", "B"})
            fs::copy(kSample, dir / side);
    }
    // Replaces the first occurrence of from with to, in B only. If from is not found, ASSERT_NE
    // records a fatal failure and returns before writing, so a stale pattern fails loudly instead
    // of leaving the two sides equal.
    void edit(const char* name, std::string_view from, std::string_view to) {
        const fs::path path = dir / "B" / name;
        std::string content = readFile(path);
        const std::size_t at = content.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        dir.write(std::string("B/") + name, content.replace(at, from.size(), to));
    }
    testing::TempDir dir;
};

// One case of the parameterised test: the file, the text replaced, its replacement, and the single
// line that diff must print for it.
struct Edit {
    const char* file;
    const char* from;
    const char* to;
    const char* line;
};

class CliDiffEdits : public CliDiff, public ::testing::WithParamInterface<Edit> {};

// runCli runs with dir as its working directory, so A and B resolve as relative folders. Exit 1
// means the sides differ, and nothing may reach standard error.
TEST_P(CliDiffEdits, AreOneLineEach) {
    edit(GetParam().file, GetParam().from, GetParam().to);
    const auto result = runCli({"diff", "A", "B"}, dir.path());
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, std::string(GetParam().line) + "\n");
    EXPECT_EQ(result.err, "");
}

INSTANTIATE_TEST_SUITE_P(Lines, CliDiffEdits,
                         ::testing::Values(Edit{"ParGen.xml", "<MTCPs_IP4>3<", "<MTCPs_IP4>4<",
                                                "ParGen.xml: IP address 10.1.2.3 -> 10.1.2.4"},
                                           Edit{"DALI_Access.xml", "<DALI_ID_DEVICE_12>0<",
                                                "<DALI_ID_DEVICE_12>1<",
                                                "DALI_Access.xml: channel 12: Enable N -> Y"},
                                           Edit{"DALI2_Access.xml", "</DALI2_SetAccess_Rules>", kFourthRule,
                                                "DALI2_Access.xml: rule 4: added"},
                                           Edit{"DALI2_Access.xml", "Mnemonic=\"lamp\"", "Mnemonic=\" lamp\"",
                                                "DALI2_Access.xml: rule 3: Mnemonic lamp -> \" lamp\""}));

TEST_F(CliDiff, EqualSidesPrintNothingAndExitZero) {
    const auto result = runCli({"diff", "A", "B"}, dir.path());
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, "");
}

// Three edits to B are combined with a DALI_Access.xml that only B has and an SNMP_Trap.xml that
// only A has. The whole output must equal the golden file byte for byte.
TEST_F(CliDiff, JsonHasItsDocumentedShape) {
    edit("ParGen.xml", "<MTCPs_IP4>3<", "<MTCPs_IP4>4<");
    edit("DALI_Access.xml", "<DALI_ID_DEVICE_12>0<", "<DALI_ID_DEVICE_12>1<");
    edit("DALI2_Access.xml", "</DALI2_SetAccess_Rules>", kFourthRule);
    fs::remove(dir / "A" / "DALI_Access.xml");
    dir.write("A/SNMP_Trap.xml", "<SNMP_Trap>");
    const auto result = runCli({"diff", "A", "B", "--format", "json"}, dir.path());
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, readFile(kData / "diff.json"));
}

// The unreadable file exists only in B. Nothing goes to standard output. rfind(prefix, 0) == 0
// checks that the message on standard error starts with the folder and then the file.
TEST_F(CliDiff, AFileThatCannotBeReadIsToldWithItsFolder) {
    dir.write("B/SNMP_Trap.xml", "<SNMP_Trap>");
    const auto result = runCli({"diff", "A", "B"}, dir.path());
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err.rfind("B: SNMP_Trap.xml: ", 0), 0u) << result.err;
}

// These must exit 2 with the usage text: a missing folder, an unknown format, one folder without
// --images, --images with two folders, and --images on a missing folder. The last word printed
// names the case that failed.
TEST_F(CliDiff, BadUsageExitsTwo) {
    for (const std::vector<std::string>& words :
         std::vector<std::vector<std::string>>{{"diff", "A", "missing"},
                                               {"diff", "A", "B", "--format", "xml"},
                                               {"diff", "A"},
                                               {"diff", "A", "B", "--images"},
                                               {"diff", "missing", "--images"}}) {
        const auto result = runCli(words, dir.path());
        EXPECT_EQ(result.exitCode, 2) << words.back();
        EXPECT_EQ(result.out, "");
        EXPECT_NE(result.err.find("usage: corvane-cli diff"), std::string::npos) << result.err;
    }
}

// diff A --images: bin's images against what build makes of A's files now, by decoded field as inspect shows
// them.
class CliDiffImages : public CliDiff {
  protected:
    // Building B first makes B/bin match B's current files. If that build fails, SetUp stops and
    // the test body does not run.
    void SetUp() override {
        CliDiff::SetUp();
        ASSERT_EQ(runCli({"build", "B"}, dir.path()).exitCode, 0);
    }
    // Runs diff B --images with any extra words appended after it.
    testing::ProgramResult images(std::vector<std::string> more = {}) {
        std::vector<std::string> words = {"diff", "B", "--images"};
        words.insert(words.end(), more.begin(), more.end());
        return runCli(words, dir.path());
    }
};

TEST_F(CliDiffImages, RightAfterABuildNothingDiffers) {
    const auto result = images();
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, "");
}

// One address edit changes two decoded fields in each of two images, the address and its checksum;
// bank_ESP32_2.bin does not appear. In the JSON form, side a is the existing B/bin and side b is
// what B builds to.
TEST_F(CliDiffImages, AnEditIsNamedByDecodedField) {
    edit("ParGen.xml", "<MTCPs_IP4>3<", "<MTCPs_IP4>4<");
    const auto result = images();
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out,
              "bank.bin: IpAddress 10.1.2.3 -> 10.1.2.4\n"
              "bank.bin: Checksum 0x00000E4D (3661), matches -> 0x00000E4E (3662), matches\n"
              "bank_ESP32_1.bin: IpAddress 10.1.2.3 -> 10.1.2.4\n"
              "bank_ESP32_1.bin: Checksum 0x00000DCF (3535), matches -> 0x00000DD0 (3536), matches\n");
    const auto json = images({"--format", "json"});
    EXPECT_EQ(json.exitCode, 1);
    EXPECT_NE(json.out.find("\"a\": \"B/bin\",\n  \"b\": \"B\""), std::string::npos) << json.out;
}

// A missing image is reported on standard output. An image replaced by foreign bytes is reported
// on standard error under B/bin; "not an image" is 12 bytes.
TEST_F(CliDiffImages, AMissingImageIsNamedAndAForeignOneToldOnStandardError) {
    fs::remove(dir / "B" / "bin" / "bank_ESP32_2.bin");
    dir.write("B/bin/bank.bin", "not an image");
    const auto result = images();
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "bank_ESP32_2.bin: missing\n");
    EXPECT_EQ(result.err.rfind("B/bin: bank.bin: holds 12 bytes", 0), 0u) << result.err;
}

} // namespace
} // namespace corvane
