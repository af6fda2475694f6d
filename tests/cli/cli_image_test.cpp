// corvane-cli build and inspect.
#include "image/image_builder.h"
#include "tests/cli/run_cli.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace corvane {
namespace {

namespace fs = std::filesystem;
using testing::readFile;
using testing::runCli;
using testing::TempDir;

// CORVANE_IMAGE_TEST_DATA must be defined by the build; the sample folder is the configuration
// every test here builds.
const fs::path kSample = fs::path(CORVANE_IMAGE_TEST_DATA) / "sample";

// A copy of the sample configuration, so the build writes into a folder of the test's own.
fs::path copySample(const TempDir& dir) {
    const fs::path folder = dir / "Plant";
    fs::create_directories(folder);
    // Only the top-level entries are copied, and fs::copy_file throws on a folder, so the sample
    // must hold plain files only.
    for (const auto& entry : fs::directory_iterator(kSample))
        fs::copy_file(entry.path(), folder / entry.path().filename());
    return folder;
}

// Turns the used bytes of a built image into a string, so they compare directly with what readFile
// returns for the written file.
std::string bytesOf(const ImageBuffer& image) {
    auto used = image.usedBytes();
    return {reinterpret_cast<const char*>(used.data()), used.size()};
}

TEST(CliBuild, WritesTheSameImagesAsTheWindowAndSummarises) {
    TempDir dir;
    const fs::path folder = copySample(dir);
    const auto result = runCli({"build", folder.string()});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err, "");
    // The summary lines can appear in any order; each is only searched for, and the two checksums
    // reappear in the inspect test below.
    for (const char* line :
         {"enabled rules: 2\n", "functions: 2\n", "enabled channels: 3\n",
          "bank.bin settings checksum: 0x00000E4D\n", "bank_ESP32_1.bin settings checksum: 0x00000DCF\n"})
        EXPECT_NE(result.out.find(line), std::string::npos) << line << result.out;

    // The Update Device button calls the same two functions.
    const BuiltImages images = BuildImages(ProjectFileSet::inside(folder), '.');
    // bank.bin holds ConfigImage, bank_ESP32_1.bin holds AuxSettingsImage and bank_ESP32_2.bin
    // holds AuxTablesImage; the '.' argument is passed to the builder just as the CLI must pass it
    // for the bytes to match.
    EXPECT_EQ(readFile(folder / "bin/bank.bin"), bytesOf(images.ConfigImage));
    EXPECT_EQ(readFile(folder / "bin/bank_ESP32_1.bin"), bytesOf(images.AuxSettingsImage));
    EXPECT_EQ(readFile(folder / "bin/bank_ESP32_2.bin"), bytesOf(images.AuxTablesImage));
}

// The checks of the editors' OK run first: every problem is printed as check prints it, nothing is
// written; --force builds what the files hold, the same bytes the builder makes of them.
TEST(CliBuild, ProblemsStopTheBuildUnlessForced) {
    TempDir dir;
    const fs::path folder = copySample(dir);
    // An IP byte of 300 is out of range and DALI_Access.xml is left empty of content, so check
    // reports problems.
    std::ofstream(folder / "ParGen.xml")
        << "<Par_Gen><MTCPs_IP4>300</MTCPs_IP4><MTCPs_SUB3>0</MTCPs_SUB3></Par_Gen>";
    std::ofstream(folder / "DALI_Access.xml") << "<DALI_Access/>";
    const auto checked = runCli({"check", folder.string()});
    // check prints its problems on standard output and exits with 1; build must repeat them on
    // standard error.
    ASSERT_EQ(checked.exitCode, 1);

    const auto stopped = runCli({"build", folder.string()});
    EXPECT_EQ(stopped.exitCode, 1);
    EXPECT_EQ(stopped.out, "");
    // The build's standard error begins with exactly what check printed, then adds a hint that
    // names --force.
    EXPECT_TRUE(stopped.err.starts_with(checked.out)) << stopped.err;
    EXPECT_NE(stopped.err.find("ParGen.xml: Error Ethernet!! IP Address 4 must be between 0 and 255\n"),
              std::string::npos);
    EXPECT_NE(stopped.err.find("--force"), std::string::npos);
    // A stopped build does not even create the bin folder.
    EXPECT_FALSE(fs::exists(folder / "bin"));

    // --force must come before the folder; the usage test below refuses it after the folder.
    const auto forced = runCli({"build", "--force", folder.string()});
    ASSERT_EQ(forced.exitCode, 0) << forced.err;
    EXPECT_EQ(forced.err, "");
    // The forced images are still the builder's own output for the files as they stand, bad IP
    // byte included.
    const BuiltImages images = BuildImages(ProjectFileSet::inside(folder), '.');
    EXPECT_EQ(readFile(folder / "bin/bank.bin"), bytesOf(images.ConfigImage));
    EXPECT_EQ(readFile(folder / "bin/bank_ESP32_2.bin"), bytesOf(images.AuxTablesImage));
}

