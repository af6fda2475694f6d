/*
 * These tests cover the language-file helpers: listing the .lng files of a folder, taking a
 * language name from a file name, and choosing a flag picture with a fallback to the default flag.
 */
#include "app/language_files.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

namespace fs = std::filesystem;

// The extension matches in any case, as with ".LNG", and hidden files are included; folders, other
// extensions, a bare "lng" and files without write permission are left out, and the order ignores
// case.
TEST(LanguageFiles, ListsWritableLanguageFilesInCaseInsensitiveOrder) {
    testing::TempDir dir;
    for (const char* name : {"italiano.lng", "English.lng", "Deutsch.LNG", ".hidden.lng", "notes.txt", "lng"})
        dir.write(name, "STR0 = x");
    fs::create_directories(dir / "Folder.lng");
    // Every write permission is removed, which keeps Locked.lng out of the list.
    fs::permissions(dir.write("Locked.lng", "STR0 = x"),
                    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    const std::vector<std::string> expected = {".hidden.lng", "Deutsch.LNG", "English.lng", "italiano.lng"};
    EXPECT_EQ(listLanguageFiles(dir.path()), expected);
}

TEST(LanguageFiles, AMissingFolderListsNothing) {
    testing::TempDir dir;
    EXPECT_TRUE(listLanguageFiles(dir / "absent").empty());
}

// ".lng" gives an empty name, and so does "ab", which is shorter than the extension.
TEST(LanguageFiles, NameDropsTheExtension) {
    EXPECT_EQ(languageNameOf("Italiano.lng"), "Italiano");
    EXPECT_EQ(languageNameOf(".lng"), "");
    EXPECT_EQ(languageNameOf("ab"), "");
}

// With no picture at all there is no value; DefaultFlag.bmp is used until the language's own bmp
// exists.
TEST(LanguageFiles, FlagPictureFallsBackToTheDefaultFlag) {
    testing::TempDir dir;
    EXPECT_FALSE(flagPicture(dir.path(), "Deutsch").has_value());
    dir.write("DefaultFlag.bmp", "BM");
    EXPECT_EQ(flagPicture(dir.path(), "Deutsch"), dir / "DefaultFlag.bmp");
    dir.write("Deutsch.bmp", "BM");
    EXPECT_EQ(flagPicture(dir.path(), "Deutsch"), dir / "Deutsch.bmp");
}

} // namespace
} // namespace corvane
