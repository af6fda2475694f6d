/*
 * Checks the text catalogue: the built-in table, the grammar of one language-file line, how whole
 * files are split into lines, how a language is chosen by name with English and then the built-in
 * texts as fallbacks, how each file encoding is recognised, the size limit and read errors, and
 * that a catalogue written out as a language file reads back unchanged. Most tests start from
 * defaults(), so an entry that a line did not change still holds its built-in text. Comparing one
 * entry with its expected text therefore shows whether the line was applied or refused.
 */
#include "common/bounded_read.h"
#include "common/file_error.h"
#include "tests/support/temp_dir.h"
#include "text/default_texts.h"
#include "text/text_catalogue.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

// Each test builds its own filled catalogue, so the changes one case makes never carry over into
// another.
TextCatalogue defaults() {
    TextCatalogue texts;
    texts.FillDefaultTexts();
    return texts;
}

// Indices that have no built-in text still exist and hold a single blank, as entries 41 and 2799
// show; the table always has exactly TEXT_COUNT entries.
TEST(DefaultTexts, FillTheWholeTableWithBlanksBetweenTheBlocks) {
    TextCatalogue texts = defaults();
    ASSERT_EQ(texts.size(), TEXT_COUNT);
    EXPECT_EQ(texts[0], "Begin");
    EXPECT_EQ(texts[9], "None Configuration Opened ");
    EXPECT_EQ(texts[306], " / ");
    EXPECT_EQ(texts[41], " ");
    EXPECT_EQ(texts[2799], " ");
    EXPECT_EQ(texts[610], "DALI ID Device 0");
    EXPECT_EQ(texts[673], "DALI ID Device 63");
    EXPECT_EQ(texts[784], "DALI Broadcast");
    // defaultTexts() must list its entries in strictly increasing index order, each below
    // TEXT_COUNT: each index is checked against the one before it, starting from -1.
    int previous = -1;
    for (const DefaultText& entry : defaultTexts()) {
        EXPECT_GT(entry.index, previous);
        EXPECT_LT(entry.index, TEXT_COUNT);
        previous = entry.index;
    }
}

// One case: a language-file line, the entry to look at afterwards, and the text that entry must
// then hold.
struct LineCase {
    const char* line;
    int index;
    const char* expected; // entry `index` after applying the line to the defaults
};

// The cases fix the grammar. The key must be upper-case STR, and blanks around the line or after
// STR are dropped. The number must lie in 0..TEXT_COUNT-1, so 'STR2800' leaves entry 2799 at its
// blank. An empty value, or one that is only a '/#/' remark, changes nothing, and text after '/#/'
// is dropped. A pilcrow is removed but keeps the blanks beside it, so 'X ¶' gives 'X ' and a lone
// pilcrow gives an empty entry. In 'STR12= X' the '2' is taken as the separator, so number 1 is
// read and entry 1 becomes 'X'.
class LanguageLineTest : public ::testing::TestWithParam<LineCase> {};

// Only one entry is checked per case, so a refused line shows up as that entry keeping its
// built-in text.
TEST_P(LanguageLineTest, AppliesOneLine) {
    TextCatalogue texts = defaults();
    texts.applyLanguageText(GetParam().line);
    EXPECT_EQ(texts[GetParam().index], GetParam().expected) << GetParam().line;
}

// "\xC2\xB6" is the pilcrow in UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Grammar, LanguageLineTest,
    ::testing::Values(LineCase{"STR12 = X", 12, "X"}, LineCase{" \tSTR12 = X \t", 12, "X"},
                      LineCase{"STR12  = X", 12, "X"}, LineCase{"STR 12 = X", 12, "X"},
                      LineCase{"str12 = X", 12, "Information"}, LineCase{"STR2799 = X", 2799, "X"},
                      LineCase{"STR2800 = X", 2799, " "}, LineCase{"STR-1 = X", 0, "Begin"},
                      LineCase{"STR13 =", 13, "Options"}, LineCase{"STR13 =   ", 13, "Options"},
                      LineCase{"STR14 = X /#/ a remark", 14, "X"}, LineCase{"STR9 = X \xC2\xB6", 9, "X "},
                      LineCase{"STR306 = \xC2\xB6 / \xC2\xB6", 306, " / "},
                      LineCase{"STR306 = \xC2\xB6", 306, ""}, LineCase{"STR5 = /#/ only a note", 5, "Step 5"},
                      LineCase{"STR12 X", 12, "Information"}, LineCase{"STR = X", 0, "Begin"},
                      LineCase{"STRa1 = X", 1, "Step 1"},
                      // the character before "=" separates and is never part of the number
                      LineCase{"STR12= X", 1, "X"}, LineCase{"STR12 = a=b", 12, "a=b"}));

