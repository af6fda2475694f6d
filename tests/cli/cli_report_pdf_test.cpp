// corvane-cli report --out FILE.pdf: the PDF written, its text read back by poppler's pdftotext.
#include "tests/cli/run_cli.h"
#include "tests/support/find_program.h"
#include "tests/support/kept_picture.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

using testing::runCli;

// The PDF's text, read back by poppler's pdftotext, follows the language file as the HTML does.
TEST(CliReportPdf, PrintsThePdfWhenTheNameEndsInPdf) {
    const auto pdftotext = testing::findProgram("pdftotext");
    if (!pdftotext) GTEST_SKIP() << "poppler-utils is missing (scripts/install-deps)";
    testing::TempDir dir;
    dir.write("Plant/ParGen.xml", "<Par_Gen><ipaddress1>10</ipaddress1></Par_Gen>");
    const auto language = dir.write("Italiano.lng", "STR1656 = Rapporto di messa in servizio\n");
    const struct {
        std::string out;
        std::vector<std::string> language;
        std::string title;
    } cases[] = {
        {"r.pdf", {}, "Commissioning Report - Plant"},
        {"R.PDF", {"--language", language.string()}, "Rapporto di messa in servizio - Plant"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.out);
        std::vector<std::string> args = {"report", (dir / "Plant").string(), "--out", (dir / c.out).string()};
        args.insert(args.end(), c.language.begin(), c.language.end());
        const auto result = runCli(args);
        EXPECT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(result.out + result.err, "");
        EXPECT_EQ(testing::fileBytes(dir / c.out).rfind("%PDF-", 0), 0u);
        const auto text = testing::runProgram(pdftotext->string(), {(dir / c.out).string(), "-"});
        EXPECT_NE(text.out.find(c.title), std::string::npos) << text.out;
    }
}
} // namespace
} // namespace corvane
