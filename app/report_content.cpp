/*
 * Gathers what the report shows of one configuration folder into a ReportContent, reading each
 * source on its own so that one failing read leaves the others intact. gatherReport runs the check
 * first, then reads the settings and the two DALI tables, falling back to empty values when a read
 * throws FileError. It then builds the images and compares their digests with the files in bin,
 * and reads the deployment record last. Failures of the images or of the record leave their lists
 * empty and put the error's text in imageError or recordError.
 */
#include "app/report_content.h"

#include "common/file_error.h"
#include "common/utf8_path.h"
#include "image/image_builder.h"
#include "image/image_layout.h"

#include <string>

namespace corvane {

namespace {

constexpr std::size_t kImageReadLimit = 1 << 20; // far above the largest image

// Returns read(), or `fallback` when it throws FileError; any other exception passes through.
// `fallback` takes read's return type, so std::nullopt fits only when read returns an optional.
template <typename Read> auto readOr(Read read, decltype(read()) fallback) {
    try {
        return read();
    } catch (const FileError&) {
        return fallback;
    }
}

std::string digestOf(const ImageBuffer& image) {
    const auto bytes = image.usedBytes();
    // The digest covers only usedBytes(), which is the form ImageState::matches compares with the
    // digest of bin's file.
    return sha256Hex({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

std::optional<std::string> binDigest(const std::filesystem::path& configurationDir, std::string_view file) {
    const std::filesystem::path path = configurationDir / kBinFolder / file;
    std::error_code ignored;
    // A missing path, or one that is not a regular file, gives nullopt. The error_code overload
    // keeps is_regular_file from throwing.
    if (!std::filesystem::is_regular_file(path, ignored)) return std::nullopt;
    // A bin file that exists but cannot be read also gives nullopt, so the report shows it the
    // same as an absent one.
    return readOr([&] { return std::optional<std::string>(digestFile(path, kImageReadLimit).sha256); },
                  std::nullopt);
}

void gatherImages(ReportContent& content, const ProjectFileSet& files,
                  const std::filesystem::path& configurationDir, char decimalSeparator) {
    try {
        // The three images come from a single build, so a FileError from BuildImages lists none of
        // them.
        const BuiltImages built = BuildImages(files, decimalSeparator);
        const std::pair<std::string_view, const ImageBuffer*> images[] = {
            {kConfigImageFile, &built.ConfigImage},
            {kAuxSettingsImageFile, &built.AuxSettingsImage},
            {kAuxTablesImageFile, &built.AuxTablesImage}};
        for (const auto& [file, image] : images)
            content.images.push_back({file, digestOf(*image), binDigest(configurationDir, file)});
    } catch (const FileError& error) { // ImageBuildError among them
        content.imageError = error.what();
    }
}

// "Plant" of ".../Plant" and of ".../Plant/".
std::string configurationName(const std::filesystem::path& configurationDir) {
    const std::filesystem::path folder =
        configurationDir.has_filename() ? configurationDir : configurationDir.parent_path();
    return pathText(folder.filename());
}

} // namespace

ReportContent gatherReport(const std::filesystem::path& configurationDir, const TextSource& texts,
                           const CheckEnvironment& environment) {
    const ProjectFileSet files = ProjectFileSet::inside(configurationDir);
    ReportContent content;
    content.name = configurationName(configurationDir);
    content.problems = checkConfiguration(files, texts, environment, CheckedFiles::All);
    // An unreadable ParGen file reaches windowValues as an empty optional.
    content.settings = windowValues(readOr([&] { return readParGenFile(files.path(ProjectFile::ParGen)); },
                                           std::optional<ParGenTexts>{}));
    // A throw and an empty optional both end as a default-constructed table.
    content.channels = readOr([&] { return readDaliAccessFile(files.path(ProjectFile::DaliAccess)); },
                              std::optional<DaliChannelTable>{})
                           .value_or(DaliChannelTable{});
    content.dali2 = readOr([&] { return readDali2AccessFile(files.path(ProjectFile::Dali2Access)); },
                           std::optional<Dali2Access>{})
                        .value_or(Dali2Access{});
    gatherImages(content, files, configurationDir, environment.decimalSeparator);
    try {
        content.deployments = readDeployments(configurationDir);
    } catch (const FileError& error) {
        content.recordError = error.what();
    }
    return content;
}

} // namespace corvane
