// corvane-cli report: the commissioning report written where --out says, and its refusals.
#include "tests/cli/run_cli.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace corvane {
namespace {

using testing::runCli;

TEST(CliReport, WritesTheReportOfTheFolder) {
    testing::TempDir dir;
    dir.write("Plant <1>/ParGen.xml", "<Par_Gen><ipaddress1>10</ipaddress1></Par_Gen>");
    const auto result =
        runCli({"report", (dir / "Plant <1>").string(), "--out", (dir / "report.html").string()});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "");
    std::ifstream in(dir / "report.html", std::ios::binary);
    std::ostringstream html;
    html << in.rdbuf();
    EXPECT_EQ(html.str().rfind("<!DOCTYPE html>\n", 0), 0u);
    EXPECT_NE(html.str().find("<title>Commissioning Report - Plant &lt;1&gt;</title>"), std::string::npos);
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
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        const auto result = runCli({"report", c.folder, "--out", c.out});
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.err.rfind(c.err, 0), 0u) << result.err;
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "r.html"));
}

} // namespace
} // namespace corvane
