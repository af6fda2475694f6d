// corvane-cli: the configurator's core from the command line.
#include "cli/cli_run.h"
#include "common/binary_streams.h"

#include <iostream>

#ifdef _WIN32
#include <windows.h>

#include <shellapi.h>
#endif

namespace {

#ifdef _WIN32
// The arguments in UTF-8 from the wide command line: main's argv holds them in the ANSI code page, which
// loses every character it lacks.
std::vector<std::string> argumentsOf(int, char*[]) {
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 1; wide && i < count; ++i) {
        const int size = WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, nullptr, 0, nullptr, nullptr);
        std::string text(static_cast<std::size_t>(size > 0 ? size : 1), '\0');
        WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, text.data(), size, nullptr, nullptr);
        text.pop_back(); // the terminating NUL
        arguments.push_back(std::move(text));
    }
    LocalFree(wide);
    return arguments;
}
#else
std::vector<std::string> argumentsOf(int argc, char* argv[]) {
    return std::vector<std::string>(argv + 1, argv + argc);
}
#endif

} // namespace

int main(int argc, char* argv[]) {
    corvane::useBinaryStandardStreams();
    return corvane::cli::run(argumentsOf(argc, argv), std::cout, std::cerr);
}
