/*
 * Tests for reading and writing the communication-settings XML file. parseParGenXml turns file
 * text into one optional raw text per key, and readParGenFile does the same from disk, giving
 * nullopt when there is no file. windowValues turns that into what the window shows, filling
 * absent keys with defaults and check boxes with "1" or "0". serializeParGen and writeParGenFile
 * go the other way, writing every key in key order. Malformed files and failed saves raise
 * FileError.
 */
#include "common/file_error.h"
#include "settings/par_gen_file.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

using K = ParGenKey;

// The exact bytes that saving the defaults produces: one line, no XML declaration, every key in
// order, and a version comment after the root element.
const std::string kDefaultFile = "<Par_Gen><MTCPs_IP1>192</MTCPs_IP1><MTCPs_IP2>168</MTCPs_IP2><MTCPs_IP3>0</"
                                 "MTCPs_IP3><MTCPs_IP4>10</MTCPs_IP4>"
                                 "<MTCPs_SUB1>255</MTCPs_SUB1><MTCPs_SUB2>255</MTCPs_SUB2><MTCPs_SUB3>255</"
                                 "MTCPs_SUB3><MTCPs_SUB4>0</MTCPs_SUB4>"
                                 "<MTCPs_EN_GAT>0</MTCPs_EN_GAT><MTCPs_GAT1>192</MTCPs_GAT1><MTCPs_GAT2>168</"
                                 "MTCPs_GAT2><MTCPs_GAT3>0</MTCPs_GAT3>"
                                 "<MTCPs_GAT4>1</MTCPs_GAT4><DALI_CONSOLE_PORT>10001</"
                                 "DALI_CONSOLE_PORT><DALI_SWITCH_OFF>0</DALI_SWITCH_OFF>"
                                 "<DALI_TIMEOUT>0</DALI_TIMEOUT><DALI_DISABLE_SCAN>0</"
                                 "DALI_DISABLE_SCAN><DALI_ENABLE_DALI_2>0</DALI_ENABLE_DALI_2>"
                                 "</Par_Gen><!--SW_VERSION = 1.300-->";

// Parses text as if read from a file named ParGen.xml and returns what the window would show.
ParGenValues shown(std::string_view content) {
    return windowValues(parseParGenXml(content, "ParGen.xml"));
}

// The key enumeration doubles as the file order: each key's value is its index, from MTCPs_IP1
// first to DALI_ENABLE_DALI_2 last.
TEST(ParGenFile, KeysAreListedOnceInFileOrder) {
    auto keys = parGenKeys();
    ASSERT_EQ(keys.size(), kParGenKeyCount);
    for (std::size_t i = 0; i < keys.size(); ++i)
        EXPECT_EQ(static_cast<std::size_t>(keys[i].key), i);
    EXPECT_STREQ(keys.front().element, "MTCPs_IP1");
    EXPECT_STREQ(keys.back().element, "DALI_ENABLE_DALI_2");
}

// A missing file is not an error: the window shows the defaults, and saving them gives exactly
// kDefaultFile.
TEST(ParGenFile, NoFileShowsTheDefaultsAndSavingThemWritesExactlyTheseTexts) {
    testing::TempDir dir;
    auto path = dir / "ParGen.xml";
    auto found = readParGenFile(path);
    EXPECT_EQ(found, std::nullopt);
    ParGenValues values = windowValues(found);
    EXPECT_EQ(values[K::IP1], "192");
    EXPECT_EQ(values[K::GAT4], "1");
    EXPECT_EQ(values[K::ConsolePort], "10001");
    EXPECT_FALSE(values.flag(K::EN_GAT));
    writeParGenFile(path, values);
    EXPECT_EQ(testing::readFile(path), kDefaultFile);
}

// Texts are written as typed, keeping surrounding blanks, XML special characters and an empty
// text; ticked boxes read back ticked.
TEST(ParGenFile, WhatIsWrittenReadsBackUnchanged) {
    testing::TempDir dir;
    auto path = dir / "ParGen.xml";
    ParGenValues values = defaultParGenValues();
    values[K::IP1] = " 10 ";
    values[K::GAT2] = "abc & <x>";
    values[K::TimeOut] = "";
    values.setFlag(K::EN_GAT, true);
    values.setFlag(K::EnableDali2, true);
    writeParGenFile(path, values);
    EXPECT_EQ(windowValues(readParGenFile(path)), values);
}

