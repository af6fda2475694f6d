/*
 * Runs the `texts` and `--version` commands and checks what they print. Bad argument lists must
 * exit 2 with usage on standard error. The text output has one line per catalogue entry and must
 * load back through `LoadLanguageFile` as the default catalogue. A language file given with
 * `--language` is applied before printing.
 */
#include "tests/cli/run_cli.h"
#include "tests/support/temp_dir.h"
#include "text/text_catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace corvane {
namespace {

using testing::runCli;

TEST(CliTexts, VersionAndUsage) {
    auto version = runCli({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, "1.300\n");

    // Each list fails in its own way: no command, an unknown command, `--language` with no value,
    // an unknown option, and a word after `--version`.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {}, {"frobnicate"}, {"texts", "--language"}, {"texts", "--lang", "x"}, {"--version", "x"}}) {
        auto result = runCli(args);
        EXPECT_EQ(result.exitCode, 2) << ::testing::PrintToString(args);
        EXPECT_NE(result.err.find("usage"), std::string::npos);
        EXPECT_TRUE(result.out.empty());
    }
}

TEST(CliTexts, PrintsEveryEntryAsALanguageFileThatReadsBackExactly) {
    auto result = runCli({"texts"});
    ASSERT_EQ(result.exitCode, 0);
    // One newline per entry, so the count equals TEXT_COUNT only when no entry is split or
    // missing.
    EXPECT_EQ(std::count(result.out.begin(), result.out.end(), '\n'), TEXT_COUNT);
    EXPECT_TRUE(result.out.starts_with("\xEF\xBB\xBFSTR0 = \xC2\xB6"
                                       "Begin\xC2\xB6\nSTR1 = \xC2\xB6Step 1\xC2\xB6\n"));
    EXPECT_NE(result.out.find("\nSTR306 = \xC2\xB6 / \xC2\xB6\n"), std::string::npos);

    // Saved as a file, the output loads back as the same catalogue.
    testing::TempDir dir;
    TextCatalogue defaults, read;
    defaults.FillDefaultTexts();
    read.FillDefaultTexts();
    // Every entry is overwritten first, so the comparison below passes only if the loaded file
    // restores each entry, not because the defaults were already there.
    for (int i = 0; i < TEXT_COUNT; ++i)
        read.set(i, "x");
    read.LoadLanguageFile(dir.write("Saved.lng", result.out));
    for (int i = 0; i < TEXT_COUNT; ++i)
        ASSERT_EQ(read[i], defaults[i]) << i;
}

TEST(CliTexts, AppliesALanguageFileFirst) {
    testing::TempDir dir;
    // The file sets only STR12; the output still holds every other entry with its default text.
    auto file = dir.write("Test.lng", "STR12 = Informazioni\n");
    auto result = runCli({"texts", "--language", file.string()});
    ASSERT_EQ(result.exitCode, 0);
    EXPECT_NE(result.out.find("\nSTR12 = \xC2\xB6Informazioni\xC2\xB6\n"), std::string::npos);

    // A language file that cannot be read stops the command with exit 1 and names the file.
    auto missing = runCli({"texts", "--language", (dir / "none.lng").string()});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.err.find("none.lng"), std::string::npos);
}

} // namespace
} // namespace corvane
