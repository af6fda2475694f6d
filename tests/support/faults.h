#pragma once
// Real faults for tests of file handling, each arranged in a child process so that a limit, a lost privilege
// or a mount never outlives the test: a file size limit, a user without write permission, a small full disk.
#ifndef _WIN32
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace corvane::testing {

// The exit code of a child that could not arrange its fault here (no rights to mount, say): the test skips.
inline constexpr int kFaultUnavailable = 77;

// Runs `body` in a child process and returns its exit code, or 128 + the signal that ended it.
inline int inChild(const std::function<int()>& body) {
    const pid_t child = ::fork();
    if (child == 0) {
        int code = 1;
        try {
            code = body();
        } catch (...) {
            code = 2;
        }
        std::_Exit(code);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// In the child: no file may grow beyond `bytes`, as on a disk that is full at that size.
inline bool limitFileSize(rlim_t bytes) {
    std::signal(SIGXFSZ,
                SIG_IGN); // a write beyond the limit then fails with EFBIG instead of ending the process
    struct rlimit limit {};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = bytes;
    return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

// In the child: go on as a user who owns nothing here (from root, the user "nobody"), so that permissions
// hold; false when that is not possible.
inline bool dropToUnprivilegedUser() {
    if (::geteuid() != 0) return true;
    return ::setgid(65534) == 0 && ::setuid(65534) == 0 && ::geteuid() == 65534;
}

// In the child: mount a tmpfs of `size` (such as "32k") on `folder`, private to the child, so that writing
// more than fits fails with "No space left on device". False when mounting is not allowed here.
inline bool mountSmallDisk(const std::filesystem::path& folder, const std::string& size) {
    if (::unshare(CLONE_NEWNS) != 0) return false;
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
    return ::mount("tmpfs", folder.c_str(), "tmpfs", 0, ("size=" + size).c_str()) == 0;
}

} // namespace corvane::testing
#endif
