/*
 * These tests cover creating a configuration from a typed name, listing configurations, and
 * finding a configuration by name. createConfiguration trims the name and refuses empty, taken,
 * case-only and path-like names, each with its own message text. When a name is accepted, it makes
 * the folder with a bin subfolder and makes that configuration active in the AppState.
 * listConfigurations returns visible folders in case-insensitive order; Search_Open_Conf returns
 * an index, matching ASCII letters without regard to case; currentConfigurationName takes the name
 * from the project folder's path.
 */
#include "app/configuration_list.h"
#include "app/new_configuration.h"
#include "app/startup.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

namespace fs = std::filesystem;

class Configurations : public ::testing::Test {
  protected:
    // startUp prepares the temporary folder, including the PROJECTS folder that
    // AMissingProjectsFolderIsNotRecreated deletes.
    void SetUp() override { startUp(state, dir.path()); }
    testing::TempDir dir;
    AppState state;
};

// On success, ProjectName, ProjectDir and the path of each project file, for example ParGen.xml,
// are all derived from the new folder.
TEST_F(Configurations, ANewConfigurationGetsItsFoldersAndBecomesActive) {
    ASSERT_EQ(createConfiguration(state, "Plant A"), NewConfigurationOutcome::Created);
    EXPECT_TRUE(fs::is_directory(dir / "PROJECTS" / "Plant A" / "bin"));
    EXPECT_EQ(state.ProjectName, "Plant A");
    EXPECT_EQ(state.ProjectDir, dir / "PROJECTS" / "Plant A");
    EXPECT_EQ(state.Files.path(corvane::ProjectFile::ParGen), dir / "PROJECTS" / "Plant A" / "ParGen.xml");
}

TEST_F(Configurations, BlanksAroundTheTypedNameAreRemoved) {
    ASSERT_EQ(createConfiguration(state, " Plant A\t"), NewConfigurationOutcome::Created);
    EXPECT_EQ(state.ProjectName, "Plant A");
    EXPECT_TRUE(fs::is_directory(dir / "PROJECTS" / "Plant A"));
}

// Every refused name leaves the previous configuration active and creates nothing anywhere.
TEST_F(Configurations, RefusedNamesChangeNothing) {
    fs::create_directories(dir / "PROJECTS" / "Existing");
    fs::create_directories(dir / "PROJECTS" / "Active");
    // An active configuration is set first, so every refused case can check that it stays active.
    state.activateProject("Active");
    dir.write("PROJECTS/plain file", "x");
    // text is the number messageText gives for the outcome; it depends only on the outcome, not on
    // the name that caused it. " ACTIVE " is refused even though it differs only by case from the
    // active configuration, whereas a rename does accept a case-only change of a configuration's
    // own name.
    const struct {
        const char* name;
        NewConfigurationOutcome outcome;
        int text;
    } cases[] = {
        {"", NewConfigurationOutcome::EmptyName, 107},
        {"   ", NewConfigurationOutcome::EmptyName, 107},
        {"Existing", NewConfigurationOutcome::AlreadyExists, 106},
        {" Existing ", NewConfigurationOutcome::AlreadyExists, 106},
        // One folder on Windows: refused everywhere, so a configuration moves between systems whole.
        {"existing", NewConfigurationOutcome::SameButForCase, 1506},
        {" ACTIVE ", NewConfigurationOutcome::SameButForCase, 1506},
        {"plain file", NewConfigurationOutcome::Refused, 105},
        {".", NewConfigurationOutcome::Refused, 105},
        {"..", NewConfigurationOutcome::Refused, 105},
        {"../Outside", NewConfigurationOutcome::Refused, 105},
        {"a/b", NewConfigurationOutcome::Refused, 105},
        {"a\\b", NewConfigurationOutcome::Refused, 105},
        {"/tmp/abs", NewConfigurationOutcome::Refused, 105},
        {"C:x", NewConfigurationOutcome::Refused, 105},
        {"tab\there", NewConfigurationOutcome::Refused, 105},
    };
    // The listing is taken once and compared after all cases, so a folder created by any refused
    // name shows up.
    const auto before = listConfigurations(dir / "PROJECTS");
    for (const auto& c : cases) {
        EXPECT_EQ(createConfiguration(state, c.name), c.outcome) << c.name;
        EXPECT_EQ(messageText(c.outcome), c.text) << c.name;
        EXPECT_EQ(state.ProjectName, "Active") << c.name;
    }
    EXPECT_EQ(listConfigurations(dir / "PROJECTS"), before);
    EXPECT_FALSE(fs::exists(dir / "Outside"));
    // "a/b" would have made a folder "a" under PROJECTS if the name had been taken as a path.
    EXPECT_FALSE(fs::exists(dir / "PROJECTS" / "a"));
}

// Once PROJECTS is deleted, creation is Refused instead of making the folder again, and no
// configuration becomes active.
TEST_F(Configurations, AMissingProjectsFolderIsNotRecreated) {
    fs::remove_all(dir / "PROJECTS");
    EXPECT_EQ(createConfiguration(state, "Plant"), NewConfigurationOutcome::Refused);
    EXPECT_FALSE(state.hasProject());
}

// Hidden folders and files are left out, and the order ignores case: A, b, C. A missing folder
// gives an empty list.
TEST_F(Configurations, TheListHoldsVisibleFoldersOnlyInAlphabeticalOrder) {
    for (const char* name : {"b", "C", "A", ".hidden"})
        fs::create_directories(dir / "PROJECTS" / name);
    dir.write("PROJECTS/file.xml", "");
    EXPECT_EQ(listConfigurations(dir / "PROJECTS"), (std::vector<std::string>{"A", "b", "C"}));
    EXPECT_TRUE(listConfigurations(dir / "missing").empty());
}

// The result is the index in names, or -1 when nothing matches; the wanted name is not trimmed, so
// "B " finds nothing, and "bB" matches "Bb" at index 2.
TEST(ConfigurationSearch, IgnoresTheCaseOfAsciiLetters) {
    const std::vector<std::string> names = {"A", "B", "Bb", "C"};
    const struct {
        const char* wanted;
        int index;
    } cases[] = {{"B", 1}, {"b", 1}, {"bB", 2}, {"D", -1}, {"", -1}, {"B ", -1}};
    for (const auto& c : cases)
        EXPECT_EQ(Search_Open_Conf(names, c.wanted), c.index) << c.wanted;
}

// The name is ProjectDir's last part below the projects folder; an empty ProjectDir, or one
// outside that folder, gives an empty name.
TEST(ConfigurationSearch, TheCurrentNameComesFromTheProjectFolder) {
    const fs::path projects = "/x/PROJECTS";
    EXPECT_EQ(currentConfigurationName(projects, projects / "Plant A"), "Plant A");
    EXPECT_EQ(currentConfigurationName(projects, ""), "");
    EXPECT_EQ(currentConfigurationName(projects, "/elsewhere/Plant A"), "");
}

} // namespace
} // namespace corvane
