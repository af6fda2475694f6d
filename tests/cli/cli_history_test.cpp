// corvane-cli history: the deployment record one line per update, newest last, and its refusals.
#include "tests/cli/run_cli.h"
#include "tests/support/temp_dir.h"
#include "update/deployment_record.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

using testing::runCli;

// All fields are fixed except the date and the option, so the two printed lines differ only where
// those two differ; the one file gives each entry one indented file line.
Deployment entry(const std::string& date, int option) {
    Deployment made;
    made.date = date;
    made.address = "192.168.2.205";
    made.option = option;
    made.configuration = "Plant";
    made.files = {{"bin", "bank.bin", FileDigest{3, sha256Hex("abc")}}};
    made.programVersion = "1.300";
    made.exitCode = 0;
    // 2500 milliseconds are printed as "2.500 s" in the expected line below.
    made.ran = std::chrono::milliseconds(2500);
    return made;
}

TEST(CliHistory, OneLinePerUpdateNewestLast) {
    testing::TempDir configuration;
    auto result = runCli({"history", configuration.path().string()});
    EXPECT_EQ(result.exitCode, 0);
    // A configuration that has no record yet prints nothing and still exits with 0.
    EXPECT_EQ(result.out, ""); // never updated

    appendDeployment(configuration.path(), entry("2026-12-13T17:45:03+01:00", 0));
    appendDeployment(configuration.path(), entry("2026-12-14T09:00:00+01:00", 2));
    result = runCli({"history", configuration.path().string()});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    const std::string files = "  bin/bank.bin 3 " + sha256Hex("abc") + "\n";
    // Option 0 is printed as "firmware+configuration" and option 2 as "configuration"; each entry
    // line is followed by its file lines, which are indented by two spaces.
    EXPECT_EQ(result.out,
              "2026-12-13T17:45:03+01:00  192.168.2.205  firmware+configuration  read-back  \"Plant\"  "
              "version 1.300  exit code 0 after 2.500 s" +
                  files +
                  "2026-12-14T09:00:00+01:00  192.168.2.205  configuration  read-back  \"Plant\"  "
                  "version 1.300  exit code 0 after 2.500 s" +
                  files);
}

TEST(CliHistory, RefusesWhatIsNotARecordOrNotAConfiguration) {
    testing::TempDir dir;
    // The only entry has a Date but no Address, so reading the record fails; the error counts
    // entries from 1.
    dir.write("Plant/deployments.xml", "<Deployments><Deployment Date=\"d\"/></Deployments>");
    const struct {
        std::string folder;
        std::string err;
    } cases[] = {
        {(dir / "none").string(),
         "corvane-cli history: \"" + (dir / "none").string() + "\" is not a configuration folder\n"},
        {(dir / "Plant").string(), "corvane-cli history: File \"" +
                                       (dir / "Plant" / "deployments.xml").string() +
                                       "\": entry 1: Deployment without Address\n"},
    };
    for (const auto& c : cases) {
        const auto result = runCli({"history", c.folder});
        // Both failures exit with 1, leave standard output empty and give exactly one line on
        // standard error, prefixed with the command name.
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, c.err);
    }
}

} // namespace
} // namespace corvane
