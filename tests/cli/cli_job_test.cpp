// corvane-cli job: the job file as the update window writes it, and the refusals.
#include "common/utf8_path.h"
#include "tests/cli/run_cli.h"
#include "tests/support/temp_dir.h"
#include "update/update_job_file.h"

#include <gtest/gtest.h>

#include <sstream>

namespace corvane {
namespace {

using testing::readFile;
using testing::runCli;
using testing::TempDir;

// Builds the full job argument list in one fixed order, so cases vary only the values; a case that
// needs an option missing or repeated is written out by hand.
std::vector<std::string> jobArgs(const std::string& dir, const std::string& project, const std::string& ip,
                                 const std::string& option, const std::string& readBack) {
    return {"job", "--app-dir", dir,    "--project",   project, "--ip",
            ip,    "--option",  option, "--read-back", readBack};
}

TEST(CliJob, WritesTheJobOfTheWindowWithAbsoluteFolders) {
    TempDir app;
    std::filesystem::create_directories(app / "PROJECTS" / "Hall A");
    const struct {
        std::string ip, option, readBack;
    } cases[] = {{"192.168.0.10", "0", "1"}, {"192.168.0.010", "1", "0"}, {" 10. 0.0.1", "2", "0"}};
    for (const auto& c : cases) {
        // A relative folder is made absolute from the working directory.
        auto result = runCli(jobArgs(".", "Hall A", c.ip, c.option, c.readBack), app.path());
        ASSERT_EQ(result.exitCode, 0) << result.err;

        pugi::xml_document expected;
        // The temporary path is made canonical for the expected job, so the CLI must write the
        // canonical absolute form of the folders.
        const auto dir = std::filesystem::canonical(app.path());
        // The first character of the option gives 0, 1 or 2, and a read-back of "1" becomes true;
        // the job names a MASTER folder and the project folder.
        buildUpdateJob(expected, {dir / "MASTER", dir / "PROJECTS" / "Hall A", c.ip, c.option[0] - '0',
                                  c.readBack == "1"});
        std::ostringstream text;
        // Saved raw and without an XML declaration, the expected text must match the written file
        // byte for byte.
        expected.save(text, "", pugi::format_raw | pugi::format_no_declaration);
        EXPECT_EQ(readFile(app / "Ethernet_Update.xml"), text.str()) << c.ip;
    }
}

#ifdef _WIN32
// The updater on Windows reads the files by Windows names: a drive, "\" separators, any character.
TEST(CliJob, OnWindowsTheJobNamesTheFilesTheWindowsWay) {
    TempDir app;
    // utf8Path makes the non-ASCII project name into a path, and pathText turns paths back into
    // text for the arguments and the expected name.
    std::filesystem::create_directories(app / "PROJECTS" / utf8Path("Zürich ☀"));
    auto result = runCli(jobArgs(pathText(app.path()), "Zürich ☀", "192.168.0.10", "2", "1"));
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::string image = pathText(std::filesystem::absolute(app.path()).lexically_normal() / "PROJECTS" /
                                       utf8Path("Zürich ☀") / "bin" / "bank.bin");
    // The first character is the drive letter, followed by ":\\", and the path holds no forward
    // slash at all.
    EXPECT_EQ(image.substr(1, 2), ":\\") << image;
    EXPECT_EQ(image.find('/'), std::string::npos) << image;
    const std::string job = readFile(app / "Ethernet_Update.xml");
    EXPECT_NE(job.find("<Ope_FileName>" + image + "</Ope_FileName>"), std::string::npos) << job;
}
#endif

TEST(CliJob, RefusesBadUsageAndWritesNothing) {
    TempDir app;
    std::filesystem::create_directories(app / "PROJECTS" / "P");
    const std::string dir = app.path().string();
    // Each case exits with 2: an option out of 0..2, a read-back other than 0 or 1, a project that
    // is not one plain name or is empty, a repeated --app-dir, or a missing --read-back.
    const std::vector<std::vector<std::string>> cases = {
        {"job"},
        jobArgs(dir, "P", "1.2.3.4", "3", "1"),
        jobArgs(dir, "P", "1.2.3.4", "-1", "1"),
        jobArgs(dir, "P", "1.2.3.4", "0", "yes"),
        jobArgs(dir, "../outside", "1.2.3.4", "0", "1"),
        jobArgs(dir, "a/b", "1.2.3.4", "0", "1"),
        jobArgs(dir, "", "1.2.3.4", "0", "1"),
        {"job", "--app-dir", dir, "--app-dir", dir, "--ip", "1.2.3.4", "--option", "0", "--read-back", "1"},
        {"job", "--app-dir", dir, "--project", "P", "--ip", "1.2.3.4", "--option", "0"},
        // The address as the update window's echo test takes it: four bytes 0..255.
        jobArgs(dir, "P", "1.2.3", "0", "1"),
        jobArgs(dir, "P", "1.2.3.256", "0", "1"),
        jobArgs(dir, "P", "1.2.3.4.5", "0", "1"),
        jobArgs(dir, "P", "1.2.3.x", "0", "1"),
        jobArgs(dir, "P", "", "0", "1"),
    };
    for (const auto& args : cases) {
        auto result = runCli(args);
        EXPECT_EQ(result.exitCode, 2) << ::testing::PrintToString(args);
        EXPECT_FALSE(result.err.empty());
    }
    // None of the refused runs leaves a job file behind.
    EXPECT_FALSE(std::filesystem::exists(app / "Ethernet_Update.xml"));
}

// Every value lands in the job file; one an XML file cannot hold is refused, naming its option.
TEST(CliJob, AValueTheJobFileCannotHoldIsRefusedNamingTheOption) {
    TempDir app;
    const std::string dir = app.path().string();
    const struct {
        std::vector<std::string> args;
        const char* option;
    } cases[] = {
        {jobArgs(dir, "P", "1.2.3.\x01", "0", "1"), "--ip"},
        {jobArgs(dir, "P", "1.2.3.4\x1B", "0", "1"), "--ip"},
        {jobArgs(dir, "Caf\xE9", "1.2.3.4", "0", "1"), "--project"},
        {jobArgs(dir + "/\x7F\xFF", "P", "1.2.3.4", "0", "1"), "--app-dir"},
    };
    for (const auto& c : cases) {
        auto result = runCli(c.args);
        EXPECT_EQ(result.exitCode, 2) << c.option;
        // The error message names the option whose value is refused.
        EXPECT_NE(result.err.find(std::string("the value of ") + c.option + " holds"), std::string::npos)
            << result.err;
    }
    EXPECT_FALSE(std::filesystem::exists(app / "Ethernet_Update.xml"));
}

TEST(CliJob, AMissingConfigurationFolderFails) {
    TempDir app;
    // In an app folder without PROJECTS/P, and in one that does not exist, the failure exits with
    // 1 rather than 2 and names PROJECTS/P.
    for (const std::string& appDir : {app.path().string(), (app / "missing").string()}) {
        auto result = runCli(jobArgs(appDir, "P", "1.2.3.4", "0", "1"));
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_NE(result.err.find((std::filesystem::path("PROJECTS") / "P").string()), std::string::npos)
            << result.err;
    }
    EXPECT_FALSE(std::filesystem::exists(app / "Ethernet_Update.xml"));
}

TEST(CliJob, AJobThatCannotBeWrittenFails) {
    TempDir app;
    std::filesystem::create_directories(app / "PROJECTS" / "P");
    // A folder stands where the job file would go, so writing it fails with exit code 1 and an
    // error that names the file.
    std::filesystem::create_directories(app / "Ethernet_Update.xml"); // a folder in the file's place
    auto result = runCli(jobArgs(app.path().string(), "P", "1.2.3.4", "0", "1"));
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.err.find("Ethernet_Update.xml"), std::string::npos);
}

} // namespace
} // namespace corvane