// Unknown elements are ignored on reading and not written back. Written elements follow key order,
// so MTCPs_IP4 precedes DALI_TIMEOUT although it came after it here. Absent keys such as MTCPs_IP1
// take their defaults.
TEST(ParGenFile, ElementsAreFoundByNameAndUnknownOnesAreDroppedAtTheNextSave) {
    auto values =
        shown("<Par_Gen><Extra>x</Extra><DALI_TIMEOUT>50</DALI_TIMEOUT><MTCPs_IP4>7</MTCPs_IP4></Par_Gen>");
    EXPECT_EQ(values[K::IP4], "7");
    EXPECT_EQ(values[K::TimeOut], "50");
    EXPECT_EQ(values[K::IP1], "192");
    std::string written = serializeParGen(values);
    EXPECT_EQ(written.find("Extra"), std::string::npos);
    EXPECT_LT(written.find("MTCPs_IP4"), written.find("DALI_TIMEOUT"));
}

// With two elements of one name, the first one's text is used.
TEST(ParGenFile, TheFirstOfTwoElementsWins) {
    EXPECT_EQ(shown("<Par_Gen><MTCPs_IP1>1</MTCPs_IP1><MTCPs_IP1>2</MTCPs_IP1></Par_Gen>")[K::IP1], "1");
}

// The root's children are read whatever the root is called. A leading comment, however, is itself
// taken as the first top-level node, so nothing is found and the defaults show.
TEST(ParGenFile, TheRootIsTheFirstTopLevelNodeWhateverItsName) {
    EXPECT_EQ(shown("<Other><MTCPs_IP2>99</MTCPs_IP2></Other>")[K::IP2], "99");
    EXPECT_EQ(shown("<!-- c --><Par_Gen><MTCPs_IP2>99</MTCPs_IP2></Par_Gen>"), defaultParGenValues());
}

// Only the exact text "1" ticks a box; "true", a leading blank, a leading zero or an empty text
// leave it unticked. Either way the window's text for the box becomes "1" or "0".
TEST(ParGenFile, ACheckBoxIsSetOnlyByExactlyOne) {
    struct Case {
        const char* text;
        bool checked;
    };
    for (Case c :
         {Case{"1", true}, {"true", false}, {"yes", false}, {" 1", false}, {"01", false}, {"", false}}) {
        std::string xml = std::string("<Par_Gen><DALI_SWITCH_OFF>") + c.text + "</DALI_SWITCH_OFF></Par_Gen>";
        ParGenValues values = shown(xml);
        EXPECT_EQ(values.flag(K::SwitchOff), c.checked) << c.text;
        EXPECT_EQ(values[K::SwitchOff], c.checked ? "1" : "0") << c.text;
    }
}

// parseParGenXml keeps texts unnormalized: an empty element gives "", a box's "true" stays "true",
// and a missing element gives nullopt.
TEST(ParGenFile, TheImageBuilderSeesTheRawTexts) {
    auto found =
        parseParGenXml("<Par_Gen><MTCPs_IP1></MTCPs_IP1><MTCPs_EN_GAT>true</MTCPs_EN_GAT></Par_Gen>", "p");
    EXPECT_EQ(found[K::IP1], "");
    EXPECT_EQ(found[K::EN_GAT], "true");
    EXPECT_EQ(found[K::IP2], std::nullopt);
    EXPECT_EQ(windowValues(found)[K::IP1], ""); // an empty element is an empty field, not the default
}

// An unclosed element makes the read throw a FileError whose message contains the file name.
TEST(ParGenFile, AMalformedFileNamesTheFile) {
    testing::TempDir dir;
    auto path = dir.write("ParGen.xml", "<Par_Gen><MTCPs_IP1>1</Par_Gen>");
    try {
        readParGenFile(path);
        FAIL() << "no error";
    } catch (const FileError& error) {
        EXPECT_NE(std::string(error.what()).find("ParGen.xml"), std::string::npos);
    }
}

// Saving into a folder that does not exist throws and leaves no file behind.
TEST(ParGenFile, AFailedSaveThrowsAndWritesNothing) {
    testing::TempDir dir;
    auto path = dir / "gone" / "ParGen.xml";
    EXPECT_THROW(writeParGenFile(path, defaultParGenValues()), FileError);
    EXPECT_FALSE(std::filesystem::exists(path));
}

} // namespace
} // namespace corvane
