// The commissioning report of a full configuration opened by a real browser (headless Chromium): no console
// error (a broken SVG attribute or markup shows there), and a picture of it saved among the screenshots.
#include "app/commissioning_report.h"
#include "common/safe_write.h"
#include "tests/support/find_program.h"
#include "tests/support/full_dali_configuration.h"
#include "tests/support/kept_picture.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"
#include "text/text_catalogue.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(ReportInBrowser, AFullConfigurationOpensWithoutConsoleErrors) {
    const auto chromium = testing::findProgram("chromium");
    if (!chromium) GTEST_SKIP() << "chromium is not installed (scripts/install-deps installs it)";
    testing::TempDir dir;
    testing::writeFullDaliConfiguration(dir / "Plant");
    TextCatalogue texts;
    texts.FillDefaultTexts();
    const std::string html =
        commissioningReportHtml(gatherReport(dir / "Plant", texts, CheckEnvironment{'.'}), texts,
                                {"2026-12-13T18:00:00+01:00", "1.300"});
    writeFileAtomically(dir / "report.html", html);

    const std::filesystem::path picture = dir / "report_full_configuration.png";
    const auto result = testing::runProgram(
        chromium->string(),
        {"--headless", "--no-sandbox", "--disable-gpu", "--no-first-run", "--disable-background-networking",
         "--disable-component-update", "--disable-sync", "--user-data-dir=" + (dir / "profile").string(),
         "--enable-logging=stderr", "--v=0", "--window-size=1000,1400", "--screenshot=" + picture.string(),
         "file://" + (dir / "report.html").string()});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err.find("CONSOLE"), std::string::npos) << result.err;
    EXPECT_TRUE(testing::keepPicture(picture, std::filesystem::path(CORVANE_SCREENSHOT_DIR) /
                                                  "report_full_configuration.png"));
}

} // namespace
} // namespace corvane
