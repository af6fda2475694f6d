// check and fleet on a folder a kill left mid-write: a save of the DALI window's two files stopped between
// its renames (tables.journal, DALI_Access.xml renamed, DALI2_Access.xml's new content still under its
// temporary name) is finished before anything is checked or copied into a site, as build finishes it; a
// journal that cannot be finished is an error; images a build left unfinished are a warning of check.
#include "common/sha256.h"
#include "tests/cli/run_cli.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

namespace fs = std::filesystem;
using testing::readFile;
using testing::runCli;

const fs::path kSample = fs::path(CORVANE_IMAGE_TEST_DATA) / "sample";
constexpr const char* kPending = "DALI2_Access.xml.tmp-00000000000000a1";

// A copy of the sample whose DALI save was stopped before DALI2_Access.xml's rename; `newDali2` is the
// content that save was writing.
void plantStoppedSave(const testing::TempDir& dir, const fs::path& folder, const std::string& newDali2) {
    fs::copy(kSample, folder);
    const fs::path relative = fs::relative(folder, dir.path());
    dir.write((relative / kPending).string(), newDali2);
    dir.write((relative / "tables.journal").string(),
              "corvane file set 1\nDALI_Access.xml\tDALI_Access.xml.tmp-00000000000000a0\t" +
                  sha256Hex(readFile(folder / "DALI_Access.xml")) + "\nDALI2_Access.xml\t" + kPending + "\t" +
                  sha256Hex(newDali2) + "\n");
}

// The sample's rules with the first one's channel changed: 99 is one the DALI window refuses.
std::string dali2WithChannel(const std::string& channel) {
    std::string text = readFile(kSample / "DALI2_Access.xml");
    const std::string was = "ChannelNumber=\"3\"";
    text.replace(text.find(was), was.size(), "ChannelNumber=\"" + channel + "\"");
    return text;
}

TEST(CliInterruptedWrites, CheckFinishesAStoppedSaveFirstOrReportsIt) {
    const std::string refused = dali2WithChannel("99");
    const struct {
        const char* name;
        bool pendingGone; // the temporary is gone while DALI2_Access.xml holds the old content
        int exitCode;
        const char* firstLine;
    } cases[] = {
        {"finished, then its rules checked", false, 1, "DALI2_Access.xml: "},
        {"cannot be finished", true, 1,
         "tables.journal: records a write of \"DALI2_Access.xml\" that was interrupted and cannot be "
         "finished: "
         "its new content is gone\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing::TempDir dir;
        const fs::path folder = dir / "Plant";
        plantStoppedSave(dir, folder, refused);
        if (c.pendingGone) fs::remove(folder / kPending);
        const auto result = runCli({"check", folder.string()});
        EXPECT_EQ(result.exitCode, c.exitCode) << result.out;
        EXPECT_TRUE(result.out.starts_with(c.firstLine)) << result.out;
        EXPECT_EQ(fs::exists(folder / "tables.journal"), c.pendingGone);
        if (!c.pendingGone) {
            EXPECT_EQ(readFile(folder / "DALI2_Access.xml"), refused);
        }
    }
}

TEST(CliInterruptedWrites, CheckWarnsOfImagesABuildLeftUnfinished) {
    testing::TempDir dir;
    const fs::path folder = dir / "Plant";
    fs::copy(kSample, folder);
    ASSERT_EQ(runCli({"build", folder.string()}).exitCode, 0);
    dir.write("Plant/bin/images.journal", "corvane file set 1\n");
    const auto result = runCli({"check", folder.string()});
    EXPECT_EQ(result.exitCode, 0) << result.out;
    EXPECT_TRUE(
        result.out.starts_with("bin/images.journal: warning: records a build whose images are not all "
                               "in place yet"))
        << result.out;
    EXPECT_TRUE(result.out.ends_with("no problems\n")) << result.out;
    EXPECT_TRUE(fs::exists(folder / "bin/images.journal")); // check only reads the images
}

// A site copied from a template whose save was stopped gets the save finished before its cells are set: the
// rules the save was writing are checked and built, and no journal or temporary travels into the site.
TEST(CliInterruptedWrites, FleetFinishesATemplatesStoppedSaveInEachSite) {
    const struct {
        const char* name;
        std::string newDali2;
        int exitCode;
        const char* outcome;
    } cases[] = {
        {"rules the window takes", dali2WithChannel("4"), 0, "Site: created\n"},
        {"rules the window refuses", dali2WithChannel("99"), 1, "Site: problems\n  DALI2_Access.xml: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing::TempDir dir;
        plantStoppedSave(dir, dir / "Template", c.newDali2);
        fs::create_directories(dir / "PROJECTS");
        dir.write("sites.csv", "Name,IP address,DALI_Access.xml:channel:12:Enable\r\nSite,10.1.2.4,Y\r\n");
        const auto result =
            runCli({"fleet", "Template", "sites.csv", "--projects", "PROJECTS", "--build"}, dir.path());
        EXPECT_EQ(result.exitCode, c.exitCode) << result.out << result.err;
        EXPECT_TRUE(result.out.starts_with(c.outcome)) << result.out;
        EXPECT_TRUE(fs::exists(dir / "Template/tables.journal")); // the template is left as it is
        if (c.exitCode != 0) continue;
        const fs::path site = dir / "PROJECTS/Site";
        EXPECT_EQ(readFile(site / "DALI2_Access.xml"), c.newDali2);
        EXPECT_FALSE(fs::exists(site / "tables.journal"));
        EXPECT_FALSE(fs::exists(site / kPending));
    }
}

} // namespace
} // namespace corvane
