/*
 * Starts a program through the runner and polls it on the given clock until it ends or the limit
 * passes, reporting the time waited after each sleep. The exit code is stored only when the
 * process object also implements ProcessExitCode and the caller passed a place for it.
 */
#include "update/start_program.h"
#include "common/utf8_path.h"

namespace corvane {

StartOutcome Start_Program(ProcessRunner& runner, const std::filesystem::path& program,
                           const std::filesystem::path& workingDir, const WaitClock& clock,
                           const std::function<void(std::chrono::milliseconds waited)>& progress,
                           std::chrono::milliseconds limit, std::optional<int>* exitCode) {
    std::unique_ptr<ProcessRunner::Process> process = runner.start(pathText(program), pathText(workingDir));
    if (!process) return StartOutcome::NotStarted;
    const auto start = clock.now();
    for (;;) {
        if (process->finished()) {
            if (const auto* told = dynamic_cast<const ProcessExitCode*>(process.get()); told && exitCode)
                *exitCode = told->exitCode();
            return StartOutcome::Ended;
        }
        clock.sleep(kUpdaterPollInterval);
        const auto waited = clock.now() - start;
        if (progress) progress(waited);
        // The limit is checked only after sleeping and reporting, so a zero limit still polls once
        // and reports once before giving up.
        if (waited >= limit) return StartOutcome::StillRunning;
    }
}

} // namespace corvane
