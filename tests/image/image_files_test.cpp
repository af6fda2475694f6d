// Writing the three images into the configuration's bin folder.
#include "image_test_support.h"
#include "tests/support/faults.h"

#include <array>
#include <filesystem>
#include <fstream>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace corvane::testing {
namespace {

namespace fs = std::filesystem;

class ImageFiles : public ConfigurationFolder {};

TEST_F(ImageFiles, WritesTheThreeImagesCreatingAMissingBinFolder) {
    const BuiltImages images = build();
    ASSERT_FALSE(fs::exists(folder / "bin"));
    WriteImageFiles(images, folder.path());
    EXPECT_EQ(fs::file_size(folder / "bin/bank.bin"), 10496u);
    EXPECT_EQ(fs::file_size(folder / "bin/bank_ESP32_1.bin"), 2048u);
    EXPECT_EQ(fs::file_size(folder / "bin/bank_ESP32_2.bin"), 8448u);
    const std::string config = readFile(folder / "bin/bank.bin");
    const auto used = images.ConfigImage.usedBytes();
    EXPECT_TRUE(std::equal(used.begin(), used.end(), config.begin(), config.end(),
                           [](std::uint8_t a, char b) { return a == static_cast<std::uint8_t>(b); }));
}

TEST_F(ImageFiles, ReplacesEarlierImagesWhole) {
    write("bin/bank.bin", std::string(20000, 'x'));
    WriteImageFiles(build(), folder.path());
    EXPECT_EQ(fs::file_size(folder / "bin/bank.bin"), 10496u);
}

// The previous build's set, then a build that differs from it, whose writing the test makes fail.
class ImageSet : public ImageFiles {
  protected:
    std::vector<std::string> previous;

    void SetUp() override {
        WriteImageFiles(build(), folder.path());
        for (const char* name : kFiles)
            previous.push_back(readFile(folder / "bin" / name));
        writeParGen("<MTCPs_IP1>10</MTCPs_IP1>");
    }
    bool previousSetIsWhole() const {
        for (size_t i = 0; i < kFiles.size(); ++i)
            if (readFile(folder / "bin" / kFiles[i]) != previous[i]) return false;
        return std::distance(fs::directory_iterator(folder / "bin"), {}) ==
               3; // and no temporary file is left
    }
    static constexpr std::array<const char*, 3> kFiles = {"bank.bin", "bank_ESP32_1.bin", "bank_ESP32_2.bin"};
};

TEST_F(ImageSet, ANewBuildReplacesAllThree) {
    WriteImageFiles(build(), folder.path());
    EXPECT_NE(readFile(folder / "bin/bank.bin"), previous[0]);
    EXPECT_NE(readFile(folder / "bin/bank_ESP32_1.bin"), previous[1]);
}

TEST_F(ImageSet, AThirdImageThatCannotBeWrittenLeavesThePreviousSetAndIsNamed) {
    fs::remove(folder / "bin/bank_ESP32_2.bin");
    fs::create_directories(folder / "bin/bank_ESP32_2.bin"); // a folder where the file should go
    try {
        WriteImageFiles(build(), folder.path());
        FAIL() << "no error";
    } catch (const FileError& error) {
        EXPECT_EQ(error.path(), folder / "bin/bank_ESP32_2.bin");
        EXPECT_FALSE(error.reason().empty());
    }
    EXPECT_EQ(readFile(folder / "bin/bank.bin"), previous[0]);
    EXPECT_EQ(readFile(folder / "bin/bank_ESP32_1.bin"), previous[1]);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder / "bin"), {}), 3) << "a temporary file was left";
}

#ifndef _WIN32
// A disk that fills up while the third image is written: the first two are written by then, yet none replaces
// its file. The previous set takes 7 pages of the 12 and the first two new images 4, so the third cannot fit.
TEST_F(ImageSet, AFullDiskAtTheThirdImageLeavesThePreviousSet) {
    const BuiltImages next = build();
    const fs::path bin = folder / "bin";
    const int code = inChild([&] {
        if (!mountSmallDisk(bin, "48k")) return kFaultUnavailable;
        for (size_t i = 0; i < kFiles.size(); ++i)
            std::ofstream(bin / kFiles[i], std::ios::binary) << previous[i];
        try {
            WriteImageFiles(next, folder.path());
            return 3;
        } catch (const FileError& error) {
            const bool named = error.path() == bin / "bank_ESP32_2.bin" &&
                               error.reason().find("No space left") != std::string::npos;
            return named && previousSetIsWhole() ? 0 : 1;
        }
    });
    if (code == kFaultUnavailable) GTEST_SKIP() << "cannot mount a small file system here";
    EXPECT_EQ(code, 0) << (code == 3 ? "the images fit" : "wrong file named or the set changed");
}

// Two builds into one bin folder at once would interleave their renames into a mixed set: while one holds
// the folder, the other is refused with a message and the first one's set stays whole.
TEST_F(ImageSet, ASecondBuildIntoTheSameFolderIsRefusedWhileOneWrites) {
    const int held = ::open((folder / "bin").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0); // as a build writing its images holds it
    try {
        WriteImageFiles(build(), folder.path());
        ADD_FAILURE() << "no error";
    } catch (const FileError& error) {
        EXPECT_EQ(error.path(), folder / "bin");
        EXPECT_NE(error.reason().find("another build"), std::string::npos) << error.reason();
    }
    EXPECT_TRUE(previousSetIsWhole());
    ::close(held);
    WriteImageFiles(build(), folder.path());
    EXPECT_NE(readFile(folder / "bin/bank.bin"), previous[0]);
}

TEST_F(ImageSet, AWriteThatFailsLeavesThePreviousSet) {
    const BuiltImages next = build();
    const int code = inChild([&] {
        if (!limitFileSize(4096)) return kFaultUnavailable;
        try {
            WriteImageFiles(next, folder.path());
            return 3;
        } catch (const FileError& error) {
            return error.path() == folder / "bin/bank.bin" ? 0 : 1;
        }
    });
    if (code == kFaultUnavailable) GTEST_SKIP() << "cannot limit the file size here";
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(previousSetIsWhole());
}
#endif

TEST_F(ImageFiles, ABinPathThatIsAFileStops) {
    write("bin", "not a folder");
    EXPECT_THROW(WriteImageFiles(build(), folder.path()), FileError);
}

} // namespace
} // namespace corvane::testing
