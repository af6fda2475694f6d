// What a fleet run clears of the hidden folders runs leave in the projects folder: only a dead run's, and a
// site an update had set aside comes back when its replacement never arrived.
#include "app/fleet_leftovers.h"
#include "common/held_lock_file.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace corvane {
namespace {

namespace fs = std::filesystem;
using testing::readFile;

std::vector<std::string> entries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(FleetLeftovers, ADeadRunsAreClearedALiveRunsKept) {
    testing::TempDir dir;
    const fs::path projects = dir / "PROJECTS";
    // Run 7 was killed: its lock file stayed (as after a kill on POSIX systems), no program holds it.
    dir.write("PROJECTS/.fleet-7.lock", "");
    dir.write("PROJECTS/.Half.fleet-7/ParGen.xml", "half");
    dir.write("PROJECTS/.Updated.old-7/ParGen.xml", "before the update");
    dir.write("PROJECTS/Updated/ParGen.xml", "after the update");
    dir.write("PROJECTS/.Aside.old-7/ParGen.xml", "the site as it was");
    // Run 8 was killed where the system removes lock files with the program (Windows): none is left.
    dir.write("PROJECTS/.Dotted.name.fleet-8/ParGen.xml", "half");
    // Run 9 is running.
    const HeldLockFile live(projects / ".fleet-9.lock");
    dir.write("PROJECTS/.Making.fleet-9/ParGen.xml", "being made");
    dir.write("PROJECTS/.Replacing.old-9/ParGen.xml", "being replaced");
    // Not a run's.
    dir.write("PROJECTS/.Mine.fleet-draft/ParGen.xml", "kept");
    dir.write("PROJECTS/.fleet-notes.lock", "kept");
    dir.write("PROJECTS/Site/ParGen.xml", "kept");

    clearFleetLeftovers(projects);

    EXPECT_EQ(entries(projects),
              (std::vector<std::string>{".Making.fleet-9", ".Mine.fleet-draft", ".Replacing.old-9",
                                        ".fleet-9.lock", ".fleet-notes.lock", "Aside", "Site", "Updated"}));
    EXPECT_EQ(readFile(projects / "Aside" / "ParGen.xml"), "the site as it was");
    EXPECT_EQ(readFile(projects / "Updated" / "ParGen.xml"), "after the update");
}

TEST(FleetLeftovers, ALockFileIsHeldWhileKeptAndGoesWithIt) {
    testing::TempDir dir;
    const fs::path lock = dir / ".fleet-1.lock";
    EXPECT_FALSE(HeldLockFile::isHeld(lock));
    {
        const HeldLockFile held(lock);
        EXPECT_TRUE(HeldLockFile::isHeld(lock));
        EXPECT_THROW(HeldLockFile{lock}, std::exception); // one run per name
    }
    EXPECT_FALSE(fs::exists(lock));
    EXPECT_FALSE(HeldLockFile::isHeld(lock));
}

} // namespace
} // namespace corvane
