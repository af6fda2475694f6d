// corvane-cli job: the update job file as the update window writes it.
#include "app/app_state.h"
#include "cli/cli_command.h"
#include "common/utf8_path.h"
#include "common/xml_text.h"
#include "image/image_set.h"
#include "update/icmp_echo_client.h"
#include "update/update_job_file.h"

#include <ostream>

namespace corvane::cli {

extern const Command jobCommand;

namespace {

constexpr Argument kArguments[] = {
    option("--app-dir", "DIR"),  option("--project", "NAME"),  option("--ip", "TEXT"),
    option("--option", "0|1|2"), option("--read-back", "0|1"),
};

// Writes DIR/Ethernet_Update.xml as the update window would for these choices.
int runJob(const Arguments& arguments, std::ostream& out, std::ostream& err) {
    // Every value ends up in the job file (the folders in its file names); one an XML file cannot hold is
    // refused here, naming its option (the first by name).
    for (const char* name : {"--app-dir", "--ip", "--option", "--project", "--read-back"}) {
        if (auto fault = findXmlTextFault(arguments.value(name))) {
            err << "corvane-cli job: " << unwritableTextMessage(std::string("the value of ") + name, *fault)
                << '\n';
            return kUsage;
        }
    }
    const std::string& option = arguments.value("--option");
    const std::string& readBack = arguments.value("--read-back");
    const std::string& project = arguments.value("--project");
    const std::string& ip = arguments.value("--ip");
    if (!(option == "0" || option == "1" || option == "2") || !(readBack == "0" || readBack == "1"))
        return usageError(jobCommand, err);
    if (!isPlainFolderName(project)) {
        err << "corvane-cli job: \"" << project << "\" is not a configuration folder name\n";
        return kUsage;
    }
    if (arguments.value("--app-dir").empty()) return usageError(jobCommand, err);
    // The address as the update window's echo test reads it: four bytes 0..255; blanks, leading zeros pass.
    if (!parseEchoAddress(ip)) {
        err << "corvane-cli job: \"" << ip << "\" is not an IPv4 address\n";
        return kUsage;
    }

    // Absolute, without "." or ".." steps and without a trailing separator, like the program's folders.
    std::filesystem::path appDir =
        std::filesystem::absolute(utf8Path(arguments.value("--app-dir"))).lexically_normal();
    if (!appDir.has_filename() && appDir.has_relative_path()) appDir = appDir.parent_path();
    const std::filesystem::path projectDir = appDir / "PROJECTS" / utf8Path(project);
    std::error_code ignored;
    if (!std::filesystem::is_directory(projectDir, ignored)) {
        err << "corvane-cli job: \"" << pathText(projectDir) << "\" is not a configuration folder\n";
        return kFailed;
    }
    // A job over images of two builds would flash a mixed set: a killed build is finished first.
    settleImageSet(projectDir);
    UpdateJob job{appDir / "MASTER", projectDir, ip, option[0] - '0', readBack == "1"};
    Compile_XML_Parameter(job, appDir);
    out << pathText(appDir / "Ethernet_Update.xml") << '\n';
    return kOk;
}

} // namespace

const Command jobCommand{"job", kArguments,
                         "writes DIR/Ethernet_Update.xml, the update job, as the update window writes it",
                         runJob};

} // namespace corvane::cli
