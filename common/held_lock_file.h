#pragma once
// A file that marks a running program: created and locked for as long as it is kept, and let go by the system
// when the program ends in any way, a kill included, so that another program can tell the leftovers of a live
// run from those of a run that ended without cleaning up.
#include <cstdint>
#include <filesystem>

namespace corvane {

class HeldLockFile {
  public:
    // Creates `path`, which must not exist, and locks it; throws FileError naming it when it cannot.
    explicit HeldLockFile(const std::filesystem::path& path);
    // Removes the file, then lets it go.
    ~HeldLockFile();
    HeldLockFile(const HeldLockFile&) = delete;
    HeldLockFile& operator=(const HeldLockFile&) = delete;

    // Whether a running program holds the file at `path`: false when there is no such file or nobody holds
    // it; true as well where the file system cannot tell (its leftovers are then never taken for dead).
    static bool isHeld(const std::filesystem::path& path);

  private:
    std::filesystem::path path_;
    std::intptr_t handle_;
};

} // namespace corvane
