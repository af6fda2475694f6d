// The DALI window's two files saved by a process killed at each of its renames (the journal's, then
// DALI_Access.xml's, then DALI2_Access.xml's): the next load finds both files old or both new, never one of
// each. The test runs itself again under strace, which kills the save at the chosen rename.
#include "common/project_file_set.h"
#include "common/table/interrupted_save.h"
#include "common/table/table_document.h"
#include "dali/dali2_access_file.h"
#include "dali/dali_access_file.h"
#include "tests/support/numbered_texts.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace corvane::testing {
namespace {

#ifndef _WIN32
namespace fs = std::filesystem;

constexpr const char* kSaveFrom = "CORVANE_DALI_SAVE_FROM";
constexpr const char* kSaveInto = "CORVANE_DALI_SAVE_INTO";

// Both files as the DALI window loads them from `from` and saves them into `into`.
void saveAsTheWindow(const fs::path& from, const fs::path& into) {
    TableDocument document;
    document.declare({daliAccessFile(), dali2AccessFile()});
    document.load(ProjectFileSet::inside(from), NumberedTexts{});
    fs::create_directories(into);
    document.save(ProjectFileSet::inside(into));
}

std::pair<std::string, std::string> pairIn(const fs::path& folder) {
    return {readFile(folder / "DALI_Access.xml"), readFile(folder / "DALI2_Access.xml")};
}

// The save the other test kills: does nothing unless that test started this process.
TEST(DaliFilesSavedByAKilledProcess, Save) {
    const char* from = std::getenv(kSaveFrom);
    const char* into = std::getenv(kSaveInto);
    if (!from || !into) GTEST_SKIP() << "run by the test below, under strace";
    saveAsTheWindow(from, into);
}

TEST(DaliFilesSavedByAKilledProcess, AreNeverLeftOneOfEach) {
    if (runProgram("strace", {"-V"}).exitCode != 0) GTEST_SKIP() << "strace is not installed";
    TempDir dir;
    const fs::path sample = fs::path(CORVANE_IMAGE_TEST_DATA) / "sample";
    saveAsTheWindow(dir / "none", dir / "old"); // the reset tables of both files
    saveAsTheWindow(sample, dir / "new");
    const auto oldPair = pairIn(dir / "old"), newPair = pairIn(dir / "new");
    ASSERT_NE(oldPair.first, newPair.first);
    ASSERT_NE(oldPair.second, newPair.second);
    const fs::path target = dir / "target";
    const struct {
        int rename;
        bool journalLeft;
        const std::pair<std::string, std::string>& loaded;
    } cases[] = {{1, false, oldPair}, {2, true, newPair}, {3, true, newPair}};
    for (const auto& c : cases) {
        fs::remove_all(target);
        fs::copy(dir / "old", target);
        const auto killed = runProgram(
            "/usr/bin/env",
            {std::string(kSaveFrom) + "=" + sample.string(), std::string(kSaveInto) + "=" + target.string(),
             "strace", "-o", "/dev/null", "-e", "inject=rename:signal=KILL:when=" + std::to_string(c.rename),
             fs::read_symlink("/proc/self/exe").string(),
             "--gtest_filter=DaliFilesSavedByAKilledProcess.Save"});
        ASSERT_NE(killed.exitCode, 0) << "rename " << c.rename << ": the save was not killed";
        EXPECT_EQ(fs::exists(target / "tables.journal"), c.journalLeft) << c.rename;

        TableDocument document; // as the window opens
        document.declare({daliAccessFile(), dali2AccessFile()});
        document.load(ProjectFileSet::inside(target), NumberedTexts{});
        EXPECT_TRUE(document.loadProblems().empty()) << c.rename;
        EXPECT_TRUE(pairIn(target) == c.loaded) << "rename " << c.rename << ": one file of each save";
        EXPECT_FALSE(fs::exists(target / "tables.journal")) << c.rename;
    }
}
#endif

} // namespace
} // namespace corvane::testing
