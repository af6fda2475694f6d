// corvane-cli archive and restore: the round trip, the restored name printed, and a refusal that names its
// reason and writes nothing.
#include "tests/cli/run_cli.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

namespace fs = std::filesystem;
using testing::readFile;
using testing::runCli;

// Archives PROJECTS/Plant, then restores the archive into that same PROJECTS folder with different
// names.
TEST(CliArchive, ArchiveAndRestoreUnderAnotherName) {
    testing::TempDir dir;
    dir.write("PROJECTS/Plant/ParGen.xml", "<Par_Gen/>");
    dir.write("PROJECTS/Plant/bin/bank.bin", "image");
    const std::string archive = (dir / "Plant.corvane").string();
    auto result = runCli({"archive", (dir / "PROJECTS" / "Plant").string(), "--out", archive});
    ASSERT_EQ(result.exitCode, 0) << result.err;

    // Without --name the restore collides with the existing "Plant" and fails. "Plant B" succeeds
    // and prints its name. "../Out" is refused because it is not a plain name.
    const struct {
        std::vector<std::string> extra;
        int exitCode;
        std::string out, err;
    } cases[] = {
        {{},
         1,
         "",
         "corvane-cli restore: nothing restored: a configuration \"Plant\" already exists; give another "
         "name with --name\n"},
        {{"--name", "Plant B"}, 0, "Plant B\n", ""},
        {{"--name", "../Out"},
         1,
         "",
         "corvane-cli restore: nothing restored: \"../Out\" cannot be the name of a "
         "configuration\n"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"restore", archive, "--projects", (dir / "PROJECTS").string()};
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        result = runCli(args);
        EXPECT_EQ(result.exitCode, c.exitCode);
        EXPECT_EQ(result.out, c.out);
        EXPECT_EQ(result.err, c.err);
    }
    // Plant B holds the archived binary file under bin, so subfolders survive the round trip.
    EXPECT_EQ(readFile(dir / "PROJECTS" / "Plant B" / "bin" / "bank.bin"), "image");
    // The refused "../Out" left no folder beside PROJECTS.
    EXPECT_FALSE(fs::exists(dir / "Out"));

    // A file that is not a zip is refused with exit code 1 and the reason, and nothing is
    // restored.
    dir.write("damaged.corvane", "not a zip");
    result =
        runCli({"restore", (dir / "damaged.corvane").string(), "--projects", (dir / "PROJECTS").string()});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err,
              "corvane-cli restore: nothing restored: not a configuration archive (not a zip file, cut "
              "short, or without manifest.xml)\n");
}

} // namespace
} // namespace corvane
