// Finishing a set of files whose write was killed between its renames, from the journal it left.
#include "common/file_error.h"
#include "common/file_set_journal.h"
#include "common/sha256.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <array>

namespace corvane::testing {
namespace {

namespace fs = std::filesystem;

// The files of the set, also passed to finishInterruptedSet as the only names a journal may list.
constexpr std::array<std::string_view, 3> kNames = {"a.bin", "b.bin", "c.bin"};

// The old set in place and, for the new one, what a write killed after renaming `renamed` of the three files
// leaves: the journal, the temporaries not yet renamed, the files already replaced.
class InterruptedSet : public ::testing::Test {
  protected:
    TempDir dir;
    fs::path journal = dir / "set.journal";

    // The file name, ".tmp-" and sixteen characters ending in the index, so each file's temporary
    // differs.
    static std::string temporaryName(std::size_t i) {
        return std::string(kNames[i]) + ".tmp-00000000000000a" + std::to_string(i);
    }
    static std::string newContent(std::size_t i) { return "new " + std::string(kNames[i]); }

    // The journal is a header line and, per file, its name, temporary name and the SHA-256 of the
    // new content, tab-separated. With renamed = 1, a.bin already holds its new content while
    // b.bin and c.bin are old and their temporaries hold the new.
    void leaveKilledWrite(std::size_t renamed) {
        std::string text = "corvane file set 1\n";
        for (std::size_t i = 0; i < kNames.size(); ++i) {
            text += std::string(kNames[i]) + '\t' + temporaryName(i) + '\t' + sha256Hex(newContent(i)) + '\n';
            dir.write(kNames[i], i < renamed ? newContent(i) : "old " + std::string(kNames[i]));
            if (i >= renamed) dir.write(temporaryName(i), newContent(i));
        }
        dir.write("set.journal", text);
    }
    bool newSetInPlace() const {
        for (std::size_t i = 0; i < kNames.size(); ++i)
            if (readFile(dir / kNames[i]) != newContent(i)) return false;
        // Exactly three entries means the journal and every temporary are gone.
        return std::distance(fs::directory_iterator(dir.path()), {}) == 3; // no journal, no temporary
    }
};

TEST_F(InterruptedSet, AKillAtAnyRenameIsFinished) {
    // Runs from no rename done to all three done, where only the journal is left; a second call
    // finds no journal and returns false.
    for (std::size_t renamed = 0; renamed <= kNames.size(); ++renamed) {
        leaveKilledWrite(renamed);
        EXPECT_TRUE(finishInterruptedSet(journal, kNames)) << renamed;
        EXPECT_TRUE(newSetInPlace()) << renamed;
        EXPECT_FALSE(finishInterruptedSet(journal, kNames)) << "nothing left to finish";
    }
}

// Each case spoils a write killed after one rename; finishing must throw a FileError naming the
// journal and replace nothing.
TEST_F(InterruptedSet, WhatCannotBeFinishedIsRefusedAndTheJournalKept) {
    const struct {
        const char* name;
        void (*spoil)(const TempDir&);
        const char* reason;
    } cases[] = {
        {"a temporary gone while its file holds the old content",
         [](const TempDir& d) { fs::remove(d / temporaryName(1)); }, "cannot be finished"},
        {"a temporary with other content", [](const TempDir& d) { d.write(temporaryName(2), "other"); },
         "cannot be finished"},
        {"a file outside the set",
         [](const TempDir& d) {
             d.write("set.journal",
                     "corvane file set 1\nx.bin\tx.bin.tmp-0000000000000000\t" + sha256Hex("") + "\n");
         },
         "is not the record"},
        {"a temporary that is not one of its file",
         [](const TempDir& d) {
             // A temporary name of b.bin listed for a.bin.
             d.write("set.journal", "corvane file set 1\na.bin\tb.bin.tmp-00000000000000a1\t" +
                                        sha256Hex(newContent(1)) + "\n");
         },
         "is not the record"},
        {"another kind of file", [](const TempDir& d) { d.write("set.journal", "a.bin\n"); },
         "is not the record"},
    };
    for (const auto& c : cases) {
        leaveKilledWrite(1);
        c.spoil(dir);
        try {
            finishInterruptedSet(journal, kNames);
            ADD_FAILURE() << c.name << ": no error";
        } catch (const FileError& error) {
            EXPECT_EQ(error.path(), journal) << c.name;
            EXPECT_NE(error.reason().find(c.reason), std::string::npos) << c.name << ": " << error.reason();
        }
        EXPECT_TRUE(fs::exists(journal)) << c.name;
        // b.bin and c.bin stay old even where c.bin's temporary is sound, so every entry is
        // checked before any rename.
        EXPECT_EQ(readFile(dir / "b.bin"), "old b.bin") << c.name << ": a file was replaced";
        EXPECT_EQ(readFile(dir / "c.bin"), "old c.bin") << c.name << ": a file was replaced";
        // Emptied between cases, as each spoils the folder differently.
        fs::remove_all(dir.path());
        fs::create_directories(dir.path());
    }
}

// writeFilesAsSet creates a.bin and replaces b.bin, leaving neither journal nor temporary: two
// files.
TEST(FileSet, AWrittenSetLeavesNeitherJournalNorTemporary) {
    TempDir dir;
    dir.write("b.bin", "old");
    const std::array<SetFile, 2> files = {SetFile{dir / "a.bin", "one"}, SetFile{dir / "b.bin", "two"}};
    writeFilesAsSet(files, dir / "set.journal");
    EXPECT_EQ(readFile(dir / "a.bin"), "one");
    EXPECT_EQ(readFile(dir / "b.bin"), "two");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), {}), 2);
}

} // namespace
} // namespace corvane::testing
