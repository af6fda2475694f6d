// corvane-cli ede: the objects the import dialog offers, one tab-separated line each.
#include "tests/cli/run_cli.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

using testing::runCli;
using testing::TempDir;

TEST(CliEde, ListsTheObjectsAsTheDialogFirstTicksThem) {
    auto result = runCli({"ede", CORVANE_EDE_TEST_DATA "/plant.csv"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "Y\tY\tN\tTemp South\t0\t1\tRoom temperature\tN\n"
                          "Y\tY\tY\tSetpoint\t1\t2\tSet point\tY\n"
                          "Y\tY\tY\tLight\t5\t3\tLight relay\tY\n"
                          "Y\tY\tN\tMode\t19\t5\tOperating mode\tN\n");
}

TEST(CliEde, NothingKeptPrintsNothing) {
    TempDir dir;
    const std::string cases[] = {"", "K;1;A;0;1\r\n", "# mandatory\r\n# titles\r\nDEV;1;Device;8;1\r\n"};
    for (const std::string& content : cases) {
        auto result = runCli({"ede", dir.write("device.csv", content).string()});
        EXPECT_EQ(result.exitCode, 0) << content;
        EXPECT_EQ(result.out, "") << content;
    }
}

TEST(CliEde, ATabInsideAFieldKeepsTheColumns) {
    TempDir dir;
    auto result =
        runCli({"ede", dir.write("device.csv", "# mandatory\n# titles\nK;1;A\tB;0;1;x\ty;;;;N\n").string()});
    EXPECT_EQ(result.out, "Y\tY\tN\tA B\t0\t1\tx y\tN\n");
}

TEST(CliEde, AFileThatCannotBeReadAndBadUsage) {
    TempDir dir;
    auto missing = runCli({"ede", (dir / "missing.csv").string()});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.err.find("missing.csv"), std::string::npos) << missing.err;
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"ede"}, {"ede", "a.csv", "b.csv"}, {"ede", "--import"}}) {
        auto result = runCli(args);
        EXPECT_EQ(result.exitCode, 2) << ::testing::PrintToString(args);
        EXPECT_FALSE(result.err.empty());
    }
}

} // namespace
} // namespace corvane