// A function the window does not keep (below the first row without a Function, its brightness out of range
// and unchecked) never reaches the device unasked; --force builds what the file holds.
TEST(CliBuild, RowsTheWindowDoesNotKeepStopTheBuildUnlessForced) {
    TempDir dir;
    const fs::path folder = copySample(dir);
    // The second row has an empty Function, so the third row lies below it and the window would
    // drop it; its Val of 300 is also out of range.
    std::ofstream(folder / "DALI2_Access.xml")
        << "<DALI2_Access><DALI2_Functions_Rules><row Function=\"Toggle\" Condition=\"No Condition\" "
           "Value=\"1\"/><row Function=\"\"/><row Function=\"Set Out\" Condition=\"No Condition\" "
           "Value=\"1\" Channel=\"DALI Channel 1\" Val=\"300\"/></DALI2_Functions_Rules></DALI2_Access>";
    const auto stopped = runCli({"build", folder.string()});
    EXPECT_EQ(stopped.exitCode, 1);
    // Rows are counted from 1, so the dropped row is reported as row 3.
    EXPECT_TRUE(
        stopped.err.starts_with("DALI2_Access.xml: Functions row 3 lies below the first row without a "
                                "Function: the window does not keep it\n"))
        << stopped.err;
    EXPECT_FALSE(fs::exists(folder / "bin"));

    const auto forced = runCli({"build", "--force", folder.string()});
    ASSERT_EQ(forced.exitCode, 0) << forced.err;
    // With --force all three rows are built, so the summary counts three functions instead of two.
    EXPECT_NE(forced.out.find("functions: 3\n"), std::string::npos) << forced.out;
}

TEST(CliBuild, WarningsAreToldAndTheImagesWritten) {
    TempDir dir;
    const fs::path folder = copySample(dir);
    // A missing ParGen.xml is only a warning: the build goes on with a default address and exits
    // with 0.
    fs::remove(folder / "ParGen.xml");
    const auto result = runCli({"build", folder.string()});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_TRUE(
        result.err.starts_with("ParGen.xml: warning: File missing: the images carry the default address "
                               "192.168.2.205"))
        << result.err;
    EXPECT_TRUE(fs::exists(folder / "bin/bank.bin"));
}

TEST(CliBuild, AStoppedBuildPrintsOneLineAndWritesNoImage) {
    TempDir dir;
    const fs::path folder = copySample(dir);
    // An enabled rule without its Function attribute stops the build.
    std::ofstream(folder / "DALI2_Access.xml")
        << "<DALI2_Access><DALI2_SetAccess_Rules><row Enable=\"Y\" "
           "DeviceSensor=\"Device\"/></DALI2_SetAccess_Rules></DALI2_Access>";
    // Even --force does not get past this error: the build stops, writes no image and prints one
    // line that names the file and the missing attribute.
    const auto result = runCli({"build", "--force", folder.string()});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    EXPECT_NE(result.err.find("DALI2_Access.xml"), std::string::npos);
    EXPECT_NE(result.err.find("has no Function attribute"), std::string::npos);
    EXPECT_FALSE(fs::exists(folder / "bin"));
}

