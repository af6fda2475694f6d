// Reading files from outside: only regular files, only up to a limit, whatever sits at the name.
#include "common/bounded_read.h"
#include "common/file_error.h"
#include "common/xml_file.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace corvane {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

// Returns the FileError's reason, or "read" when nothing is thrown, so a test can tell a refusal
// from a success. Any other exception passes through.
std::string reasonOf(const std::function<void()>& read) {
    try {
        read();
    } catch (const FileError& error) {
        return error.reason();
    }
    return "read";
}

// A file of `size` bytes that takes no room on disk.
fs::path sparseFile(const TempDir& dir, const char* name, std::uintmax_t size) {
    auto file = dir.write(name, "");
    // The file's length is what the size check sees, so one byte over the limit is enough to test
    // it.
    fs::resize_file(file, size);
    return file;
}

TEST(BoundedRead, AFileUpToTheLimitIsReadWhole) {
    TempDir dir;
    auto file = dir.write("a.lng", std::string(1000, 'x'));
    // The limit is inclusive: 1000 bytes are read with a limit of 1000 but refused with 999. The
    // empty file is read under the default limit and gives an empty string.
    EXPECT_EQ(readWholeFile(file, 1000).size(), 1000u);
    EXPECT_EQ(readWholeFile(dir.write("empty.lng", "")), "");
    EXPECT_NE(reasonOf([&] { readWholeFile(file, 999); }).find("larger than 999 bytes"), std::string::npos);
}

TEST(BoundedRead, AnOversizedFileIsRefusedBeforeAnythingIsRead) {
    TempDir dir;
    // One byte over the XML limit; `loadXmlFile` must refuse it with the same reason as
    // `readWholeFile`.
    const auto file = sparseFile(dir, "DALI_Access.xml", kXmlFileLimit + 1);
    EXPECT_EQ(reasonOf([&] { readWholeFile(file); }),
              "is larger than 4 MiB, more than a file of its kind ever holds, so it is not read");
    pugi::xml_document document;
    EXPECT_NE(reasonOf([&] { loadXmlFile(file, document); }).find("larger than 4 MiB"), std::string::npos);
    // Image files have their own, smaller limit, passed in explicitly.
    const auto image = sparseFile(dir, "bank.bin", kImageFileLimit + 1);
    EXPECT_NE(reasonOf([&] { readWholeFile(image, kImageFileLimit); }).find("larger than 1 MiB"),
              std::string::npos);
}

#ifndef _WIN32
// A pipe with no writer would block a plain open; a device never ends. Both are refused at once.
TEST(BoundedRead, APipeADeviceOrAFolderIsNotRead) {
    TempDir dir;
    ASSERT_EQ(::mkfifo((dir / "English.lng").c_str(), 0600), 0);
    // A link to a device: the check must look at what sits at the name, not at the link itself.
    fs::create_symlink("/dev/zero", dir / "ParGen.xml");
    fs::create_directory(dir / "Corvane.xml");
    // Both the pipe and the device are tried with both readers; the folder is tried with
    // `readWholeFile` alone and has its own wording.
    for (const char* name : {"English.lng", "ParGen.xml"}) {
        EXPECT_NE(reasonOf([&] { readWholeFile(dir / name); }).find("not a regular file"), std::string::npos)
            << name;
        pugi::xml_document document;
        EXPECT_NE(reasonOf([&] { loadXmlFile(dir / name, document); }).find("not a regular file"),
                  std::string::npos);
    }
    EXPECT_EQ(reasonOf([&] { readWholeFile(dir / "Corvane.xml"); }), "is a folder, not a file");
}
#endif

TEST(BoundedRead, AMissingFileOrANulInTheNameIsNamed) {
    TempDir dir;
    EXPECT_NE(reasonOf([&] { readWholeFile(dir / "none.lng"); }).find("No such file"), std::string::npos);
    // The path holds a NUL byte in the middle; the reason must mention NUL.
    const fs::path withNul = (dir / "a.xml").string() + std::string(1, '\0') + "b";
    EXPECT_NE(reasonOf([&] { readWholeFile(withNul); }).find("NUL"), std::string::npos);
}

TEST(BoundedRead, TheBlockForAParserHoldsTheFileAndRoomForATerminator) {
    TempDir dir;
    auto file = dir.write("a.xml", "<a/>");
    // The file is exactly 4 bytes, equal to the limit, so it is accepted. The block comes from the
    // given allocator and belongs to the caller, who frees it with the matching `std::free`.
    const AllocatedBytes bytes = readWholeFile(file, std::malloc, std::free, 4);
    ASSERT_NE(bytes.data, nullptr);
    EXPECT_EQ(std::string_view(static_cast<char*>(bytes.data), bytes.size), "<a/>");
    static_cast<char*>(bytes.data)[bytes.size] = '\0'; // the byte beyond is ours to write
    std::free(bytes.data);
}

} // namespace
} // namespace corvane