// CR, LF and CRLF all end a line, and lines that are not STR lines are skipped. When an index
// appears twice the later line decides, so entry 12 ends as 'second'. Entry 14, which no line
// names, keeps its built-in text.
TEST(LanguageFile, LaterLinesWinAndOtherLinesAreIgnored) {
    TextCatalogue texts = defaults();
    texts.applyLanguageText(
        "Title of the file\r\n\r\nSTR12 = first\r\nremark\nSTR12 = second\rSTR13 = third");
    EXPECT_EQ(texts[12], "second");
    EXPECT_EQ(texts[13], "third");
    EXPECT_EQ(texts[14], "Close Configurator");
}

// Every kind of line end splits lines alike, wherever it stands.
TEST(LanguageFile, SplitsOnCrLfAndCrLf) {
    // The contents mix LF CR, CR CR LF, a leading line end and doubled empty lines; each must
    // still give exactly 'a' and 'b', with no stray CR left in a value.
    for (const char* content :
         {"STR12 = a\rSTR13 = b\r", "STR12 = a\n\rSTR13 = b", "STR12 = a\r\r\nSTR13 = b\n",
          "\nSTR12 = a\nSTR13 = b", "\r\nSTR12 = a\r\n\r\nSTR13 = b\r\n\r\n"}) {
        TextCatalogue texts = defaults();
        texts.applyLanguageText(content);
        EXPECT_EQ(texts[12], "a") << content;
        EXPECT_EQ(texts[13], "b") << content;
    }
}

// The name is passed in and out. A name with no matching .lng file comes back as "English". Here
// the catalogue starts empty, so when English.lng is missing too, InitLanguage itself must fill in
// the built-in texts. Once English.lng exists, the same call on the same catalogue reads it.
TEST(LanguageFile, InitLanguageFallsBackToEnglishThenToTheDefaults) {
    testing::TempDir dir;
    TextCatalogue texts;
    std::string name = "Klingon";
    texts.InitLanguage(dir.path(), name);
    EXPECT_EQ(name, "English");
    EXPECT_EQ(texts[12], "Information");

    dir.write("English.lng", "STR12 = Info\n");
    name = "Klingon";
    texts.InitLanguage(dir.path(), name);
    EXPECT_EQ(name, "English");
    EXPECT_EQ(texts[12], "Info");
}

TEST(LanguageFile, SwitchingLanguageRestoresUntranslatedDefaults) {
    testing::TempDir dir;
    dir.write("Italiano.lng", "STR20 = Imposta Comunicazione\n");
    dir.write("Other.lng", "STR21 = Y\n");
    TextCatalogue texts;
    std::string name = "Italiano";
    texts.InitLanguage(dir.path(), name);
    EXPECT_EQ(texts[20], "Imposta Comunicazione");
    name = "Other";
    texts.InitLanguage(dir.path(), name);
    EXPECT_EQ(texts[20], "Set Communication");
    EXPECT_EQ(name, "Other");
}

TEST(LanguageFile, EachEncodingIsReadByItsMark) {
    testing::TempDir dir;
    // "STR306 = ¶ è ¶" in each encoding.
    const std::string utf8 = "STR306 = \xC2\xB6 \xC3\xA8 \xC2\xB6\n";
    // Each UTF-16 file starts with its byte-order mark: FF FE for little-endian, FE FF for
    // big-endian. Every character here is below U+0100, so each one becomes its low byte plus a
    // zero high byte, in the order the mark names.
    std::string utf16le = "\xFF\xFE", utf16be = "\xFE\xFF";
    for (char32_t c : std::u32string(U"STR306 = \u00B6 \u00E8 \u00B6\n")) {
        utf16le += static_cast<char>(c & 0xFF), utf16le += static_cast<char>(c >> 8);
        utf16be += static_cast<char>(c >> 8), utf16be += static_cast<char>(c & 0xFF);
    }
    const std::pair<const char*, std::string> files[] = {
        {"utf8-bom.lng", "\xEF\xBB\xBF" + utf8},
        {"utf16le.lng", utf16le},
        {"utf16be.lng", utf16be},
        {"utf8.lng", utf8},                          // no mark, well-formed UTF-8: as an editor saves it
        {"cp1252.lng", "STR306 = \xB6 \xE8 \xB6\n"}, // no mark, not UTF-8: Windows-1252
    };
    for (const auto& [name, bytes] : files) {
        TextCatalogue texts = defaults();
        texts.LoadLanguageFile(dir.write(name, bytes));
        // Whatever the encoding, the pilcrows at both ends are dropped and the blanks they guard
        // are kept, so every file must give ' è ' as UTF-8.
        EXPECT_EQ(texts[306], " \xC3\xA8 ") << name;
    }
}

