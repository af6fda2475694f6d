// The deployment record: entries appended and read back, a damaged record kept aside, the history line,
// and which files an update names with which digests.
#include "common/file_error.h"
#include "tests/support/temp_dir.h"
#include "update/deployed_files.h"
#include "update/deployment_record.h"
#include "update/update_job_layout.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

namespace fs = std::filesystem;
using testing::readFile;
using testing::TempDir;

// One fully filled entry shared by several tests. The configuration name holds XML special
// characters, so a round trip must escape and unescape them. The second file has no digest, so the
// record has to write and read back a file both with and without one.
Deployment sampleEntry() {
    Deployment entry;
    entry.date = "2026-12-13T17:45:03+01:00";
    entry.address = "192.168.2.205";
    entry.option = kUpdateConfiguration;
    entry.readBack = false;
    entry.configuration = "Plant <A> & \"B\"";
    entry.files = {{"bin", "bank.bin", FileDigest{3, sha256Hex("abc")}}, {"MASTER", "Sim51207.sim", {}}};
    entry.programVersion = "1.300";
    entry.end = UpdaterEnd::Ended;
    entry.exitCode = 3;
    entry.ran = std::chrono::milliseconds(12345);
    return entry;
}

// Compares through the history line, which covers the date, address, configuration, version, end,
// exit code, time and files. It then checks directly what that line may not show exactly: the
// option number, the optional exit code, the duration, and whether each file carries a digest.
void expectSame(const Deployment& read, const Deployment& written) {
    EXPECT_EQ(describeDeployment(read), describeDeployment(written));
    EXPECT_EQ(read.option, written.option);
    EXPECT_EQ(read.exitCode, written.exitCode);
    EXPECT_EQ(read.ran, written.ran);
    ASSERT_EQ(read.files.size(), written.files.size());
    for (std::size_t i = 0; i < read.files.size(); ++i)
        EXPECT_EQ(read.files[i].digest.has_value(), written.files[i].digest.has_value());
}

TEST(DeploymentRecord, EntriesAreAppendedAndReadBackOldestFirst) {
    TempDir configuration;
    EXPECT_TRUE(readDeployments(configuration.path()).empty()); // never updated
    Deployment first = sampleEntry();
    Deployment second = sampleEntry();
    // The second entry differs in the optional or chosen fields: another option, read-back on,
    // still running with no exit code, and a longer time.
    second.option = kUpdateFirmwareAndConfiguration;
    second.readBack = true;
    second.end = UpdaterEnd::StillRunning;
    second.exitCode.reset();
    second.ran = std::chrono::milliseconds(150000);
    // An empty optional means no damaged record had to be moved aside. A value would be the path
    // of the kept copy, as the damaged-record test shows.
    EXPECT_FALSE(appendDeployment(configuration.path(), first));
    EXPECT_FALSE(appendDeployment(configuration.path(), second));
    const std::vector<Deployment> read = readDeployments(configuration.path());
    ASSERT_EQ(read.size(), 2u);
    expectSame(read[0], first);
    expectSame(read[1], second);
    // A clean append must never leave a .bad file behind.
    EXPECT_FALSE(fs::exists(configuration / "deployments.xml.bad"));
}

TEST(DeploymentRecord, HistoryLine) {
    Deployment entry = sampleEntry();
    // Each file follows two spaces as folder/name, then its size and SHA-256 hex, or the word
    // unreadable when it has no digest.
    const std::string files = "  bin/bank.bin 3 " + sha256Hex("abc") + "  MASTER/Sim51207.sim unreadable";
    // The configuration is quoted without escaping its inner quotes. The time is printed in
    // seconds with three decimals, so 12345 ms becomes 12.345 s.
    EXPECT_EQ(describeDeployment(entry),
              "2026-12-13T17:45:03+01:00  192.168.2.205  configuration  no read-back  "
              "\"Plant <A> & \"B\"\"  version 1.300  exit code 3 after 12.345 s" +
                  files);
    // With no exit code, an ended run reads "ended after", and 7 ms prints as 0.007 s.
    entry.exitCode.reset();
    entry.ran = std::chrono::milliseconds(7);
    EXPECT_NE(describeDeployment(entry).find("  ended after 0.007 s  "), std::string::npos);
    entry.end = UpdaterEnd::StillRunning;
    entry.ran = std::chrono::milliseconds(150000);
    EXPECT_NE(describeDeployment(entry).find("  still running after 150.000 s  "), std::string::npos);
}

