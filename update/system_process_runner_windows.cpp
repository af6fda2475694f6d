// SystemProcessRunner on Windows: CreateProcess with a normal window, then a zero-time wait on the handle.
#ifdef _WIN32
#include "common/utf8_path.h"
#include "update/start_program.h"
#include "update/system_process_runner.h"

#include <windows.h>

#include <filesystem>

namespace corvane {

namespace {

class WindowsProcess : public ProcessRunner::Process, public ProcessExitCode {
  public:
    explicit WindowsProcess(HANDLE process) : process_(process) {}
    // Only the process handle is kept, because start already closed the thread handle; closing
    // this handle does not end the process, so an updater still running at the limit keeps
    // running.
    ~WindowsProcess() override { CloseHandle(process_); }
    // A zero timeout makes this a poll. WAIT_FAILED also counts as finished, so a bad handle ends
    // the wait loop instead of polling until the limit.
    bool finished() override { return WaitForSingleObject(process_, 0) != WAIT_TIMEOUT; }
    std::optional<int> exitCode() const override {
        DWORD code = 0;
        // A real exit code equal to STILL_ACTIVE cannot be told apart from a running process and
        // is reported as none.
        if (!GetExitCodeProcess(process_, &code) || code == STILL_ACTIVE) return std::nullopt;
        return static_cast<int>(code);
    }

  private:
    HANDLE process_;
};

} // namespace

std::unique_ptr<ProcessRunner::Process> SystemProcessRunner::start(const std::string& program,
                                                                   const std::string& workingDir) {
    const std::wstring path = utf8Path(program).wstring();
    const std::wstring folder = utf8Path(workingDir).wstring();
    // The quoted path is repeated as argument zero, so a path with spaces stays one argument for
    // the child; no further arguments are passed.
    std::wstring commandLine = L"\"" + path + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    // Handles are not inherited, and a null folder makes the child start in this process's current
    // folder.
    if (!CreateProcessW(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        folder.empty() ? nullptr : folder.c_str(), &startup, &info))
        return nullptr;
    CloseHandle(info.hThread);
    return std::make_unique<WindowsProcess>(info.hProcess);
}

} // namespace corvane
#endif