TEST(CliBuild, MalformedXmlAndMissingFoldersFail) {
    TempDir dir;
    // The unclosed root element makes ParGen.xml malformed; the build exits with 1, names the file
    // and creates no bin folder.
    dir.write("Bad/ParGen.xml", "<Par_Gen>");
    const auto malformed = runCli({"build", (dir / "Bad").string()});
    EXPECT_EQ(malformed.exitCode, 1);
    EXPECT_NE(malformed.err.find("ParGen.xml"), std::string::npos);
    EXPECT_FALSE(fs::exists(dir / "Bad/bin"));

    const auto missing = runCli({"build", (dir / "None").string()});
    EXPECT_EQ(missing.exitCode, 1);
    // A configuration folder that does not exist is not created by the failed build.
    EXPECT_FALSE(fs::exists(dir / "None"));
}

#ifndef _WIN32
// An image kept under a second name (a hard link) keeps the previous build there: the build says so.
TEST(CliBuild, AnImageWithAnotherNameIsToldToBeNowSeparate) {
    TempDir dir;
    const fs::path folder = copySample(dir);
    ASSERT_EQ(runCli({"build", folder.string()}).exitCode, 0);
    // The hard link gives bank.bin a second name outside the project, so the next build finds a
    // link count of two.
    fs::create_hard_link(folder / "bin/bank.bin", dir / "kept.bin");
    const auto again = runCli({"build", folder.string()});
    EXPECT_EQ(again.exitCode, 0);
    // After the rebuild kept.bin keeps the old bytes while bank.bin holds the new ones, and the
    // warning states this once with the count of other names.
    EXPECT_EQ(again.err,
              "warning: File \"" + (folder / "bin/bank.bin").string() +
                  "\": had 1 other name (hard links), which keeps its previous content: it is now a "
                  "separate file\n");
    // The third build finds bank.bin with a single name again, so it prints nothing on standard
    // error.
    EXPECT_EQ(runCli({"build", folder.string()}).err, "") << "told once";
}
#endif

// Each case exits with 2 and mentions usage: build takes one folder with --force only before it,
// and inspect takes one path and no options.
TEST(CliImage, BadUsage) {
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"build"},
                                               {"build", "a", "b"},
                                               {"build", "--force"},
                                               {"build", "a", "--force"},
                                               {"build", "--x", "a"},
                                               {"inspect"},
                                               {"inspect", "a", "b"},
                                               {"inspect", "--x"}}) {
        const auto result = runCli(args);
        EXPECT_EQ(result.exitCode, 2) << ::testing::PrintToString(args);
        EXPECT_NE(result.err.find("usage"), std::string::npos);
    }
}

TEST(CliInspect, DecodesEachImageOfABuild) {
    TempDir dir;
    const fs::path folder = copySample(dir);
    ASSERT_EQ(runCli({"build", folder.string()}).exitCode, 0);

    // A single image file is decoded on its own, starting with a header line that gives its name
    // and size.
    const auto config = runCli({"inspect", (folder / "bin/bank.bin").string()});
    ASSERT_EQ(config.exitCode, 0) << config.err;
    EXPECT_TRUE(config.out.starts_with("Image bank.bin (10496 bytes)\n"));
    EXPECT_NE(config.out.find("  IpAddress = 10.1.2.3\n"), std::string::npos);
    // The checksum inspect reads from the image equals the one build printed, and inspect reports
    // that it matches the content.
    EXPECT_NE(config.out.find("  Checksum = 0x00000E4D (3661), matches\n"), std::string::npos);
    EXPECT_NE(config.out.find("  function 2: Multiplication (1), No Condition (0), Value 12.5,"),
              std::string::npos);
    EXPECT_NE(config.out.find("  channel 5: enabled, Recall Old Value Level for Switch (0x8010)\n"),
              std::string::npos);

    const auto aux = runCli({"inspect", (folder / "bin/bank_ESP32_1.bin").string()});
    EXPECT_EQ(aux.exitCode, 0);
    EXPECT_NE(aux.out.find("  Checksum = 0x00000DCF (3535), matches\n"), std::string::npos);
    const auto tables = runCli({"inspect", (folder / "bin/bank_ESP32_2.bin").string()});
    EXPECT_EQ(tables.exitCode, 0);
    EXPECT_NE(tables.out.find("  rule 0: Sensor, Type Push Button (1)"), std::string::npos);
}

