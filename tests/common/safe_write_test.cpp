#include "common/file_error.h"
#include "common/safe_write.h"
#include "common/separated_names.h"
#include "common/system_name.h"
#include "common/utf8_path.h"
#include "tests/support/faults.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace corvane {
namespace {

using testing::readFile;
using testing::TempDir;

namespace fs = std::filesystem;

size_t filesIn(const fs::path& folder) {
    return static_cast<size_t>(std::distance(fs::directory_iterator(folder), {}));
}

std::string what(const std::function<void()>& action) {
    try {
        action();
    } catch (const FileError& error) {
        return error.what();
    }
    return "no error";
}

bool mentions(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

TEST(SafeWrite, ReplacesTheWholeFileAndLeavesNoTemporary) {
    TempDir dir;
    auto file = dir.write("a.xml", "old content that is longer");
    writeFileAtomically(file, "new");
    EXPECT_EQ(readFile(file), "new");
    EXPECT_EQ(filesIn(dir.path()), 1u);
}

TEST(SafeWrite, MissingFolderNamesTheFileAndTheReason) {
    TempDir dir;
    try {
        writeFileAtomically(dir / "missing/a.xml", "x");
        FAIL() << "no error";
    } catch (const FileError& error) {
        EXPECT_NE(std::string(error.what()).find("a.xml"), std::string::npos);
        EXPECT_NE(std::string(error.what()).find("No such file"), std::string::npos) << error.what();
    }
}

#ifndef _WIN32
// A write that fails half-way (here: the file size limit, as a full disk would) keeps the old file.
TEST(SafeWrite, FailureHalfWayKeepsTheOldFile) {
    TempDir dir;
    auto file = dir.write("Corvane.xml", "the old settings");

    struct rlimit saved {};
    getrlimit(RLIMIT_FSIZE, &saved);
    auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);

    bool failed = false;
    try {
        writeFileAtomically(file, std::string(64 * 1024, 'x'));
    } catch (const FileError& error) {
        failed = true;
        EXPECT_NE(std::string(error.what()).find("Corvane.xml"), std::string::npos);
    }
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_TRUE(failed);
    EXPECT_EQ(readFile(file), "the old settings");
    EXPECT_EQ(filesIn(dir.path()), 1u) << "the temporary file was left behind";
}
#endif

TEST(SafeWrite, ReadingAMissingFileOrAFolderNamesIt) {
    TempDir dir;
    EXPECT_THROW(readWholeFile(dir / "none.lng"), FileError);
    std::filesystem::create_directory(dir / "Italiano.lng");
    try {
        readWholeFile(dir / "Italiano.lng");
        FAIL() << "a folder read as a file";
    } catch (const FileError& error) {
        EXPECT_NE(std::string(error.what()).find("Italiano.lng"), std::string::npos);
    }
}

TEST(SafeWrite, ANulInTheNameIsRefusedNotCutShort) {
    TempDir dir;
    const fs::path file = (dir / "a.xml").string() + std::string(1, '\0') + "b";
    EXPECT_TRUE(mentions(what([&] { writeFileAtomically(file, "x"); }), "NUL"));
    EXPECT_EQ(filesIn(dir.path()), 0u);
}

TEST(SafeWrite, AFolderOrADeviceInThePlaceOfTheFileIsRefusedBeforeWriting) {
    TempDir dir;
    fs::create_directory(dir / "bank.bin");
    EXPECT_TRUE(mentions(what([&] { writeFileAtomically(dir / "bank.bin", "x"); }), "is a folder"));
    std::size_t made = 1;
#ifndef _WIN32
    ASSERT_EQ(::mkfifo((dir / "pipe.xml").c_str(), 0600), 0);
    ++made;
    EXPECT_TRUE(mentions(what([&] { writeFileAtomically(dir / "pipe.xml", "x"); }), "not a regular file"));
#endif
    EXPECT_EQ(filesIn(dir.path()), made) << "a temporary file was left behind";
}

TEST(StagedWrite, NothingIsReplacedBeforeCommitAndAnUncommittedWriteLeavesNoTrace) {
    TempDir dir;
    auto file = dir.write("a.xml", "old");
    {
        StagedWrite staged(file, "new");
        EXPECT_EQ(readFile(file), "old");
        EXPECT_EQ(filesIn(dir.path()), 2u);
    }
    EXPECT_EQ(readFile(file), "old");
    EXPECT_EQ(filesIn(dir.path()), 1u);

    std::vector<StagedWrite> set;
    set.emplace_back(dir / "a.xml", "A");
    set.emplace_back(dir / "b.xml", "B");
    commitAll(set);
    EXPECT_EQ(readFile(dir / "a.xml"), "A");
    EXPECT_EQ(readFile(dir / "b.xml"), "B");
    EXPECT_EQ(filesIn(dir.path()), 2u);
}

#ifndef _WIN32
bool isLink(const fs::path& path) {
    return fs::is_symlink(fs::symlink_status(path));
}

// Temporary names drawn from four numbers only, so a test can plant links on all but one of them.
std::uint64_t fourNames() {
    static std::uint64_t next = 0;
    return next++ % 4;
}

struct SmallNameSpace {
    SmallNameSpace() { safe_write_testing::setNameSource(fourNames); }
    ~SmallNameSpace() { safe_write_testing::setNameSource(nullptr); }
};

TEST(SafeWrite, LinksPlantedOnTheTemporaryNamesNeverRedirectTheWrite) {
    TempDir dir;
    const SmallNameSpace names;
    auto victim = dir.write("victim.txt", "keep me");
    auto file = dir.write("a.xml", "old");
    for (const char* name :
         {"a.xml.tmp-0000000000000000", "a.xml.tmp-0000000000000001", "a.xml.tmp-0000000000000002"})
        fs::create_symlink(victim, dir / name);

    writeFileAtomically(file, "new");
    EXPECT_EQ(readFile(file), "new");
    EXPECT_EQ(readFile(victim), "keep me");
    EXPECT_TRUE(isLink(dir / "a.xml.tmp-0000000000000000")); // planted links are left as they are

    fs::create_symlink(victim, dir / "a.xml.tmp-0000000000000003"); // now every name is taken
    EXPECT_TRUE(mentions(what([&] { writeFileAtomically(file, "newer"); }), "every temporary file name"));
    EXPECT_EQ(readFile(file), "new");
    EXPECT_EQ(readFile(victim), "keep me");
}

TEST(SafeWrite, AReplacedFileKeepsItsPermissionBits) {
    TempDir dir;
    for (const fs::perms mode : {fs::perms(0640), fs::perms(0755), fs::perms(0600), fs::perms(02775),
                                 fs::perms(01777), fs::perms(04750)}) {
        auto file = dir.write("a.xml", "old");
        fs::permissions(file, mode);
        writeFileAtomically(file, "new");
        EXPECT_EQ(fs::status(file).permissions(), mode) << static_cast<int>(mode);
    }
}

// Where the program may (here, as root), the replaced file keeps its owner and group.
TEST(SafeWrite, AReplacedFileKeepsItsOwnerWhereTheProgramMay) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
    TempDir dir;
    auto file = dir.write("a.xml", "old");
    ASSERT_EQ(::chown(file.c_str(), 65534, 65534), 0);
    writeFileAtomically(file, "new");
    struct stat written {};
    ASSERT_EQ(::stat(file.c_str(), &written), 0);
    EXPECT_EQ(written.st_uid, 65534u);
    EXPECT_EQ(written.st_gid, 65534u);
    EXPECT_EQ(readFile(file), "new");
}

