// corvane-cli report: the commissioning report written where --out says, and its refusals.
#include "tests/cli/run_cli.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace corvane {
namespace {

using testing::runCli;

// Reads the whole file in binary mode, so the text compared is exactly the bytes the report wrote,
// line ends included.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

TEST(CliReport, WritesTheReportOfTheFolderInTheLanguageGiven) {
    testing::TempDir dir;
    // The folder name holds an ampersand to show that the HTML title, built from the folder name,
    // escapes it as &amp;.
    dir.write("Plant & 1/ParGen.xml", "<Par_Gen><ipaddress1>10</ipaddress1></Par_Gen>");
    // Entry STR1656 of this language file replaces the default title text in the second case.
    const auto language = dir.write("Italiano.lng", "STR1656 = Rapporto di messa in servizio\n");
    const struct {
        std::vector<std::string> language;
        std::string title;
    } cases[] = {
        {{}, "<title>Commissioning Report - Plant &amp; 1</title>"},
        {{"--language", language.string()}, "<title>Rapporto di messa in servizio - Plant &amp; 1</title>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        std::vector<std::string> args = {"report", (dir / "Plant & 1").string(), "--out",
                                         (dir / "r.html").string()};
        args.insert(args.end(), c.language.begin(), c.language.end());
        const auto result = runCli(args);
        EXPECT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(result.out, "");
        const std::string html = readFile(dir / "r.html");
        // rfind with position 0 matches only at the start, so this checks that the report begins
        // with the doctype line.
        EXPECT_EQ(html.rfind("<!DOCTYPE html>\n", 0), 0u);
        EXPECT_NE(html.find(c.title), std::string::npos);
    }
}

TEST(CliReport, RefusesWhatIsNotAConfigurationOrCannotBeWritten) {
    testing::TempDir dir;
    dir.write("Plant/ParGen.xml", "<Par_Gen/>");
    const struct {
        std::string folder;
        std::string out;
        std::string err;
    } cases[] = {
        {(dir / "none").string(), (dir / "r.html").string(),
         "corvane-cli report: \"" + (dir / "none").string() + "\" is not a configuration folder\n"},
        {(dir / "Plant").string(), (dir / "no" / "r.html").string(), "corvane-cli report: "},
    };
    // The second case writes into a directory that does not exist; for it only the command prefix
    // of the error is fixed.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        const auto result = runCli({"report", c.folder, "--out", c.out});
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.err.rfind(c.err, 0), 0u) << result.err;
    }
    // Neither refusal leaves a report at the path the first case named.
    EXPECT_FALSE(std::filesystem::exists(dir / "r.html"));
}

} // namespace
} // namespace corvane
