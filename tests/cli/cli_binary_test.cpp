// The built corvane-cli: what its main passes through (exit codes, the two streams) and what needs a process
// of its own (the working directory).
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

namespace corvane::testing {
namespace {

// The list README and scripts rely on, byte for byte.
const char* const kUsage =
    "usage:\n"
    "  corvane-cli --version\n"
    "  corvane-cli texts [--language FILE]\n"
    "  corvane-cli job --app-dir DIR --project NAME --ip TEXT --option 0|1|2 --read-back 0|1\n"
    "  corvane-cli check CONFIG_DIR... [--format json]\n"
    "  corvane-cli resave CONFIG_DIR FILE_NAME [--drop-below-gaps]\n"
    "  corvane-cli build [--force] CONFIG_DIR\n"
    "  corvane-cli inspect FILE\n"
    "  corvane-cli gsdml CONFIG_DIR [--user TEXT] [--date YYYYMMDD] [--out-dir DIR] [--force]\n"
    "  corvane-cli ede FILE [--import CONFIG_DIR --address TEXT]\n"
    "  corvane-cli eds CONFIG_DIR --out FILE [--time YYYY-MM-DDTHH:MM] [--force]\n"
    "  corvane-cli mib CONFIG_DIR --out FILE [--smiv2] [--force]\n"
    "  corvane-cli history CONFIG_DIR\n"
    "  corvane-cli copy PROJECTS_DIR NAME NEW_NAME\n"
    "  corvane-cli rename PROJECTS_DIR NAME NEW_NAME\n"
    "  corvane-cli remove PROJECTS_DIR NAME\n"
#ifdef CORVANE_WITH_SPREADSHEETS
    "  corvane-cli export CONFIG_DIR FILE_NAME [--table N] [--out FILE] [--separator ';'|','|tab] "
    "[--with-secrets]\n"
    "  corvane-cli import CONFIG_DIR FILE_NAME CSV_FILE [--table N] [--merge] [--dry-run]\n"
#endif
    "  corvane-cli report CONFIG_DIR --out FILE.html|FILE.pdf [--language FILE]\n"
    "  corvane-cli diff A [B] [--images] [--format json]\n"
#ifdef CORVANE_WITH_ARCHIVES
    "  corvane-cli archive CONFIG_DIR --out NAME.corvane\n"
    "  corvane-cli restore ARCHIVE --projects PROJECTS_DIR [--name NEW_NAME]\n"
#endif
    ;

TEST(CliBinary, ExitCodesAndStreams) {
    TempDir dir;
    const struct {
        std::vector<std::string> args;
        int exitCode;
        std::string out;
        std::string err;
    } cases[] = {
        {{}, 2, "", kUsage},
        {{"--help"}, 0, kUsage, ""},
        {{"help"}, 0, kUsage, ""},
        {{"frobnicate"}, 2, "", std::string("corvane-cli: unknown command \"frobnicate\"\n") + kUsage},
        {{"--version"}, 0, "1.300\n", ""},
        {{"help", "check"},
         0,
         "usage: corvane-cli check CONFIG_DIR... [--format json]\nevery problem of a configuration folder, "
         "one line each as "
         "\"<file>: <message>\"; warnings (\"<file>: warning: ...\") do not change the exit code\n",
         ""},
        {{"check", "--force"}, 2, "", "usage: corvane-cli check CONFIG_DIR... [--format json]\n"},
        // A problem a command throws: one line naming the file.
        {{"inspect", (dir / "none.bin").string()},
         1,
         "",
         "File \"" + (dir / "none.bin").string() + "\": cannot be opened: No such file or directory\n"},
    };
    for (const auto& c : cases) {
        const ProgramResult result = runProgram(CORVANE_CLI, c.args);
        EXPECT_EQ(result.exitCode, c.exitCode) << ::testing::PrintToString(c.args);
        EXPECT_EQ(result.out, c.out) << ::testing::PrintToString(c.args);
        EXPECT_EQ(result.err, c.err) << ::testing::PrintToString(c.args);
    }
}

} // namespace
} // namespace corvane::testing