// A link is followed to the regular file it names, never to nothing.
TEST(SafeWrite, ASymbolicLinkHasTheFileItNamesReplaced) {
    TempDir dir;
    auto real = dir.write("real/settings.xml", "old");
    fs::create_symlink("real/settings.xml", dir / "middle.xml"); // relative, and a chain of two
    fs::create_symlink(dir / "middle.xml", dir / "Corvane.xml");
    writeFileAtomically(dir / "Corvane.xml", "new");
    EXPECT_TRUE(isLink(dir / "Corvane.xml"));
    EXPECT_TRUE(isLink(dir / "middle.xml"));
    EXPECT_EQ(readFile(real), "new");
    EXPECT_EQ(filesIn(dir / "real"), 1u);

    // A link to no file is followed by nobody: a planted one cannot make a write create a file elsewhere.
    fs::create_symlink("elsewhere/made.xml", dir / "dangling.xml");
    EXPECT_TRUE(mentions(what([&] { writeFileAtomically(dir / "dangling.xml", "made"); }),
                         "which does not exist, so nothing is written through it"));
    EXPECT_TRUE(isLink(dir / "dangling.xml"));
    EXPECT_FALSE(fs::exists(dir / "elsewhere"));

    fs::create_symlink("loop.xml", dir / "loop.xml");
    EXPECT_TRUE(mentions(what([&] { writeFileAtomically(dir / "loop.xml", "x"); }), "symbolic links"));
}

