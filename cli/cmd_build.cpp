// corvane-cli build [--force] CONFIG_DIR: the images the Update Device button would hand to the updater,
// after the same checks.
#include "app/configuration_check.h"
#include "cli/cli_command.h"
#include "cli/source_check.h"
#include "common/file_error.h"
#include "common/locale_regional_settings.h"
#include "common/table/interrupted_save.h"
#include "common/utf8_path.h"
#include "dali/decimal_number.h"
#include "image/image_builder.h"
#include "image/image_layout.h"
#include "text/text_catalogue.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <ostream>
#include <utility>

namespace corvane::cli {

extern const Command buildCommand;

namespace {

constexpr Argument kArguments[] = {optionalOption("--force"), positional("CONFIG_DIR")};

std::string hex(std::uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", value);
    return text;
}

void printSummary(const BuiltImages& images, const std::filesystem::path& bin, std::ostream& out) {
    out << "images written to " << pathText(bin) << ": " << kConfigImageFile << ", " << kAuxSettingsImageFile
        << ", " << kAuxTablesImageFile << '\n'
        << "enabled rules: " << images.EnabledRules << '\n'
        << "functions: " << images.Functions << '\n'
        << "enabled channels: " << images.EnabledChannels << '\n'
        << kConfigImageFile << " settings checksum: " << hex(images.ConfigChecksum) << '\n'
        << kAuxSettingsImageFile << " settings checksum: " << hex(images.AuxChecksum) << '\n';
}

int runBuild(const Arguments& arguments, std::ostream& out, std::ostream& err) {
    const bool force = arguments.has("--force");
    const std::filesystem::path folder = utf8Path(arguments.value("CONFIG_DIR"));
    std::error_code ignored;
    if (!std::filesystem::is_directory(folder, ignored))
        throw FileError(folder, "is not a configuration folder");

    // The same separator the window would use, so both build the same bytes.
    LocaleRegionalSettings regional;
    const char separator = GetDecimalSeparator(&regional);
    const ProjectFileSet files = ProjectFileSet::inside(folder);
    finishInterruptedSave(files); // a pair of DALI files a kill left half saved is finished first
    // The checks Update Device UDP runs first; --force builds what the files hold all the same. The check
    // builds the images on trial: those are the images to write.
    std::optional<BuiltImages> trial;
    if (!force && refusedBySourceCheck(buildCommand, files, CheckedFiles::ImageSources, {separator}, "image",
                                       " CONFIG_DIR", err, &trial))
        return kFailed;
    const BuiltImages images = trial ? std::move(*trial) : BuildImages(files, separator);
    WriteImageFiles(images, folder);
    printSummary(images, folder / kBinFolder, out);
    return kOk;
}

} // namespace

extern const Command buildCommand{
    "build", kArguments,
    "writes CONFIG_DIR/bin/bank.bin, bank_ESP32_1.bin, bank_ESP32_2.bin when the "
    "files pass the checks of Update Device UDP (--force: anyway)",
    runBuild};

} // namespace corvane::cli
