// corvane-cli copy, rename and remove: what each leaves on disk, Corvane.xml
// following a rename, and the refusals with their exit code and message.
#include "tests/cli/run_cli.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

namespace fs = std::filesystem;
using testing::readFile;
using testing::runCli;

// Fixture for these tests: Plant holds an image under bin, Active holds ParGen.xml, and
// Corvane.xml names Active as the last project. That makes Active the configuration that remove
// refuses and the one whose rename must be followed in Corvane.xml.
struct Folder {
    Folder() {
        dir.write("PROJECTS/Plant/bin/bank.bin", "image");
        dir.write("PROJECTS/Active/ParGen.xml", "<Par_Gen/>");
        dir.write("Corvane.xml", "<Conf_Settings><lastproj><projectname>Active</"
                                 "projectname></lastproj></Conf_Settings>");
    }
    // The PROJECTS path that each command takes as its first argument after the verb.
    std::string projects() const { return (dir / "PROJECTS").string(); }
    testing::TempDir dir;
};

// The three steps share one folder and run in order. Plant can be removed at the end because the
// active configuration is Active, which becomes Renamed in the second step.
TEST(CliConfigurations, CopyRenameRemove) {
    Folder f;
    auto result = runCli({"copy", f.projects(), "Plant", "Plant 2"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    // Copy reproduces nested contents: the image under bin arrives with its bytes "image".
    EXPECT_EQ(readFile(f.dir / "PROJECTS" / "Plant 2" / "bin" / "bank.bin"), "image");

    result = runCli({"rename", f.projects(), "Active", " Renamed "}); // the blanks around it removed
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_TRUE(fs::exists(f.dir / "PROJECTS" / "Renamed" / "ParGen.xml"));
    // The folder is renamed and the projectname in Corvane.xml follows it, so the active
    // configuration is still found.
    EXPECT_NE(readFile(f.dir / "Corvane.xml").find("<projectname>Renamed</projectname>"), std::string::npos);

    result = runCli({"remove", f.projects(), "Plant"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_FALSE(fs::exists(f.dir / "PROJECTS" / "Plant"));
    // A successful remove prints nothing on standard output.
    EXPECT_EQ(result.out, "");
}

TEST(CliConfigurations, RefusalsNameTheReason) {
    Folder f;
    // Each refusal is matched word for word. " active" is refused because, once trimmed, it
    // differs from Active only in letter case. "../Out" is refused as a folder name.
    const struct {
        std::vector<std::string> args;
        std::string err;
    } cases[] = {
        {{"copy", f.projects(), "Plant", "Active"},
         "corvane-cli copy: \"Plant\" not copied: a configuration of the new "
         "name already exists\n"},
        {{"copy", f.projects(), "Missing", "New"},
         "corvane-cli copy: \"Missing\" not copied: there is no such "
         "configuration\n"},
        {{"rename", f.projects(), "Plant", ""},
         "corvane-cli rename: \"Plant\" not renamed: the new name is empty\n"},
        {{"rename", f.projects(), "Plant", "  "},
         "corvane-cli rename: \"Plant\" not renamed: the new name is empty\n"},
        {{"copy", f.projects(), "Plant", " active"},
         "corvane-cli copy: \"Plant\" not copied: a configuration whose name differs only in letter case "
         "already exists (one folder on Windows)\n"},
        {{"rename", f.projects(), "Plant", "../Out"},
         "corvane-cli rename: \"Plant\" not renamed: the new name is not a valid "
         "folder name\n"},
        {{"remove", f.projects(), "Active"},
         "corvane-cli remove: \"Active\" not removed: it is the active "
         "configuration\n"},
    };
    // Every case runs against the same Folder. Each one is refused and exits 1, so no case alters
    // what the next one relies on.
    for (const auto& c : cases) {
        const auto result = runCli(c.args);
        EXPECT_EQ(result.exitCode, 1) << c.args[0];
        EXPECT_EQ(result.err, c.err);
    }
    // After all the refusals both configurations are still whole, and no Out folder appears beside
    // PROJECTS from the "../Out" name.
    EXPECT_TRUE(fs::exists(f.dir / "PROJECTS" / "Plant" / "bin" / "bank.bin"));
    EXPECT_TRUE(fs::exists(f.dir / "PROJECTS" / "Active" / "ParGen.xml"));
    EXPECT_FALSE(fs::exists(f.dir / "Out"));
}

} // namespace
} // namespace corvane
