// Duplicating, renaming and removing configurations: the name rules of a new
// configuration, what is left on disk after each, and that nothing half-made is
// ever listed.
#include "app/configuration_list.h"
#include "app/configuration_management.h"
#include "app/settings_file.h"
#include "app/startup.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace corvane {
namespace {

namespace fs = std::filesystem;
using testing::readFile;

// Each test starts from a fresh temporary folder holding two configurations, "Plant" with a nested
// file and "Other" empty, plus a plain file in PROJECTS whose name is taken but which is never
// listed.
class ConfigurationManagement : public ::testing::Test {
  protected:
    void SetUp() override {
        // The state is started up on the still empty folder first; the configurations below are
        // then laid out under its PROJECTS folder.
        startUp(state, dir.path());
        dir.write("PROJECTS/Plant/ParGen.xml", "<Par_Gen/>");
        dir.write("PROJECTS/Plant/bin/bank.bin", "image");
        fs::create_directories(dir / "PROJECTS" / "Other");
        // A regular file rather than a folder: as a new name it is Refused, as a source it is
        // NotFound, and listConfigurations leaves it out.
        dir.write("PROJECTS/plain file", "x");
    }
    fs::path projects() const { return dir / "PROJECTS"; }
    // The configurations as listConfigurations reports them, so after SetUp this is {"Other",
    // "Plant"}.
    std::vector<std::string> listed() const { return listConfigurations(projects()); }
    testing::TempDir dir;
    AppState state;
};

// Every new name the new-configuration dialog refuses, for both operations that
// take one.
TEST_F(ConfigurationManagement, NewNamesFollowTheRulesOfANewConfiguration) {
    // Each name is tried as the target of both a copy and a rename of Plant; blank-only text
    // counts as empty because names are trimmed first, so " Other " trims to a taken name and "
    // other" to one that differs only by case.
    const struct {
        std::string newName;
        ManageOutcome outcome;
    } cases[] = {
        {"", ManageOutcome::EmptyName},
        {" \t ", ManageOutcome::EmptyName},
        {"Other", ManageOutcome::AlreadyExists},
        {" Other ", ManageOutcome::AlreadyExists},
        {"OTHER", ManageOutcome::SameButForCase},
        {" other", ManageOutcome::SameButForCase},
        {"Plant", ManageOutcome::AlreadyExists},
        {"plain file", ManageOutcome::Refused},
        {".", ManageOutcome::Refused},
        {"..", ManageOutcome::Refused},
        {"../Outside", ManageOutcome::Refused},
        {"a/b", ManageOutcome::Refused},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.newName);
        EXPECT_EQ(copyConfiguration(projects(), "Plant", c.newName), c.outcome);
        EXPECT_EQ(renameConfiguration(projects(), "Plant", c.newName), c.outcome);
        // Checked after every pair, so a refused attempt that left a folder behind, or one that
        // escaped PROJECTS through "../Outside", fails at the case that caused it.
        EXPECT_EQ(listed(), (std::vector<std::string>{"Other", "Plant"}));
        EXPECT_FALSE(fs::exists(dir / "Outside"));
    }
}

// The new name without the blanks around it; letter case alone makes no new name, except for the
// configuration's own.
TEST_F(ConfigurationManagement, NewNamesAreTrimmedAndNeverDifferOnlyInCase) {
    // " PLANT " trims to "PLANT", which differs from the source only by case; a copy may not take
    // it because it would be a second folder with the same name but for case.
    EXPECT_EQ(copyConfiguration(projects(), "Plant", " PLANT "), ManageOutcome::SameButForCase);
    ASSERT_EQ(copyConfiguration(projects(), "Plant", " Plant 2 "), ManageOutcome::Done);
    // The leading tab and trailing blank are dropped, so the folder becomes "Other B".
    ASSERT_EQ(renameConfiguration(projects(), "Other", "\tOther B "), ManageOutcome::Done);
    EXPECT_EQ(listed(), (std::vector<std::string>{"Other B", "Plant", "Plant 2"}));
    // "plant 2" differs from the existing "Plant 2" only by case, so renaming a different
    // configuration to it is refused.
    EXPECT_EQ(renameConfiguration(projects(), "Other B", "plant 2"), ManageOutcome::SameButForCase);
    // " other b" trims to a case-only change of the configuration's own name, which a rename
    // allows; the list then shows it before "Plant" because its order ignores case.
    EXPECT_EQ(renameConfiguration(projects(), "Other B", " other b"), ManageOutcome::Done);
    EXPECT_EQ(listed(), (std::vector<std::string>{"other b", "Plant", "Plant 2"}));
}

TEST_F(ConfigurationManagement, UnknownConfigurationsAreNotFound) {
    // Missing names, a plain file, ".." and the empty name all give NotFound from the three
    // operations; even "" removed while "" is active gives NotFound, not Active.
    for (const std::string name : {"Missing", "plain file", "..", ""}) {
        EXPECT_EQ(copyConfiguration(projects(), name, "New"), ManageOutcome::NotFound) << name;
        EXPECT_EQ(renameConfiguration(projects(), name, "New"), ManageOutcome::NotFound) << name;
        EXPECT_EQ(removeConfiguration(projects(), name, ""), ManageOutcome::NotFound) << name;
    }
    EXPECT_EQ(listed(), (std::vector<std::string>{"Other", "Plant"}));
}

