// corvane-cli fleet: sites made from a template, checked and built; --update keeps hand changes; a failing
// site leaves nothing behind.
#include "tests/cli/run_cli.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

namespace fs = std::filesystem;
using testing::readFile;
using testing::runCli;

// The three images that the sample builds; every site's images are compared one by one.
const fs::path kSample = fs::path(CORVANE_IMAGE_TEST_DATA) / "sample";
const char* const kImages[] = {"bank.bin", "bank_ESP32_1.bin", "bank_ESP32_2.bin"};

// The sample configuration as the template, an empty PROJECTS folder beside it.
class CliFleet : public ::testing::Test {
  protected:
    // The fleet command works from dir, where Template and PROJECTS are relative folders.
    void SetUp() override {
        fs::copy(kSample, dir / "Template");
        fs::create_directories(dir / "PROJECTS");
    }
    // Each call overwrites sites.csv and runs fleet on Template and PROJECTS, with any extra words
    // appended.
    testing::ProgramResult fleet(const std::string& csv, std::vector<std::string> more = {}) {
        dir.write("sites.csv", csv);
        std::vector<std::string> words = {"fleet", "Template", "sites.csv", "--projects", "PROJECTS"};
        words.insert(words.end(), more.begin(), more.end());
        return runCli(words, dir.path());
    }
    // Every entry of PROJECTS, hidden ones included.
    std::vector<std::string> projects() const {
        // The names are sorted so that comparisons with an expected vector do not depend on the
        // directory's iteration order.
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir / "PROJECTS"))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    testing::TempDir dir;
};

// Each site's images are those `build` makes of the same files in a folder of their own.
TEST_F(CliFleet, EverySiteIsCheckedAndBuiltAsAloneInParallel) {
    // 24 sites built with two jobs. The third column names a cell as file:table:row:column.
    // Odd-numbered sites set channel 12's Enable to Y and even-numbered sites set it to N.
    constexpr int kSites = 24;
    std::string csv = "Name,IP address,DALI_Access.xml:channel:12:Enable\r\n";
    for (int i = 1; i <= kSites; ++i)
        csv += "Floor " + std::to_string(i) + ",10.1.2." + std::to_string(i) + "," + (i % 2 ? "Y" : "N") +
               "\r\n";
    const auto result = fleet(csv, {"--build", "--jobs", "2"});
    ASSERT_EQ(result.exitCode, 0) << result.out << result.err;
    EXPECT_NE(result.out.find("Floor 7: created\n"), std::string::npos);
    EXPECT_TRUE(result.out.ends_with(std::to_string(kSites) + " sites: " + std::to_string(kSites) +
                                     " created, 0 updated, 0 with problems\n"))
        << result.out;
    ASSERT_EQ(projects().size(), static_cast<std::size_t>(kSites));
    // Each site is copied to a fresh "alone" folder without bin and rebuilt there. Its images must
    // match byte for byte, so parallel builds cannot mix files between sites.
    for (int i = 1; i <= kSites; ++i) {
        const fs::path site = dir / "PROJECTS" / ("Floor " + std::to_string(i));
        const fs::path alone = dir / "alone";
        fs::remove_all(alone);
        fs::copy(site, alone, fs::copy_options::recursive);
        fs::remove_all(alone / "bin");
        ASSERT_EQ(runCli({"build", alone.string()}).exitCode, 0);
        for (const char* image : kImages)
            EXPECT_EQ(readFile(site / "bin" / image), readFile(alone / "bin" / image)) << site << image;
    }
    const auto drift = runCli({"diff", "Template", "PROJECTS/Floor 7"}, dir.path());
    EXPECT_EQ(drift.out, "ParGen.xml: IP address 10.1.2.3 -> 10.1.2.7\n"
                         "DALI_Access.xml: channel 12: Enable N -> Y\n");
}

TEST_F(CliFleet, UpdateRewritesTheOverriddenCellsAndKeepsAHandChange) {
    ASSERT_EQ(fleet("Name,IP address\r\nLobby,10.1.2.50\r\n").exitCode, 0);
    const fs::path rules = dir / "PROJECTS" / "Lobby" / "DALI2_Access.xml";
    std::string content = readFile(rules);
    // 15 is the length of Mnemonic="lamp", which the hand change replaces with hall.
    content.replace(content.find("Mnemonic=\"lamp\""), 15, "Mnemonic=\"hall\"");
    dir.write("PROJECTS/Lobby/DALI2_Access.xml", content);

    // Running again without --update is refused for the existing site. It exits 1 and is counted
    // as having problems.
    auto result = fleet("Name,IP address\r\nLobby,10.1.2.51\r\n");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "Lobby: problems\n  exists already (--update rewrites its overridden cells)\n"
                          "1 sites: 0 created, 0 updated, 1 with problems\n");

    // With --update only the overridden address is rewritten to .51. The hand-changed mnemonic
    // survives, and PROJECTS holds nothing but Lobby.
    result = fleet("Name,IP address\r\nLobby,10.1.2.51\r\n", {"--update"});
    EXPECT_EQ(result.exitCode, 0) << result.out;
    EXPECT_EQ(result.out, "Lobby: updated\n1 sites: 0 created, 1 updated, 0 with problems\n");
    const auto drift = runCli({"diff", "Template", "PROJECTS/Lobby"}, dir.path());
    EXPECT_EQ(drift.out, "ParGen.xml: IP address 10.1.2.3 -> 10.1.2.51\n"
                         "DALI2_Access.xml: rule 3: Mnemonic lamp -> hall\n");
    EXPECT_EQ(projects(), std::vector<std::string>{"Lobby"});
}

// A site whose check fails, whose cell names nothing or whose name cannot be a folder is not made, and
// nothing of it is left; the other sites are made.
TEST_F(CliFleet, AFailingSiteLeavesNothingBehind) {
    const auto result =
        fleet("Name,IP address\r\nGood,10.1.2.9\r\nBad,10.1.2.300\r\nNo/Name,10.1.2.10\r\n", {"--build"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.out.find("Good: created\nBad: problems\n  ParGen.xml: "), std::string::npos)
        << result.out;
    EXPECT_NE(result.out.find("No/Name: problems\n"), std::string::npos) << result.out;
    EXPECT_TRUE(result.out.ends_with("3 sites: 1 created, 0 updated, 2 with problems\n")) << result.out;
    EXPECT_EQ(projects(), std::vector<std::string>{"Good"});
}

TEST_F(CliFleet, AColumnThatNamesNoCellMakesNoSite) {
    const auto result = fleet("Name,DALI_Access.xml:channel:64:Enable,Colour\r\nA,Y,red\r\n");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, "sites.csv: line 1: column \"DALI_Access.xml:channel:64:Enable\": the table has no "
                          "row \"64\"\n"
                          "sites.csv: line 1: column \"Colour\": is neither a communication setting nor "
                          "<file>:<table>:<row>:<column>\n");
    EXPECT_TRUE(projects().empty());
}

} // namespace
} // namespace corvane
