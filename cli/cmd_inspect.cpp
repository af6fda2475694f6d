// corvane-cli inspect FILE|CONFIG_DIR: what a device will receive, decoded from an image file, or from the
// three images of a configuration folder once they are known to be one build's set.
#include "cli/cli_command.h"
#include "common/bounded_read.h"
#include "common/file_error.h"
#include "common/utf8_path.h"
#include "image/image_inspect.h"
#include "image/image_layout.h"
#include "image/image_set.h"

#include <ostream>
#include <system_error>

namespace corvane::cli {

namespace {

namespace fs = std::filesystem;

constexpr Argument kArguments[] = {positional("FILE|CONFIG_DIR")};

void inspectFile(const fs::path& file, std::ostream& out) {
    const std::string content = readWholeFile(file, kImageFileLimit);
    const auto text = inspectImage({reinterpret_cast<const std::uint8_t*>(content.data()), content.size()});
    if (!text)
        throw FileError(file, "holds " + std::to_string(content.size()) +
                                  " bytes, which is not the size of an image (10496, 2048 or 8448 bytes)");
    out << *text;
}

// A configuration folder, or its bin folder: the images present, after the set is checked.
void inspectFolder(fs::path folder, std::ostream& out) {
    std::error_code error;
    if (!folder.has_filename()) folder = folder.parent_path();
    if (folder.filename() == kBinFolder && !fs::is_directory(folder / kBinFolder, error))
        folder = folder.parent_path();
    checkImageSet(folder);
    bool first = true;
    for (const std::string_view name : {kConfigImageFile, kAuxSettingsImageFile, kAuxTablesImageFile}) {
        const fs::path file = folder / kBinFolder / name;
        if (!fs::exists(file, error)) continue;
        if (!first) out << '\n';
        inspectFile(file, out);
        first = false;
    }
    if (first) throw FileError(folder / kBinFolder, "holds no image");
}

int runInspect(const Arguments& arguments, std::ostream& out, std::ostream&) {
    const fs::path path = utf8Path(arguments.value("FILE|CONFIG_DIR"));
    std::error_code error;
    if (fs::is_directory(path, error))
        inspectFolder(path.lexically_normal(), out);
    else
        inspectFile(path, out);
    return kOk;
}

} // namespace

extern const Command inspectCommand{"inspect", kArguments,
                                    "an image decoded as text: settings, rules, functions, channels; for a "
                                    "configuration folder, its three images once checked to be one set",
                                    runInspect};

} // namespace corvane::cli