TEST_F(ConfigurationManagement, CopyHoldsEveryFileAndLeavesNoTemporaryFolder) {
    ASSERT_EQ(copyConfiguration(projects(), "Plant", "Plant 2"), ManageOutcome::Done);
    EXPECT_EQ(readFile(projects() / "Plant 2" / "ParGen.xml"), "<Par_Gen/>");
    EXPECT_EQ(readFile(projects() / "Plant 2" / "bin" / "bank.bin"), "image");
    EXPECT_EQ(readFile(projects() / "Plant" / "bin" / "bank.bin"), "image");
    // A raw scan rather than listConfigurations, so hidden temporary folders and plain files would
    // show too; only the two configurations and the plain file may be there.
    std::vector<std::string> everything;
    for (const auto& entry : fs::directory_iterator(projects()))
        everything.push_back(entry.path().filename().string());
    std::sort(everything.begin(), everything.end());
    // std::sort compares bytes, so upper-case letters come first: "Plant 2" sorts before "plain
    // file".
    EXPECT_EQ(everything, (std::vector<std::string>{"Other", "Plant", "Plant 2", "plain file"}));
}

// A symbolic link inside Plant points to a folder outside PROJECTS; the copy must hold a link, not
// a copy of the folder it names.
TEST_F(ConfigurationManagement, CopyCopiesLinksAsLinksNeverWhatTheyName) {
#ifdef _WIN32
    GTEST_SKIP() << "the Windows C++ library makes no symbolic links";
#endif
    dir.write("outside/secret.txt", "secret");
    fs::create_symlink(dir / "outside", projects() / "Plant" / "link");
    ASSERT_EQ(copyConfiguration(projects(), "Plant", "Copy"), ManageOutcome::Done);
    EXPECT_TRUE(fs::is_symlink(projects() / "Copy" / "link"));
}

TEST_F(ConfigurationManagement, RenameMovesTheFolderWithItsFiles) {
    ASSERT_EQ(renameConfiguration(projects(), "Plant", "Plant B"), ManageOutcome::Done);
    EXPECT_EQ(readFile(projects() / "Plant B" / "bin" / "bank.bin"), "image");
    EXPECT_EQ(listed(), (std::vector<std::string>{"Other", "Plant B"}));
    // A rename may change only the letter case of the configuration's own name.
    ASSERT_EQ(renameConfiguration(projects(), "Plant B", "plant b"),
              ManageOutcome::Done); // letter case alone
    EXPECT_EQ(listed(), (std::vector<std::string>{"Other", "plant b"}));
}

// Removing the active configuration gives Active and leaves every file in place; once another
// configuration is active, the folder goes entirely.
TEST_F(ConfigurationManagement, RemoveDeletesEverythingButNeverTheActiveConfiguration) {
    EXPECT_EQ(removeConfiguration(projects(), "Plant", "Plant"), ManageOutcome::Active);
    EXPECT_TRUE(fs::exists(projects() / "Plant" / "bin" / "bank.bin"));
    ASSERT_EQ(removeConfiguration(projects(), "Plant", "Other"), ManageOutcome::Done);
    EXPECT_FALSE(fs::exists(projects() / "Plant"));
    // Counted with a raw scan, so a hidden folder left by the removal would make three entries.
    EXPECT_EQ(std::distance(fs::directory_iterator(projects()), fs::directory_iterator()),
              2); // Other, plain file
}

// Hidden temporary folders are what an interrupted copy or removal leaves:
// never listed as configurations.
TEST_F(ConfigurationManagement, TemporaryNamesAreHiddenFromTheList) {
    // Each call gives a different name that starts with a dot, so two interrupted operations on
    // the same configuration cannot collide, and listConfigurations skips such a folder.
    const std::string temporary = temporaryConfigurationName("Plant");
    EXPECT_EQ(temporary.front(), '.');
    EXPECT_NE(temporary, temporaryConfigurationName("Plant"));
    fs::create_directories(projects() / temporary);
    EXPECT_EQ(listed(), (std::vector<std::string>{"Other", "Plant"}));
}

TEST_F(ConfigurationManagement, CorvaneXmlFollowsARenameOfItsLastConfiguration) {
    const fs::path settings = dir / "Corvane.xml";
    // With no settings file yet, lastConfiguration gives an empty name.
    EXPECT_EQ(lastConfiguration(dir.path()), ""); // no file yet
    followRename(dir.path(), "Plant", "New");
    // followRename creates no settings file when there is none.
    EXPECT_FALSE(fs::exists(settings)); // nothing to follow
    state.activateProject("Plant");
    state.LastIpAddress = "10.0.0.9";
    writeSettingsFile(settings, state);
    EXPECT_EQ(lastConfiguration(dir.path()), "Plant");
    // Renaming a configuration that is not the last one leaves the recorded name unchanged.
    followRename(dir.path(), "Other", "Else");
    EXPECT_EQ(lastConfiguration(dir.path()), "Plant");
    followRename(dir.path(), "Plant", "New");
    EXPECT_EQ(lastConfiguration(dir.path()), "New");
    // Read back into a fresh state, the file shows that followRename rewrote only the last
    // configuration and kept the other settings.
    AppState read;
    readSettingsFile(settings, read);
    EXPECT_EQ(read.LastIpAddress, "10.0.0.9"); // the other settings kept
}

} // namespace
} // namespace corvane
