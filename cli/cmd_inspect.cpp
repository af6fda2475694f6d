// corvane-cli inspect FILE: what a device will receive, decoded from an image file.
#include "cli/cli_command.h"
#include "common/bounded_read.h"
#include "common/file_error.h"
#include "image/image_inspect.h"

#include <ostream>

namespace corvane::cli {

namespace {

constexpr Argument kArguments[] = {positional("FILE")};

int runInspect(const Arguments& arguments, std::ostream& out, std::ostream&) {
    const std::string& file = arguments.value("FILE");
    const std::string content = readWholeFile(file, kImageFileLimit);
    const auto text = inspectImage({reinterpret_cast<const std::uint8_t*>(content.data()), content.size()});
    if (!text)
        throw FileError(file, "holds " + std::to_string(content.size()) +
                                  " bytes, which is not the size of an image (10496, 2048 or 8448 bytes)");
    out << *text;
    return kOk;
}

} // namespace

extern const Command inspectCommand{
    "inspect", kArguments, "an image decoded as text: settings, rules, functions, channels", runInspect};

} // namespace corvane::cli