// A write killed after its temporary file was made leaves it behind; the next write of the same file removes
// it, but leaves alone what belongs to other files, other names, and a write still running.
TEST(SafeWrite, TemporariesOfAKilledWriteAreRemovedByTheNext) {
    TempDir dir;
    auto file = dir.write("a.xml", "old");
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        StagedWrite staged(file, "from a run about to be killed");
        (void)!::write(ready[1], "x", 1);
        ::pause();
    }
    char byte;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    ASSERT_EQ(filesIn(dir.path()), 2u);

    dir.write("b.xml.tmp-0123456789abcdef", "another file's");
    dir.write("a.xml.tmp-notours", "not a temporary name");
    StagedWrite running(file, "staged by a write still running");
    writeFileAtomically(file, "new");
    EXPECT_EQ(readFile(file), "new");
    EXPECT_EQ(filesIn(dir.path()), 4u) << "a.xml, the two unrelated files and the running write's temporary";
    running.commit();
    EXPECT_EQ(readFile(file), "staged by a write still running");
    EXPECT_EQ(filesIn(dir.path()), 3u);
}

// The folder would let a read-only file be replaced; the user said it is not to be written, so the write is
// refused as on Windows, before any file of a set is replaced.
TEST(SafeWrite, AFileWithoutWritePermissionIsRefusedAndKept) {
    TempDir dir;
    auto first = dir.write("DALI_Access.xml", "old first");
    auto file = dir.write("DALI2_Access.xml", "old");
    for (const fs::perms mode : {fs::perms(0444), fs::perms(0400), fs::perms(0)}) {
        fs::permissions(file, mode);
        std::vector<StagedWrite> set;
        set.emplace_back(first, "new first");
        const std::string refused = what([&] { set.emplace_back(file, "new"); });
        set.clear();
        fs::permissions(file, fs::perms(0644));
        EXPECT_EQ(refused, "File \"" + pathText(file) + "\": cannot be replaced: Permission denied")
            << static_cast<int>(mode);
        EXPECT_EQ(readFile(file), "old");
        EXPECT_EQ(readFile(first), "old first");
        EXPECT_EQ(filesIn(dir.path()), 2u) << "a temporary file was left behind";
    }
}

TEST(SafeWrite, AFolderTheUserMayNotWriteKeepsTheOldFile) {
    TempDir dir;
    auto file = dir.write("locked/Corvane.xml", "old");
    fs::permissions(dir.path(), fs::perms(0755));
    fs::permissions(dir / "locked", fs::perms(0555));
    std::string message;
    const int code = testing::inChild([&] {
        if (!testing::dropToUnprivilegedUser()) return testing::kFaultUnavailable;
        const std::string text = what([&] { writeFileAtomically(file, "new"); });
        return mentions(text, "Corvane.xml") && mentions(text, "Permission denied") ? 0 : 1;
    });
    fs::permissions(dir / "locked", fs::perms(0755));
    if (code == testing::kFaultUnavailable) GTEST_SKIP() << "cannot become an unprivileged user here";
    EXPECT_EQ(code, 0);
    EXPECT_EQ(readFile(file), "old");
    EXPECT_EQ(filesIn(dir / "locked"), 1u);
}

#endif