// Anything but a record this program wrote is damaged: kept byte for byte as .bad (an older .bad replaced),
// and the new record holds the one new entry.
TEST(DeploymentRecord, DamagedRecordIsKeptAsideAndANewOneStarted) {
    // A complete opening Deployment element. Each case below breaks exactly one thing around it,
    // so the failure comes from that one thing.
    const std::string entry = "<Deployment Date=\"d\" Address=\"a\" Option=\"firmware\" ReadBack=\"1\" "
                              "Configuration=\"c\" Version=\"1.300\">";
    const std::string updater = "<Updater End=\"ended\" Milliseconds=\"5\"/></Deployment>";
    const struct {
        const char* what;
        std::string content;
    } cases[] = {
        {"cut short", "<Deployments Format=\"1\">" + entry},
        {"empty", ""},
        {"another root", "<Conf_Settings/>"},
        {"unknown option", "<Deployments>" +
                               std::string(entry).replace(entry.find("firmware"), 8, "Firmware") + updater +
                               "</Deployments>"},
        {"no updater", "<Deployments>" + entry + "</Deployment></Deployments>"},
        {"digest not hex", "<Deployments>" + entry +
                               "<File Folder=\"bin\" Name=\"bank.bin\" Size=\"3\" SHA256=\"" +
                               std::string(64, 'x') + "\"/>" + updater + "</Deployments>"},
        {"size without digest", "<Deployments>" + entry +
                                    "<File Folder=\"bin\" Name=\"bank.bin\" Size=\"3\"/>" + updater +
                                    "</Deployments>"},
        {"negative time", "<Deployments>" + entry +
                              "<Updater End=\"ended\" Milliseconds=\"-5\"/></Deployment>"
                              "</Deployments>"},
        {"exit code not a number",
         "<Deployments>" + entry +
             "<Updater End=\"ended\" ExitCode=\"0x1\" Milliseconds=\"5\"/></Deployment>"
             "</Deployments>"},
    };
    // Each case gets a fresh directory, so one case's kept copy cannot satisfy another case's
    // checks.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir configuration;
        // A stale .bad file is written first to prove that the new copy replaces it.
        configuration.write("deployments.xml.bad", "an older damaged record");
        configuration.write("deployments.xml", c.content);
        // Reading a damaged record throws FileError rather than returning a partial list. Only
        // appending moves the record aside.
        EXPECT_THROW(readDeployments(configuration.path()), FileError);
        // The append returns where the damaged bytes went. The next lines check that the path is
        // deployments.xml.bad and that its content is unchanged.
        const auto keptAs = appendDeployment(configuration.path(), sampleEntry());
        ASSERT_TRUE(keptAs);
        EXPECT_EQ(*keptAs, configuration / "deployments.xml.bad");
        EXPECT_EQ(readFile(*keptAs), c.content);
        // The fresh record holds only the new entry, none of what could be salvaged from the
        // damaged one.
        const std::vector<Deployment> read = readDeployments(configuration.path());
        ASSERT_EQ(read.size(), 1u);
        expectSame(read[0], sampleEntry());
    }
}

// A record with the expected root and format but an unknown child element is not damaged. The
// append keeps that child in place, and reading finds only the one Deployment.
TEST(DeploymentRecord, RecordOfAnotherWriterKeepsWhatItDoesNotKnow) {
    TempDir configuration;
    configuration.write("deployments.xml", "<Deployments Format=\"1\"><Note>kept</Note></Deployments>");
    EXPECT_FALSE(appendDeployment(configuration.path(), sampleEntry()));
    EXPECT_NE(readFile(configuration / "deployments.xml").find("<Note>kept</Note>"), std::string::npos);
    EXPECT_EQ(readDeployments(configuration.path()).size(), 1u);
}

