// corvane-cli gsdml: the file named as the window names it, the folder it goes to, replacing only with
// --force, and the refusals.
#include "descriptors/gsdml_file_name.h"
#include "tests/cli/run_cli.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

namespace fs = std::filesystem;
using testing::readFile;
using testing::runCli;
using testing::TempDir;

// CORVANE_DESCRIPTORS_TEST_DATA must be defined by the build; the folder holds the two_channels
// configuration and the golden GSDML file that output is compared against.
const fs::path kData = CORVANE_DESCRIPTORS_TEST_DATA;
// The third test expects this same name for --user _Plant as for --user Plant, so both users must
// map to one file name.
const std::string kGoldenName = "GSDML-V2.31-Telvor-QD51330_Plant-20240131.xml";

// A copy of the configuration with two channels and DALI-2 enabled.
struct Configuration {
    // Each Configuration owns its own temporary folder, so no two tests touch the same files.
    TempDir dir;
    // Exactly two files are copied; several tests later count two entries in the folder to show
    // that a run wrote nothing there.
    Configuration() {
        for (const char* file : {"ParGen.xml", "DALI_Access.xml"})
            fs::copy_file(kData / "two_channels" / file, dir / file);
    }
    std::string path() const { return dir.path().string(); }
};

TEST(CliGsdml, WritesTheGoldenFileAndPrintsItsPath) {
    Configuration config;
    // A fixed user and date make the file name predictable, so the written file can be compared
    // byte for byte with the golden one.
    auto result = runCli({"gsdml", config.path(), "--user", "Plant", "--date", "20240131"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // Standard output holds only the written path and a newline, and the file goes into the
    // configuration folder when no --out-dir is given.
    EXPECT_EQ(result.out, (config.dir / kGoldenName).string() + "\n");
    EXPECT_EQ(readFile(config.dir / kGoldenName), readFile(kData / kGoldenName));
}

TEST(CliGsdml, TodayIntoAnotherFolder) {
    Configuration config;
    TempDir out;
    auto result = runCli({"gsdml", config.path(), "--out-dir", out.path().string()});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // The day may turn while the program runs.
    const std::string name = std::string(kGsdmlFixedPart) + gsdmlDatePart(localDateToday());
    EXPECT_EQ(result.out, (out / name).string() + "\n");
    EXPECT_TRUE(fs::exists(out / name));
    // The configuration folder still has only its two copied files, so with --out-dir nothing is
    // written beside the configuration.
    EXPECT_EQ(std::distance(fs::directory_iterator(config.dir.path()), fs::directory_iterator()), 2);
}

TEST(CliGsdml, AnExistingFileIsReplacedOnlyWithForce) {
    Configuration config;
    // A file already sits under the golden name; its content "old" must survive the run that is
    // refused.
    config.dir.write(kGoldenName, "old");
    const std::vector<std::string> args = {"gsdml", config.path(), "--date", "20240131", "--user", "_Plant"};
    auto refused = runCli(args);
    // A clash with an existing file exits with 1, unlike the usage errors below, which exit with
    // 2, and the message names the file.
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.err.find(kGoldenName), std::string::npos) << refused.err;
    EXPECT_EQ(readFile(config.dir / kGoldenName), "old");

    // Here --force comes right after the folder; the same run then replaces "old" with the golden
    // bytes.
    auto forced = runCli({"gsdml", config.path(), "--force", "--date", "20240131", "--user", "_Plant"});
    EXPECT_EQ(forced.exitCode, 0) << forced.err;
    EXPECT_EQ(readFile(config.dir / kGoldenName), readFile(kData / kGoldenName));
}

TEST(CliGsdml, RefusesBadUsageAndWritesNothing) {
    Configuration config;
    const std::string dir = config.path();
    // Every case is a usage error: no folder, a missing folder, a date in the wrong form or one
    // that does not exist, --user without a value, a repeated option, an unknown option, an extra
    // argument, a missing output folder, or a user holding a path part or '|'.
    const std::vector<std::vector<std::string>> cases = {
        {"gsdml"},
        {"gsdml", "--user", "Plant"},
        {"gsdml", dir + "/missing"},
        {"gsdml", dir, "--date", "2024-01-31"},
        {"gsdml", dir, "--date", "20240230"},
        {"gsdml", dir, "--user"},
        {"gsdml", dir, "--user", "a", "--user", "b"},
        {"gsdml", dir, "--force", "--force"},
        {"gsdml", dir, "--colour", "red"},
        {"gsdml", dir, "extra"},
        {"gsdml", dir, "--out-dir", dir + "/missing"},
        {"gsdml", dir, "--user", "../elsewhere"},
        {"gsdml", dir, "--user", "a|b"},
    };
    for (const auto& args : cases) {
        auto result = runCli(args);
        EXPECT_EQ(result.exitCode, 2) << ::testing::PrintToString(args);
        EXPECT_FALSE(result.err.empty());
        EXPECT_TRUE(result.out.empty());
    }
    // After all thirteen refused runs, the folder still holds only its two copied files.
    EXPECT_EQ(std::distance(fs::directory_iterator(config.dir.path()), fs::directory_iterator()), 2);
}

TEST(CliGsdml, AConfigurationFileThatCannotBeReadIsReported) {
    Configuration config;
    // The unclosed root element makes DALI_Access.xml unreadable; the run exits with 1, names that
    // file and writes no GSDML file.
    config.dir.write("DALI_Access.xml", "<DALI_Access>");
    auto result = runCli({"gsdml", config.path(), "--date", "20240131"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.err.find("DALI_Access.xml"), std::string::npos) << result.err;
    EXPECT_EQ(std::distance(fs::directory_iterator(config.dir.path()), fs::directory_iterator()), 2);
}

} // namespace
} // namespace corvane
