// The language files and flags shipped in LANGUAGE/ beside the configurator.
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"
#include "text/text_catalogue.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace corvane {
namespace {

namespace fs = std::filesystem;

// The tests read the language files straight from the folder named by CORVANE_LANGUAGE_DIR, so
// they check the files that ship rather than copies made for the test.
const fs::path kLanguageDir = CORVANE_LANGUAGE_DIR;

TEST(ShippedLanguages, EnglishIsTheCatalogueAsTheCliPrintsIt) {
    // The "texts" command prints the whole built-in catalogue, and English.lng must match that
    // output byte for byte, so any change to a default text means the file has to be regenerated.
    const auto printed = testing::runProgram(CORVANE_CLI, {"texts"});
    ASSERT_EQ(printed.exitCode, 0);
    EXPECT_TRUE(testing::readFile(kLanguageDir / "English.lng") == printed.out)
        << "LANGUAGE/English.lng is out of date: run scripts/update-english-lng";
}

TEST(ShippedLanguages, EnglishReadsBackAsTheDefaults) {
    TextCatalogue defaults, read;
    defaults.FillDefaultTexts();
    read.FillDefaultTexts();
    // Every entry is overwritten with "x" before loading, so an entry the file fails to set shows
    // up as "x" and cannot pass just by still holding its default.
    for (int i = 0; i < TEXT_COUNT; ++i)
        read.set(i, "x");
    read.LoadLanguageFile(kLanguageDir / "English.lng");
    for (int i = 0; i < TEXT_COUNT; ++i)
        ASSERT_EQ(read[i], defaults[i]) << "entry " << i;
}

TEST(ShippedLanguages, ItalianoReplacesTheEnglishTexts) {
    TextCatalogue texts;
    std::string language = "Italiano";
    texts.InitLanguage(kLanguageDir, language);
    // InitLanguage takes the name by reference; when the file exists, the name comes back
    // unchanged.
    EXPECT_EQ(language, "Italiano");
    const std::pair<int, const char*> expected[] = {
        {20, "Imposta Comunicazione"},
        {9, "Nessuna Configurazione Aperta "},
        {306, " / "},
        {316, "Vuoi cambiare la lingua da "},
        {317, " a "},
        {610, "Dispositivo DALI ID 0"},
        {2561, "Luminosit\xC3\xA0"},
        {1499, " "}, // an entry outside the product's windows keeps its default
    };
    for (const auto& [index, text] : expected)
        EXPECT_EQ(texts[index], text) << "entry " << index;

    // Switching back to English must put entry 20 back to its English text, so none of the Italian
    // texts are left over.
    language = "English";
    texts.InitLanguage(kLanguageDir, language);
    EXPECT_EQ(texts[20], "Set Communication");
}

// Every text the English catalogue holds (its defaults and English.lng) has its Italian line: a text missing
// there shows in English inside an Italian window.
TEST(ShippedLanguages, ItalianoTranslatesEveryTextOfTheEnglishCatalogue) {
    TextCatalogue english, read;
    english.FillDefaultTexts();
    english.LoadLanguageFile(kLanguageDir / "English.lng");
    read.FillDefaultTexts();
    // After Italiano.lng is loaded, any entry still equal to this marker was not set by the file.
    const std::string untouched = "\x01";
    for (int i = 0; i < TEXT_COUNT; ++i)
        read.set(i, untouched);
    read.LoadLanguageFile(kLanguageDir / "Italiano.lng");
    for (int i = 0; i < TEXT_COUNT; ++i)
        if (english[i] != " ") {
            EXPECT_NE(read[i], untouched) << "LANGUAGE/Italiano.lng lacks entry " << i << ": " << english[i];
        }
}

TEST(ShippedLanguages, EveryLanguageHasASmallFlagBitmap) {
    for (const char* name : {"English.bmp", "Italiano.bmp", "DefaultFlag.bmp"}) {
        const std::string bytes = testing::readFile(kLanguageDir / name);
        // "BM" is the signature at the start of a bitmap file, and each flag must also stay under
        // 16 KiB.
        EXPECT_TRUE(bytes.starts_with("BM")) << name;
        EXPECT_LT(bytes.size(), 16u * 1024u) << name;
    }
}

} // namespace
} // namespace corvane