TEST(DeploymentRecord, UnwritableRecordThrows) {
    TempDir dir;
    // A configuration directory that does not exist makes the append throw rather than create the
    // directory.
    EXPECT_THROW(appendDeployment(dir / "no such configuration", sampleEntry()), FileError);
    Deployment entry = sampleEntry();
    // The length of 14 keeps the control character that the literal ends with.
    entry.address = std::string("192.168.2.205\x01", 14); // what an XML file cannot hold
    EXPECT_THROW(appendDeployment(dir.path(), entry), FileError);
    // Neither failure leaves a record file in the directory.
    EXPECT_FALSE(fs::exists(dir / "deployments.xml"));
}

// The firmware files of the option in job order, each once, then the three images whatever the option.
TEST(DeployedFiles, FirmwareOfTheOptionAndEveryImageWithDigests) {
    TempDir app;
    // Firmware lives in MASTER and images in the project's bin folder. bank_ESP32_2.bin is never
    // written, so one image is missing.
    const fs::path master = app / "MASTER", project = app / "PROJECTS" / "Plant";
    fs::create_directories(master);
    fs::create_directories(project / "bin");
    for (std::string_view name : {kMainFirmwareFile, kWebFilesImageFile, kAuxFirmwareFile})
        app.write("MASTER/" + std::string(name), "firmware " + std::string(name));
    app.write("PROJECTS/Plant/bin/bank.bin", "main image");
    app.write("PROJECTS/Plant/bin/bank_ESP32_1.bin", "settings image");
    const std::vector<std::string> images = {"bin/bank.bin", "bin/bank_ESP32_1.bin", "bin/bank_ESP32_2.bin"};
    const std::vector<std::string> firmware = {"MASTER/Sim51207.sim", "MASTER/web_files_dali.bin",
                                               "MASTER/Sim51207_ESP32.sim"};
    const struct {
        int option;
        bool withFirmware;
    } cases[] = {{kUpdateFirmwareAndConfiguration, true},
                 {kUpdateFirmware, true},
                 {kUpdateConfiguration, false},
                 {kUpdateNoSelection, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        // The job is given as firmware folder, project folder, address, option and read-back flag.
        // It is the same order startedDeployment takes below.
        const std::vector<DeployedFile> files = deployedFiles({master, project, "10.0.0.1", c.option, true});
        std::vector<std::string> names;
        for (const DeployedFile& file : files) {
            names.push_back(file.folder + "/" + file.name);
            // The path is rebuilt from the folder so the digest can be checked against the real
            // bytes and size on disk.
            const fs::path path = (file.folder == "MASTER" ? master : project / "bin") / file.name;
            if (file.name == "bank_ESP32_2.bin") {
                EXPECT_FALSE(file.digest); // missing: named without a digest
                continue;
            }
            ASSERT_TRUE(file.digest) << file.name;
            EXPECT_EQ(file.digest->sha256, sha256Hex(readFile(path))) << file.name;
            EXPECT_EQ(file.digest->size, fs::file_size(path)) << file.name;
        }
        // The firmware files come first, but only for options that include firmware. The three
        // images follow for every option, even with no selection.
        std::vector<std::string> expected = c.withFirmware ? firmware : std::vector<std::string>{};
        expected.insert(expected.end(), images.begin(), images.end());
        EXPECT_EQ(names, expected);
    }
}

TEST(DeployedFiles, StartedEntryNamesTheJobAndTheConfiguration) {
    TempDir app;
    // The option and read-back flag are copied into the entry unchanged. The configuration name is
    // the last component of the project path, with its space kept.
    const Deployment entry =
        startedDeployment({app / "MASTER", app / "PROJECTS" / "Plant A", "10.0.0.1", 2, false},
                          std::chrono::system_clock::now());
    EXPECT_EQ(entry.configuration, "Plant A");
    EXPECT_EQ(entry.address, "10.0.0.1");
    EXPECT_EQ(entry.option, 2);
    EXPECT_FALSE(entry.readBack);
    EXPECT_EQ(entry.programVersion, "1.300");
    // Only the length is checked, since the date comes from the current clock. It must have the
    // same shape as a local time with a UTC offset.
    EXPECT_EQ(entry.date.size(), std::string("2026-12-13T17:45:03+01:00").size());
    // Three files are named even though nothing exists under the temporary folder, so missing
    // files are still listed.
    EXPECT_EQ(entry.files.size(), 3u);
}

} // namespace
} // namespace corvane
