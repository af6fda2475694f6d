// The built corvane-cli: what its main passes through (exit codes, the two streams) and what needs a process
// of its own (the working directory).
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <chrono>
#include <thread>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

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
    "  corvane-cli inspect FILE|CONFIG_DIR\n"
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
#ifdef CORVANE_WITH_SPREADSHEETS
    "  corvane-cli fleet TEMPLATE_DIR SITES.csv --projects PROJECTS_DIR [--build] [--jobs N] [--update]\n"
#endif
#ifdef CORVANE_WITH_ARCHIVES
    "  corvane-cli archive CONFIG_DIR --out NAME.corvane\n"
    "  corvane-cli restore ARCHIVE --projects PROJECTS_DIR [--name NEW_NAME]\n"
#endif
    ;

// The built executable runs as its own process, so what main does with exit codes and with stdout
// and stderr is checked exactly. No arguments prints usage on stderr with exit 2, help prints it
// on stdout with exit 0, and an unknown command names itself before the usage.
TEST(CliBinary, ExitCodesAndStreams) {
    // dir supplies a path with no file at it, for the inspect case.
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
        // CORVANE_CLI is the path of the built program. Each case starts it anew with only the
        // case's arguments.
        const ProgramResult result = runProgram(CORVANE_CLI, c.args);
        EXPECT_EQ(result.exitCode, c.exitCode) << ::testing::PrintToString(c.args);
        EXPECT_EQ(result.out, c.out) << ::testing::PrintToString(c.args);
        EXPECT_EQ(result.err, c.err) << ::testing::PrintToString(c.args);
    }
}

#if !defined(_WIN32) && defined(CORVANE_WITH_SPREADSHEETS)
// A run killed while it makes sites leaves every site it lists whole: checked, and built as alone; what it
// was making lies under a hidden name, which no list shows, and the next run clears it.
TEST(CliBinary, AKilledFleetLeavesNoHalfSite) {
    namespace fs = std::filesystem;
    TempDir dir;
    // The template is the sample configuration from the image test data, so every site can be
    // built.
    fs::copy(fs::path(CORVANE_IMAGE_TEST_DATA) / "sample", dir / "Template");
    fs::create_directories(dir / "PROJECTS");
    // With 200 sites the run is still busy when it is killed; the check that the child died by a
    // signal confirms this.
    std::string csv = "Name,IP address\r\n";
    for (int i = 1; i <= 200; ++i)
        csv += "Site " + std::to_string(i) + ",10.1.2." + std::to_string(i) + "\r\n";
    dir.write("sites.csv", csv);
    const std::string cli = CORVANE_CLI, templateDir = (dir / "Template").string(),
                      sites = (dir / "sites.csv").string(), projects = (dir / "PROJECTS").string();
    // fork and exec are used instead of runProgram so the test holds the child's pid and can kill
    // it in the middle of the run.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        execl(cli.c_str(), cli.c_str(), "fleet", templateDir.c_str(), sites.c_str(), "--projects",
              projects.c_str(), "--build", "--jobs", "2", static_cast<char*>(nullptr));
        // This is reached only if execl fails. _exit ends the child without running the test
        // process's exit handlers.
        _exit(127);
    }
    // Killed once a few sites are in place, while others are being made.
    const auto listed = [&](bool hidden) {
        // listed(true) returns the entries whose names start with a dot, and listed(false) returns
        // all the others.
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(dir / "PROJECTS"))
            if (entry.path().filename().string().starts_with(".") == hidden) found.push_back(entry.path());
        return found;
    };
    const auto visible = [&] { return listed(false); };
    // Polls every 5 ms, at most 2000 times, until at least 5 sites are visible.
    for (int wait = 0; wait < 2000 && visible().size() < 5; ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // SIGKILL cannot be caught, so the fleet run gets no chance to tidy up.
    kill(child, SIGKILL);
    int status = 0;
    // waitpid reaps the child and fills status, which WIFSIGNALED then reads.
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the run ended before it was killed";
    const std::vector<fs::path> made = visible();
    ASSERT_FALSE(made.empty());
    // Fewer than 200 visible sites shows the run was cut short.
    EXPECT_LT(made.size(), 200u);
    // Each visible site is copied, its bin folder is removed and the copy is built on its own.
    // Every image must then match what the fleet run left, which proves each listed site is whole.
    for (const fs::path& site : made) {
        const fs::path alone = dir / "alone";
        fs::remove_all(alone);
        fs::copy(site, alone, fs::copy_options::recursive);
        fs::remove_all(alone / "bin");
        ASSERT_EQ(runProgram(CORVANE_CLI, {"build", alone.string()}).exitCode, 0);
        for (const char* image : {"bank.bin", "bank_ESP32_1.bin", "bank_ESP32_2.bin"})
            EXPECT_EQ(readFile(site / "bin" / image), readFile(alone / "bin" / image)) << site << image;
    }
    // The killed run's hidden folders and lock file are the next run's to clear.
    EXPECT_FALSE(listed(true).empty());
    // A second run with one site must succeed despite the killed run's leftovers, clear every
    // hidden entry, and add exactly one visible site.
    dir.write("one site.csv", "Name\r\nSite 1000\r\n");
    const ProgramResult next = runProgram(
        CORVANE_CLI, {"fleet", templateDir, (dir / "one site.csv").string(), "--projects", projects});
    EXPECT_EQ(next.exitCode, 0) << next.out << next.err;
    EXPECT_EQ(listed(true), std::vector<fs::path>{});
    EXPECT_EQ(visible().size(), made.size() + 1);
}
#endif

} // namespace
} // namespace corvane::testing
