// The three images stay one build's set when a build is killed between its renames and when two builds write
// one bin folder at once: the built corvane-cli under strace's injected kill and in pairs of processes.
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

namespace corvane::testing {
namespace {

#ifndef _WIN32
namespace fs = std::filesystem;

const fs::path kSample = fs::path(CORVANE_IMAGE_TEST_DATA) / "sample";

std::string imageSet(const fs::path& projectDir) {
    std::string set;
    for (const char* name : {"bank.bin", "bank_ESP32_1.bin", "bank_ESP32_2.bin"})
        set += readFile(projectDir / "bin" / name);
    return set;
}

// The sample configuration with its own device address, built once to know its images.
fs::path makeVariant(const TempDir& dir, const std::string& name, int addressByte) {
    const fs::path folder = dir / name;
    fs::copy(kSample, folder);
    std::string parGen = readFile(folder / "ParGen.xml");
    parGen = std::regex_replace(parGen, std::regex("<MTCPs_IP4>[^<]*</MTCPs_IP4>"),
                                "<MTCPs_IP4>" + std::to_string(addressByte) + "</MTCPs_IP4>");
    std::ofstream(folder / "ParGen.xml", std::ios::binary) << parGen;
    EXPECT_EQ(runProgram(CORVANE_CLI, {"build", folder.string()}).exitCode, 0);
    return folder;
}

std::string outputOf(FILE* pipe) {
    std::string text;
    char buffer[4096];
    for (size_t read; (read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        text.append(buffer, read);
    return text;
}

bool haveStrace() {
    return runProgram("strace", {"-V"}).exitCode == 0;
}

// A build killed at each of its renames (the journal's, then the three images'): a reader of the folder
// never takes the images for a set unless they are one; the next job finishes the build's renames.
TEST(ImageSetBinary, AKillAtEachRenameIsFinishedByTheNextJob) {
    if (!haveStrace()) GTEST_SKIP() << "strace is not installed";
    TempDir dir;
    const std::string oldSet = imageSet(makeVariant(dir, "old", 11));
    const std::string newSet = imageSet(makeVariant(dir, "new", 22));
    ASSERT_NE(oldSet, newSet);
    const fs::path project = dir / "app/PROJECTS/Plant";
    const struct {
        int rename;
        const std::string& after; // the set the job finds once it has finished what the journal records
    } cases[] = {{1, oldSet}, {2, newSet}, {3, newSet}, {4, newSet}};
    for (const auto& c : cases) {
        fs::remove_all(project);
        fs::create_directories(project.parent_path());
        fs::copy(dir / "old", project, fs::copy_options::recursive);
        fs::copy_file(dir / "new/ParGen.xml", project / "ParGen.xml", fs::copy_options::overwrite_existing);
        const auto killed = runProgram(
            "strace", {"-o", "/dev/null", "-e", "inject=rename:signal=KILL:when=" + std::to_string(c.rename),
                       CORVANE_CLI, "build", project.string()});
        ASSERT_NE(killed.exitCode, 0) << "rename " << c.rename << ": the build was not killed";

        const auto inspected = runProgram(CORVANE_CLI, {"inspect", project.string()});
        if (inspected.exitCode == 0)
            EXPECT_TRUE(imageSet(project) == oldSet || imageSet(project) == newSet) << c.rename;
        else
            EXPECT_NE(inspected.err.find("images.journal"), std::string::npos) << c.rename << inspected.err;

        const auto job =
            runProgram(CORVANE_CLI, {"job", "--app-dir", (dir / "app").string(), "--project", "Plant", "--ip",
                                     "10.0.0.1", "--option", "2", "--read-back", "1"});
        EXPECT_EQ(job.exitCode, 0) << c.rename << job.err;
        EXPECT_TRUE(imageSet(project) == c.after) << "rename " << c.rename << ": not the expected set";
        EXPECT_FALSE(fs::exists(project / "bin/images.journal")) << c.rename;
        EXPECT_EQ(runProgram(CORVANE_CLI, {"inspect", project.string()}).exitCode, 0) << c.rename;
    }
}

// Two configurations whose bin folders are one: builds of both at once leave one build's set each time,
// the other build refused while the first holds the folder.
TEST(ImageSetBinary, ConcurrentBuildsIntoOneBinFolderNeverMix) {
    TempDir dir;
    const fs::path one = makeVariant(dir, "one", 11), two = makeVariant(dir, "two", 22);
    const std::string sets[] = {imageSet(one), imageSet(two)};
    fs::remove_all(two / "bin");
    fs::create_directory_symlink(one / "bin", two / "bin");
    const std::string command = shellQuoted(CORVANE_CLI) + " build ";
    for (int pair = 0; pair < 10; ++pair) {
        FILE* first = startCommand(command + shellQuoted(one.string()) + " 2>&1");
        FILE* second = startCommand(command + shellQuoted(two.string()) + " 2>&1");
        ASSERT_TRUE(first && second);
        const std::string said = outputOf(first) + outputOf(second);
        const int codes[] = {exitCodeOf(first), exitCodeOf(second)};
        EXPECT_TRUE(codes[0] == 0 || codes[1] == 0) << "pair " << pair << ": neither build wrote its set\n"
                                                    << said;
        const std::string set = imageSet(one);
        EXPECT_TRUE(set == sets[0] || set == sets[1]) << "pair " << pair << ": a mixed set";
    }
}
#endif

} // namespace
} // namespace corvane::testing
