/*
 * Tests how startUp prepares the application folder and the AppState. It creates the folders a
 * first start needs. It restores the last configuration only when its name is a plain folder that
 * exists under PROJECTS. It sets an unreadable settings file aside as "Corvane.xml.bad" and
 * applies defaults, and it refuses a language name that leads out of the language folder. Each
 * case starts from a fresh temporary folder and a new AppState. Most then check the state, the
 * files on disk or what writeSettingsFile writes, since closing the main window writes the
 * settings back.
 */
#include "app/settings_file.h"
#include "app/startup.h"
#include "common/bounded_read.h"
#include "common/file_error.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <functional>

namespace corvane {
namespace {

namespace fs = std::filesystem;

// Without a settings file, startUp reports no problems and takes the defaults: English texts, no
// configuration open and read-back update on.
TEST(StartUp, FirstStartInAnEmptyFolder) {
    testing::TempDir dir;
    AppState state;
    EXPECT_TRUE(startUp(state, dir.path()).empty());
    for (const char* folder : {"MASTER", "PROJECTS", "LANGUAGE"})
        EXPECT_TRUE(fs::is_directory(dir / folder));
    EXPECT_EQ(state.ProjectsDir, dir / "PROJECTS");
    EXPECT_EQ(state.LanguageName, "English");
    EXPECT_FALSE(state.hasProject());
    EXPECT_TRUE(state.ProjectDir.empty());
    EXPECT_TRUE(state.UpdateReadBack);
    EXPECT_EQ(state.SoftwareCode, "QS51207");
    EXPECT_EQ(state.AppCaption, "Telvornet - Configurator QS51207 - DALI / Ethernet ");
    // Text 9 is the main window's caption text while no configuration is open.
    EXPECT_EQ(state.Texts[9], "None Configuration Opened ");
}

// The name is kept only because its folder was created first, and every project file then resolves
// inside that folder.
TEST(StartUp, RestoresTheLastConfigurationWhenItsFolderExists) {
    testing::TempDir dir;
    fs::create_directories(dir / "PROJECTS" / "Plant A");
    dir.write("Corvane.xml",
              "<Conf_Settings><lastproj><projectname>Plant A</projectname></lastproj></Conf_Settings>");
    AppState state;
    startUp(state, dir.path());
    EXPECT_EQ(state.ProjectName, "Plant A");
    EXPECT_EQ(state.Files.path(ProjectFile::ParGen), dir / "PROJECTS" / "Plant A" / "ParGen.xml");
    EXPECT_EQ(state.Files.path(ProjectFile::SnmpManager), dir / "PROJECTS" / "Plant A" / "SNMP_Manager.xml");
}

TEST(StartUp, AMissingOrUnsafeLastConfigurationIsForgotten) {
    // "Gone" has no folder, while "..", "../PROJECTS" and "." are not plain names; each is
    // dropped, and the settings written back hold an empty projectname rather than the refused
    // name.
    for (const char* name : {"Gone", "..", "../PROJECTS", "."}) {
        testing::TempDir dir;
        dir.write("Corvane.xml", std::string("<Conf_Settings><lastproj><projectname>") + name +
                                     "</projectname></lastproj></Conf_Settings>");
        AppState state;
        startUp(state, dir.path());
        EXPECT_FALSE(state.hasProject()) << name;
        EXPECT_NE(settingsXml(state).find("<projectname></projectname>"), std::string::npos) << name;
    }
}

// A settings file that cannot be read is kept aside before the defaults written on close replace it.
TEST(StartUp, AnUnreadableSettingsFileIsKeptAsBadAndTheDefaultsApply) {
    // The root element is left unclosed, so parsing fails; the case compares this exact text with
    // the kept ".bad" copy.
    const std::string malformed = "<Conf_Settings><lastlang>";
    const struct {
        const char* what;
        std::function<void(const testing::TempDir&)> make;
        const char* reason;
    } cases[] = {
        {"malformed", [&](const testing::TempDir& dir) { dir.write("Corvane.xml", malformed); },
         "is not valid XML"},
        {"oversized",
         [](const testing::TempDir& dir) {
             // One byte over kXmlFileLimit, so the size is refused without the content being
             // parsed.
             fs::resize_file(dir.write("Corvane.xml", "<a/>"), kXmlFileLimit + 1);
         },
         "larger than"},
        {"a folder", [](const testing::TempDir& dir) { fs::create_directories(dir / "Corvane.xml"); },
         "is a folder"},
    };
    for (const auto& c : cases) {
        testing::TempDir dir;
        c.make(dir);
        AppState state;
        auto problems = startUp(state, dir.path());
        // Each case gives exactly one problem, naming the reason and the path where the original
        // was kept.
        ASSERT_EQ(problems.size(), 1u) << c.what;
        EXPECT_NE(problems[0].find(c.reason), std::string::npos) << problems[0];
        EXPECT_NE(problems[0].find("kept as \"" + (dir / "Corvane.xml.bad").string() + "\""),
                  std::string::npos)
            << problems[0];
        // The default address shows that nothing was read from the refused file.
        EXPECT_EQ(state.LastIpAddress, "192.168.2.205");
        EXPECT_TRUE(fs::exists(dir / "Corvane.xml.bad")) << c.what;
        writeSettingsFile(dir / kSettingsFileName, state); // what closing the main window does
        EXPECT_NE(testing::readFile(dir / "Corvane.xml").find("<language>English</language>"),
                  std::string::npos);
        // Only the malformed case has content worth comparing; the folder case has no file
        // content.
        if (c.what == std::string("malformed")) {
            EXPECT_EQ(testing::readFile(dir / "Corvane.xml.bad"), malformed);
        }
    }
}

// "../secret" would reach secret.lng in the application folder. startUp falls back to English
// without reporting a problem, so text 12 stays "Information" rather than "outside".
TEST(StartUp, ALanguageNameLeadingOutOfTheLanguageFolderSelectsEnglish) {
    testing::TempDir dir;
    dir.write("secret.lng", "STR12 = outside\n");
    dir.write("Corvane.xml",
              "<Conf_Settings><lastlang><language>../secret</language></lastlang></Conf_Settings>");
    AppState state;
    EXPECT_TRUE(startUp(state, dir.path()).empty());
    EXPECT_EQ(state.LanguageName, "English");
    EXPECT_EQ(state.Texts[12], "Information");
}

// A value that an XML file cannot hold (a control character from a hand-edited file, say) is refused on
// close with the file and the element named, and the file stays as it was.
TEST(StartUp, ASettingTheFileCannotHoldIsRefusedNamingIt) {
    testing::TempDir dir;
    const auto file = dir.write("Corvane.xml", "<Conf_Settings/>");
    AppState state;
    startUp(state, dir.path());
    // Character 0x01 cannot appear in XML 1.0 text, so this value cannot be saved.
    state.LastIpAddress = "192.168.2.\x01";
    try {
        writeSettingsFile(file, state);
        FAIL() << "written";
    } catch (const FileError& error) {
        EXPECT_EQ(error.path(), file);
        EXPECT_NE(error.reason().find("Conf_Settings/lastipadd/ipaddress"), std::string::npos)
            << error.what();
    }
    // The old content survives, so the value is refused before the file is replaced.
    EXPECT_EQ(testing::readFile(file), "<Conf_Settings/>");
}

// A plain name is one path component: not empty, not "." or "..", with no slash, backslash, drive
// prefix or control character; dots inside a name such as "x..y" are allowed.
TEST(StartUp, PlainFolderNames) {
    for (const char* good : {"Plant A", "a.b", "x..y"})
        EXPECT_TRUE(isPlainFolderName(good)) << good;
    for (const char* bad : {"", ".", "..", "a/b", "a\\b", "C:x", "/abs", "tab\there"})
        EXPECT_FALSE(isPlainFolderName(bad)) << bad;
}

} // namespace
} // namespace corvane
