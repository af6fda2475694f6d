/*
 * Tests how the settings are read and written. readSettingsXml fills an AppState from XML text,
 * and settingsXml turns the state back into text. readSettingsFile and writeSettingsFile do the
 * same through a file on disk. The round-trip cases pin the exact bytes, so any change to the
 * order or spelling of the keys breaks them. The key cases show that each key is read on its own:
 * a key that is absent, or written other than as the exact tag holding "1", keeps its default. The
 * file cases show a missing file gives defaults, a malformed one throws a FileError naming it, and
 * a write replaces the file only when its bytes would differ.
 */
#include "app/settings_file.h"
#include "common/file_error.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace corvane {
namespace {

// Every key present, in the order settingsXml writes them, with flags mixing 1 and 0 so that each
// flag is shown to be read separately; reading it and writing it again must give this same string
// back.
constexpr const char* kFull =
    "<Conf_Settings><lastproj><projectname>Plant A</projectname></lastproj>"
    "<lastipadd><ipaddress>10.0.0.7</ipaddress></lastipadd><lastlang><language>Italiano</language></lastlang>"
    "<lastinternet><enable_internet>1</enable_internet><enable_update>0</enable_update>"
    "<enable_jump_field_tables>1</enable_jump_field_tables><Double_Click_Auto_Size>1</Double_Click_Auto_Size>"
    "</lastinternet></Conf_Settings>";

// Each field is checked after reading, then the written text is compared byte for byte with the
// input, so the writer adds no declaration, whitespace or newline of its own.
TEST(SettingsFile, RoundTripsEveryKeyVerbatim) {
    AppState state;
    readSettingsXml(kFull, state);
    EXPECT_EQ(state.ProjectName, "Plant A");
    EXPECT_EQ(state.LastIpAddress, "10.0.0.7");
    EXPECT_EQ(state.LanguageName, "Italiano");
    EXPECT_TRUE(state.EnableInternet);
    EXPECT_FALSE(state.EnableUpdateCheck);
    EXPECT_TRUE(state.EnableJumpFieldTables);
    EXPECT_TRUE(state.DoubleClickAutoSize);
    EXPECT_EQ(settingsXml(state), kFull);
}

TEST(SettingsFile, DefaultsWrittenByAFirstStart) {
    AppState state;
    EXPECT_EQ(settingsXml(state),
              "<Conf_Settings><lastproj><projectname></projectname></"
              "lastproj><lastipadd><ipaddress>192.168.2.205</ipaddress>"
              "</lastipadd><lastlang><language>English</language></lastlang><lastinternet>"
              "<enable_internet>0</enable_internet><enable_update>0</enable_update>"
              "<enable_jump_field_tables>0</enable_jump_field_tables>"
              "<Double_Click_Auto_Size>0</Double_Click_Auto_Size></lastinternet></Conf_Settings>");
}

// One XML text and the four flags and address expected after reading it; several texts use a root
// named C, so the root element's name is not what selects the keys.
struct KeyCase {
    const char* name;
    const char* xml;
    bool internet, update, jump, autoSize;
    const char* ip;
};

// Holds nothing of its own; the cases come from INSTANTIATE_TEST_SUITE_P below.
class SettingsKeyTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(SettingsKeyTest, EachKeyFallsBackAlone) {
    const KeyCase& c = GetParam();
    AppState state;
    readSettingsXml(c.xml, state);
    EXPECT_EQ(state.EnableInternet, c.internet);
    EXPECT_EQ(state.EnableUpdateCheck, c.update);
    EXPECT_EQ(state.EnableJumpFieldTables, c.jump);
    EXPECT_EQ(state.DoubleClickAutoSize, c.autoSize);
    EXPECT_EQ(state.LastIpAddress, c.ip);
}

// Only the exact text "1" turns a flag on: "true", "01" and " 1" leave it false. Tag names match
// with their letter case, and a flag outside lastinternet is ignored. An empty ipaddress gives an
// empty address rather than the default. With a comment before the root, the address inside is not
// taken. The last argument names each instance after its name field.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsKeyTest,
    ::testing::Values(
        KeyCase{"NoEnableUpdate", "<C><lastinternet><enable_internet>1</enable_internet></lastinternet></C>",
                true, false, false, false, "192.168.2.205"},
        KeyCase{"TrueSpelledOut",
                "<C><lastinternet><enable_internet>true</enable_internet></lastinternet></C>", false, false,
                false, false, "192.168.2.205"},
        KeyCase{"ZeroOne", "<C><lastinternet><enable_internet>01</enable_internet></lastinternet></C>", false,
                false, false, false, "192.168.2.205"},
        KeyCase{"BlankBeforeOne", "<C><lastinternet><enable_update> 1</enable_update></lastinternet></C>",
                false, false, false, false, "192.168.2.205"},
        KeyCase{"LowerCaseAutoSize",
                "<C><lastinternet><double_click_auto_size>1</double_click_auto_size></lastinternet></C>",
                false, false, false, false, "192.168.2.205"},
        KeyCase{"EmptyAddressKeptEmpty", "<C><lastipadd><ipaddress></ipaddress></lastipadd></C>", false,
                false, false, false, ""},
        KeyCase{"CommentFirst",
                "<!--x--><Conf_Settings><lastipadd><ipaddress>1.2.3.4</ipaddress></lastipadd>"
                "</Conf_Settings>",
                false, false, false, false, "192.168.2.205"},
        KeyCase{"FlagsOutsideTheirGroup", "<C><enable_internet>1</enable_internet></C>", false, false, false,
                false, "192.168.2.205"}),
    [](const auto& instance) { return std::string(instance.param.name); });

