#include "cli/cli_run.h"

#include "cli/command_registry.h"
#include "cli/terminal_text.h"
#include "common/separated_names.h"

#include <exception>
#include <mutex>
#include <ostream>

namespace corvane::cli {

namespace {

// The usage of every command, as printed without a command and for --help.
int listCommands(std::ostream& stream, int exitCode) {
    stream << "usage:\n";
    for (const Command* command : allCommands())
        stream << "  " << commandLine(*command) << '\n';
    return exitCode;
}

int unknownCommand(std::string_view name, std::ostream& err) {
    err << "corvane-cli: unknown command \"" << name << "\"\n";
    return listCommands(err, kUsage);
}

// One command's usage and what it does.
int describe(const Command& command, std::ostream& out) {
    out << "usage: " << commandLine(command) << '\n' << command.summary << '\n';
    return kOk;
}

// "help" (or "--help") alone lists every command, "help COMMAND" describes one.
int help(const std::vector<std::string>& words, std::ostream& out, std::ostream& err) {
    if (words.empty()) return listCommands(out, kOk);
    if (words.size() > 1) return listCommands(err, kUsage);
    const Command* command = findCommand(words[0]);
    return command ? describe(*command, out) : unknownCommand(words[0], err);
}

int runCommand(const Command& command, const std::vector<std::string>& words, std::ostream& out,
               std::ostream& err) {
    const ParseResult parsed = parseArguments(command.arguments, words);
    switch (parsed.kind) {
    case ParseResult::Kind::Help:
        return describe(command, out);
    case ParseResult::Kind::BadUsage:
        return usageError(command, err);
    case ParseResult::Kind::Parsed:
        break;
    }
    try {
        return command.run(parsed.arguments, out, err);
    } catch (const std::exception& error) {
        err << error.what() << '\n';
        return kFailed;
    }
}

// The command `args` names, on streams that print control characters escaped.
int runEscaped(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty()) return listCommands(err, kUsage);
    const std::vector<std::string> words(args.begin() + 1, args.end());
    if (args[0] == "help" || args[0] == "--help") return help(words, out, err);
    const Command* command = findCommand(args[0]);
    return command ? runCommand(*command, words, out, err) : unknownCommand(args[0], err);
}

// The command's error stream while it runs, for what a write tells from any thread.
std::mutex noticeMutex;
std::ostream* noticeStream = nullptr;

void tellSeparatedNames(const std::filesystem::path& path, std::uintmax_t otherNames) {
    const std::lock_guard lock(noticeMutex);
    if (noticeStream) *noticeStream << "warning: " << separatedNamesMessage(path, otherNames) << '\n';
}

// Installs the notice for one run and removes it after, whatever the run throws.
class SeparatedNamesToStream {
  public:
    explicit SeparatedNamesToStream(std::ostream& err) {
        const std::lock_guard lock(noticeMutex);
        noticeStream = &err;
        setSeparatedNamesNotice(tellSeparatedNames);
    }
    ~SeparatedNamesToStream() {
        setSeparatedNamesNotice(nullptr);
        const std::lock_guard lock(noticeMutex);
        noticeStream = nullptr;
    }
    SeparatedNamesToStream(const SeparatedNamesToStream&) = delete;
    SeparatedNamesToStream& operator=(const SeparatedNamesToStream&) = delete;
};

} // namespace

int run(const std::vector<std::string>& args, std::ostream& rawOut, std::ostream& rawErr) {
    EscapingBuffer outBuffer(rawOut.rdbuf()), errBuffer(rawErr.rdbuf());
    std::ostream out(&outBuffer), err(&errBuffer);
    // As the standard streams are: what was printed before a problem is shown before it.
    err.tie(&out);
    int code = kFailed;
    {
        const SeparatedNamesToStream notices(err);
        code = runEscaped(args, out, err);
    }
    out.flush();
    err.flush();
    return code;
}

} // namespace corvane::cli
