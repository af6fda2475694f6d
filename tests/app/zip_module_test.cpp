// The zip module the configurator loads on first use: the built module packs and unpacks, and a module that
// is missing, not a library or another library is named in a FileError, never a crash.
#include "app/zip_module.h"
#include "common/file_error.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>

namespace corvane {
namespace {

namespace fs = std::filesystem;

TEST(ZipModule, TheBuiltModuleRoundTripsFiles) {
    const ZipCodec& zip = loadZipModule(CORVANE_ZIP_MODULE_DIR);
    EXPECT_EQ(&zip, &loadZipModule(CORVANE_ZIP_MODULE_DIR)); // loaded once
    const std::string packed = zip.pack({{"ParGen.xml", "<Par_Gen/>"}, {"bin/bank.bin", "image"}}, 0);
    const auto files = zip.unpack(packed, {}, [](std::string_view) { return true; });
    EXPECT_EQ(files,
              (std::map<std::string, std::string>{{"ParGen.xml", "<Par_Gen/>"}, {"bin/bank.bin", "image"}}));
    // Its errors reach the program as they are thrown.
    try {
        zip.unpack("not a zip", {}, [](std::string_view) { return true; });
        ADD_FAILURE() << "unpacked";
    } catch (const ArchiveError& error) {
        EXPECT_EQ(int(error.kind()), int(ArchiveError::Kind::NotAnArchive));
    }
}

TEST(ZipModule, AModuleThatCannotServeIsNamedWithTheReason) {
    struct Case {
        const char* what;
        std::function<void(const fs::path& folder)> place; // puts (or not) a file by the module's name
        std::string reason;
    };
    const Case cases[] = {
        {"missing", [](const fs::path&) {},
         "is missing: exporting and importing archives need it beside the program"},
        {"not a library",
         [](const fs::path& folder) { std::ofstream(folder / kZipModuleFile) << "not a library"; },
         "cannot be loaded: "},
        {"another library",
         [](const fs::path& folder) { fs::copy_file(CORVANE_OTHER_MODULE, folder / kZipModuleFile); },
         std::string("is not the zip module: it has no ") + kZipModuleEntry},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::TempDir dir;
        c.place(dir.path());
        try {
            loadZipModule(dir.path());
            ADD_FAILURE() << "loaded";
        } catch (const FileError& error) {
            EXPECT_EQ(error.path(), dir / kZipModuleFile);
            EXPECT_EQ(error.reason().substr(0, c.reason.size()), c.reason);
        }
    }
}

} // namespace
} // namespace corvane