// LanguageName starts as "Other" so that a reset to defaults by the missing file can be seen.
TEST(SettingsFile, MissingFileGivesDefaultsAndMalformedOneIsNamed) {
    testing::TempDir dir;
    AppState state;
    state.LanguageName = "Other";
    // A file that does not exist throws nothing and leaves the defaults in the state.
    readSettingsFile(dir / "Corvane.xml", state);
    EXPECT_EQ(state.LanguageName, "English");

    // The elements are never closed, so the text is not well-formed XML.
    dir.write("Corvane.xml", "<Conf_Settings><lastlang><language>Italiano</language>");
    // FAIL() marks the test failed if the read returns instead of throwing.
    try {
        readSettingsFile(dir / "Corvane.xml", state);
        FAIL();
    } catch (const FileError& error) {
        // The error message must carry the file's name so the user can find it.
        EXPECT_NE(std::string(error.what()).find("Corvane.xml"), std::string::npos);
    }
    // Still English rather than the Italiano in the broken file: the failed read applied none of
    // its keys.
    EXPECT_EQ(state.LanguageName, "English");
}

// The file holds exactly kFull's bytes, with nothing added before or after.
TEST(SettingsFile, WrittenFileReadsBack) {
    testing::TempDir dir;
    AppState state;
    readSettingsXml(kFull, state);
    writeSettingsFile(dir / "Corvane.xml", state);
    EXPECT_EQ(testing::readFile(dir / "Corvane.xml"), kFull);
}

// The file's identity: a rewrite replaces it with a new file (written beside it, then renamed).
#ifdef _WIN32
std::uint64_t fileId(const std::filesystem::path& path) {
    // Access 0 requests neither read nor write rights, which is enough to query the file's index;
    // the three share flags let the open succeed while the file is held elsewhere.
    HANDLE file = CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, 0, nullptr);
    EXPECT_NE(file, INVALID_HANDLE_VALUE);
    BY_HANDLE_FILE_INFORMATION info{};
    EXPECT_TRUE(GetFileInformationByHandle(file, &info));
    CloseHandle(file);
    // Joins the two 32-bit halves of the index into one number; for example, high 1 and low 2 give
    // 0x100000002.
    return std::uint64_t{info.nFileIndexHigh} << 32 | info.nFileIndexLow;
}
#else
// The inode number: it stays the same when a file is written in place and changes when a new file
// is renamed over the path.
ino_t fileId(const std::filesystem::path& path) {
    struct stat info {};
    EXPECT_EQ(stat(path.c_str(), &info), 0);
    return info.st_ino;
}
#endif

// A second write with the same state must keep the first file's identity, so it neither rewrote
// nor replaced the file. A changed language must give a new identity, showing the file was
// replaced by a rename.
TEST(SettingsFile, UnchangedSettingsLeaveTheFileAsItIsAndAChangeRewritesIt) {
    testing::TempDir dir;
    const auto path = dir / "Corvane.xml";
    AppState state;
    readSettingsXml(kFull, state);
    writeSettingsFile(path, state);
    const auto written = fileId(path);
    writeSettingsFile(path, state);
    EXPECT_EQ(fileId(path), written);
    EXPECT_EQ(testing::readFile(path), kFull);

    state.LanguageName = "English";
    writeSettingsFile(path, state);
    EXPECT_NE(fileId(path), written);
    // A fresh AppState reads the replaced file back, proving it is complete and holds the change.
    AppState reread;
    readSettingsFile(path, reread);
    EXPECT_EQ(reread.LanguageName, "English");
}

// The extra newline still parses to the same state, yet the write must leave exactly kFull's
// bytes: the write compares the file's bytes, not its parsed values.
TEST(SettingsFile, AFileWithOtherBytesIsRewrittenEvenWhenItReadsTheSame) {
    testing::TempDir dir;
    const auto path = dir / "Corvane.xml";
    dir.write("Corvane.xml", std::string(kFull) + "\n");
    AppState state;
    readSettingsFile(path, state);
    writeSettingsFile(path, state);
    EXPECT_EQ(testing::readFile(path), kFull);
}

} // namespace
} // namespace corvane