// A configuration folder, or its bin folder: the three images one after another, once they are one set.
TEST(CliInspect, AFolderShowsItsImagesOnlyAsOneSet) {
    TempDir dir;
    const fs::path folder = copySample(dir);
    ASSERT_EQ(runCli({"build", folder.string()}).exitCode, 0);
    // Both the configuration folder and its bin folder are accepted and give the same output.
    for (const fs::path& given : {folder, folder / "bin"}) {
        const auto all = runCli({"inspect", given.string()});
        ASSERT_EQ(all.exitCode, 0) << all.err;
        // Folder output is the three single-file outputs in fixed order, each pair separated by
        // one extra newline.
        EXPECT_EQ(all.out, runCli({"inspect", (folder / "bin/bank.bin").string()}).out + "\n" +
                               runCli({"inspect", (folder / "bin/bank_ESP32_1.bin").string()}).out + "\n" +
                               runCli({"inspect", (folder / "bin/bank_ESP32_2.bin").string()}).out);
    }

    std::string tables = readFile(folder / "bin/bank_ESP32_2.bin");
    // One flipped bit in the tables image is enough for the folder check to find that the images
    // do not belong to one build.
    tables[0x2004] ^= 1; // a channel flag of another build
    std::ofstream(folder / "bin/bank_ESP32_2.bin", std::ios::binary) << tables;
    const auto mixed = runCli({"inspect", folder.string()});
    // A mixed set prints nothing on standard output, exits with 1 and names the two files whose
    // tables differ.
    EXPECT_EQ(mixed.exitCode, 1);
    EXPECT_EQ(mixed.out, "");
    EXPECT_NE(mixed.err.find("holds images of different builds, not one set: bank.bin and bank_ESP32_2.bin "
                             "carry different tables"),
              std::string::npos)
        << mixed.err;

    fs::remove_all(folder / "bin");
    // Without a bin folder, inspecting the configuration reports that it holds no image.
    EXPECT_NE(runCli({"inspect", folder.string()}).err.find("holds no image"), std::string::npos);
}

TEST(CliInspect, UnreadableOrUnknownFilesFailWithOneLine) {
    TempDir dir;
    // A five-byte file is no known image; the single error line names the file and its size.
    const auto odd = runCli({"inspect", dir.write("odd.bin", "12345").string()});
    EXPECT_EQ(odd.exitCode, 1);
    EXPECT_EQ(odd.out, "");
    EXPECT_NE(odd.err.find("odd.bin"), std::string::npos);
    EXPECT_NE(odd.err.find("5 bytes"), std::string::npos);
    EXPECT_EQ(std::count(odd.err.begin(), odd.err.end(), '\n'), 1);

    const auto missing = runCli({"inspect", (dir / "none.bin").string()});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.err.find("none.bin"), std::string::npos);

    // A device would never end and a pipe would block: both are refused at once, as is a huge file.
    const auto device = runCli({"inspect", "/dev/zero"});
    // A character device is refused before it is read, because its size is not that of a regular
    // file.
    EXPECT_EQ(device.exitCode, 1);
    EXPECT_NE(device.err.find("not a regular file"), std::string::npos) << device.err;
    const auto huge = dir.write("huge.bin", "");
    // Resizing to 2 MiB fills the file with zero bytes and puts it over the 1 MiB limit, which is
    // checked before reading.
    fs::resize_file(huge, 2 * 1024 * 1024);
    const auto large = runCli({"inspect", huge.string()});
    EXPECT_EQ(large.exitCode, 1);
    EXPECT_NE(large.err.find("larger than 1 MiB"), std::string::npos) << large.err;
}

} // namespace
} // namespace corvane
