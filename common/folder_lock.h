#pragma once
// An exclusive lock on a folder, held by one process at a time: what lets several files of one folder be
// replaced, or an interrupted replacement be finished, without another process doing so at the same moment.
#include <filesystem>

namespace corvane {

class FolderLock {
  public:
    // Tries once, never waits. A folder that cannot be opened, or a file system without locks, counts as
    // taken: the atomic replacement of each file is then all that guards it.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // True when another process holds the folder.
    bool heldElsewhere() const { return heldElsewhere_; }

  private:
    int fd_ = -1;
    bool heldElsewhere_ = false;
};

} // namespace corvane
