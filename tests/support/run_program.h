#pragma once
// Runs a built program with arguments and captures its exit code, standard output and error.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#ifdef _WIN32
#include <process.h>
#else
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace corvane::testing {

struct ProgramResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

#ifdef _WIN32
// For cmd.exe, which runs the command: the names and arguments the tests pass hold no double quote.
inline std::string shellQuoted(const std::string& text) {
    return "\"" + text + "\"";
}
inline std::string changeFolderCommand(const std::filesystem::path& folder) {
    return "cd /d " + shellQuoted(std::filesystem::absolute(folder).make_preferred().string()) + " && ";
}
inline int processId() {
    return _getpid();
}
// cmd.exe /c drops the outermost quotes of a command that starts with one; the extra pair keeps the rest.
inline FILE* startCommand(const std::string& command) {
    return _popen(("\"" + command + "\"").c_str(), "rb");
}
inline int exitCodeOf(FILE* pipe) {
    return _pclose(pipe);
}
#else
inline std::string shellQuoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}
inline std::string changeFolderCommand(const std::filesystem::path& folder) {
    return "cd " + shellQuoted(folder.string()) + " && ";
}
inline int processId() {
    return ::getpid();
}
inline FILE* startCommand(const std::string& command) {
    return ::popen(command.c_str(), "r");
}
inline int exitCodeOf(FILE* pipe) {
    const int status = ::pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
#endif

// Runs `program` with `args` (each passed verbatim) in `workingDir` when given.
inline ProgramResult runProgram(const std::string& program, const std::vector<std::string>& args,
                                const std::filesystem::path& workingDir = {}) {
    auto errFile = std::filesystem::temp_directory_path() / ("corvane-err-" + std::to_string(processId()));
    std::string command;
    if (!workingDir.empty()) command += changeFolderCommand(workingDir);
    command += shellQuoted(std::filesystem::path(program).make_preferred().string());
    for (const auto& arg : args)
        command += ' ' + shellQuoted(arg);
    command += " 2>" + shellQuoted(errFile.string());

    ProgramResult result;
    FILE* pipe = startCommand(command);
    if (!pipe) return result;
    char buffer[4096];
    size_t read;
    while ((read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        result.out.append(buffer, read);
    result.exitCode = exitCodeOf(pipe);
    if (FILE* err = std::fopen(errFile.string().c_str(), "rb")) {
        while ((read = std::fread(buffer, 1, sizeof buffer, err)) > 0)
            result.err.append(buffer, read);
        std::fclose(err);
    }
    std::filesystem::remove(errFile);
    return result;
}

} // namespace corvane::testing