#ifdef _WIN32
// The names in `folder` as the system lists them: the C++ library cannot list a folder past MAX_PATH.
std::vector<std::wstring> namesIn(const fs::path& folder) {
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((systemName(folder).native() + L"\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
        const std::wstring name = found.cFileName;
        if (name != L"." && name != L"..") names.push_back(name);
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return names;
}

// Names Windows treats apart: from MAX_PATH (260) characters on, and characters outside the ANSI code page.
TEST(SafeWrite, LongAndNonAsciiNamesAreWrittenAndReplaced) {
    TempDir dir;
    const fs::path deep = dir / std::string(120, 'a') / std::string(120, 'b');
    ASSERT_GE(fs::absolute(deep / "Corvane.xml").native().size(), 260u);
    for (const fs::path& file : {deep / "Corvane.xml", dir / "short" / utf8Path("Zürich Süd ☀ 東京.xml"),
                                 deep / utf8Path("Zürich Süd ☀ 東京.xml")}) {
        const fs::path folder = file.parent_path();
        fs::create_directories(folder);
        writeFileAtomically(file, "old");
        writeFileAtomically(file, "new");
        EXPECT_EQ(readWholeFile(file), "new") << pathText(file);
        EXPECT_EQ(namesIn(folder), std::vector<std::wstring>{file.filename().native()})
            << "the file alone, under its own name: no temporary file left";
        DeleteFileW(systemName(file).c_str());
    }
}

// A read-only file, and one another program holds open without sharing it: the write is refused with the
// message the same fault gives elsewhere, and the old file stays as it was.
TEST(SafeWrite, AReadOnlyOrHeldFileIsRefusedAndKept) {
    TempDir dir;
    auto file = dir.write("ParGen.xml", "old");
    ASSERT_TRUE(SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_READONLY));
    const std::string readOnly = what([&] { writeFileAtomically(file, "new"); });
    SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(readOnly, "File \"" + pathText(file) + "\": cannot be replaced: Permission denied");
    EXPECT_EQ(readFile(file), "old");
    EXPECT_EQ(filesIn(dir.path()), 1u) << "the temporary file was left behind";

    // Sharing is checked per handle, so a handle of this process stands for another program's.
    HANDLE held =
        CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    const std::string open = what([&] { writeFileAtomically(file, "new"); });
    CloseHandle(held);
    EXPECT_TRUE(mentions(open, "File \"" + pathText(file) + "\": cannot be replaced: ")) << open;
    EXPECT_EQ(readFile(file), "old");
    EXPECT_EQ(filesIn(dir.path()), 1u) << "the temporary file was left behind";
}
#endif

TEST(SafeWrite, AFullDiskKeepsTheOldFile) {
#ifdef _WIN32
    GTEST_SKIP() << "a Windows program cannot make a small disk to fill";
#else
    TempDir dir;
    fs::create_directory(dir / "disk");
    const int code = testing::inChild([&] {
        if (!testing::mountSmallDisk(dir / "disk", "16k")) return testing::kFaultUnavailable;
        writeFileAtomically(dir / "disk/ParGen.xml", "the old settings");
        const std::string text =
            what([&] { writeFileAtomically(dir / "disk/ParGen.xml", std::string(64 * 1024, 'x')); });
        const bool named = mentions(text, "ParGen.xml") && mentions(text, "No space left");
        return named && testing::readFile(dir / "disk/ParGen.xml") == "the old settings" &&
                       filesIn(dir / "disk") == 1
                   ? 0
                   : 1;
    });
    if (code == testing::kFaultUnavailable) GTEST_SKIP() << "cannot mount a small file system here";
    EXPECT_EQ(code, 0);
#endif
}

#ifndef _WIN32
// A file with other names (hard links): writing it gives its name a new file, and the write says so; the
// other names keep the previous content. The second name a set's commit gives each file is not counted.
std::vector<std::pair<fs::path, std::uintmax_t>> separatedNames;
void recordSeparatedNames(const fs::path& path, std::uintmax_t otherNames) {
    separatedNames.emplace_back(path, otherNames);
}

TEST(SafeWrite, AFileWithOtherNamesIsToldToBeNowSeparate) {
    TempDir dir;
    setSeparatedNamesNotice(recordSeparatedNames);
    const auto file = dir.write("a.xml", "old");
    dir.write("b.xml", "old b");
    fs::create_hard_link(file, dir / "backup.xml");
    fs::create_hard_link(file, dir / "copy.xml");
    writeFileAtomically(file, "new");
    writeFileAtomically(dir / "b.xml", "new b"); // a single name: nothing to tell
    EXPECT_EQ(separatedNames, (std::vector<std::pair<fs::path, std::uintmax_t>>{{file, 2}}));
    EXPECT_EQ(readFile(dir / "backup.xml"), "old");
    EXPECT_EQ(fs::hard_link_count(file), 1u);

    separatedNames.clear();
    std::vector<StagedWrite> set;
    set.emplace_back(dir / "backup.xml", "set");
    set.emplace_back(dir / "b.xml", "set b");
    commitAll(set);
    EXPECT_EQ(separatedNames, (std::vector<std::pair<fs::path, std::uintmax_t>>{{dir / "backup.xml", 1}}));
    setSeparatedNamesNotice(nullptr);

    EXPECT_EQ(
        separatedNamesMessage("/p/a.xml", 1),
        "File \"/p/a.xml\": had 1 other name (hard links), which keeps its previous content: it is now a "
        "separate file");
    EXPECT_EQ(
        separatedNamesMessage("/p/a.xml", 2),
        "File \"/p/a.xml\": had 2 other names (hard links), which keep its previous content: it is now a "
        "separate file");
}

#endif

} // namespace
} // namespace corvane