// A name from the settings file never reaches outside the language folder: such a name selects English.
TEST(LanguageFile, ANameLeadingOutOfTheFolderSelectsEnglish) {
    testing::TempDir dir;
    dir.write("LANGUAGE/English.lng", "STR12 = Info\n");
    dir.write("Evil.lng", "STR12 = outside\n");
    dir.write("LANGUAGE/sub/Deep.lng", "STR12 = deeper\n");
    dir.write("LANGUAGE/...lng", "STR12 = dots\n");
    // These names climb out of LANGUAGE, give an absolute path, enter a subfolder with either
    // slash, carry a drive prefix or a line break, or are empty. Each must come back as English
    // and load LANGUAGE/English.lng. '..' plus '.lng' would name '...lng', which does exist here.
    // So it is refusing the name, not a missing file, that keeps entry 12 at 'Info'.
    for (const std::string& outside :
         {std::string("../Evil"), (dir / "Evil").string(), std::string("sub/Deep"), std::string("sub\\Deep"),
          std::string(".."), std::string("C:Evil"), std::string("Eng\nlish"), std::string()}) {
        TextCatalogue texts;
        std::string name = outside;
        texts.InitLanguage(dir / "LANGUAGE", name);
        EXPECT_EQ(name, "English") << outside;
        EXPECT_EQ(texts[12], "Info") << outside;
    }
    // Dots inside a name, non-ASCII letters, blanks and parentheses must still count as a plain
    // language name.
    for (const char* plain : {"Italiano",
                              "Fran\xC3\xA7"
                              "ais",
                              "x..y", "Deutsch (CH)"})
        EXPECT_TRUE(isPlainLanguageName(plain)) << plain;
}

// The file is grown to one byte past kTextFileLimit. LoadLanguageFile must throw FileError and
// leave entry 12 at its built-in text rather than apply the line it holds.
TEST(LanguageFile, AnOversizedFileIsRefusedAndTheDefaultsStay) {
    testing::TempDir dir;
    const auto file = dir.write("Huge.lng", "STR12 = X\n");
    std::filesystem::resize_file(file, kTextFileLimit + 1);
    TextCatalogue texts = defaults();
    EXPECT_THROW(texts.LoadLanguageFile(file), FileError);
    EXPECT_EQ(texts[12], "Information");
}

// A path that cannot be opened throws FileError, and the catalogue keeps entry 12 as it was.
TEST(LanguageFile, AnUnreadableFileIsReportedByName) {
    TextCatalogue texts = defaults();
    EXPECT_THROW(texts.LoadLanguageFile("/nonexistent/Deutsch.lng"), FileError);
    EXPECT_EQ(texts[12], "Information");
}

// An empty entry and one with blanks at both ends are the hard cases: the line grammar trims
// blanks and ignores empty values. Because the file is read into a filled catalogue, an empty
// entry that was lost would show up as the built-in text. Every entry must come back unchanged.
TEST(LanguageFile, TheCatalogueWrittenAsALanguageFileReadsBackExactly) {
    TextCatalogue texts = defaults();
    texts.set(5, "");
    texts.set(6, "  blanks at both ends  ");
    testing::TempDir dir;
    TextCatalogue read = defaults();
    read.LoadLanguageFile(dir.write("Saved.lng", texts.asLanguageFile()));
    for (int i = 0; i < TEXT_COUNT; ++i)
        ASSERT_EQ(read[i], texts[i]) << "entry " << i;
}

} // namespace
} // namespace corvane
