/*
 * Reads an update job's XML into an ordered list of operations, then checks each operation's file
 * without contacting any device. Files are recognised by their last name component against a fixed
 * table of configuration images. For each one the size is checked, then the settings block's
 * checksum, then whether the addresses it stores match where the job (or else the fixed layout)
 * puts the tables and web files. A final pass compares the configuration images that passed, and
 * marks them all as a mixed set when they disagree or a build left its rename journal behind.
 */
#include "update/job_check.h"
#include "common/utf8_path.h"

#include "common/bounded_read.h"
#include "common/file_error.h"
#include "common/text_util.h"
#include "common/xml_file.h"
#include "image/image_layout.h"
#include "image/image_set.h"
#include "image/little_endian.h"
#include "image/settings_block.h"
#include "update/icmp_echo_client.h"
#include "update/update_job_layout.h"

#include <array>
#include <cstdio>
#include <optional>
#include <span>

namespace corvane {

namespace {

// What the checks know of each configuration image: its size, where its settings block lies, and
// which image holds the tables that block points to (with the tables' offsets there).
struct ImageShape {
    std::string_view fileName;
    std::uintmax_t size;
    // nullopt for an image without a settings block, whose check ends after its size.
    std::optional<size_t> settingsAt;
    // Empty when settingsAt is nullopt. For the configuration image it names that image itself, so
    // its tables lie inside it.
    std::string_view tablesFile;
    std::uint32_t functionsAt, channelsAt;
};

// The configuration image's block points into itself. The aux settings block, at offset 0, points
// into the aux tables image. The aux tables image carries no block.
constexpr std::array<ImageShape, 3> kImages = {{
    {kConfigImageFile, kConfigImageSize, config_image_offset::Settings, kConfigImageFile,
     config_image_offset::Functions, config_image_offset::Channels},
    {kAuxSettingsImageFile, kAuxSettingsImageSize, 0, kAuxTablesImageFile, aux_tables_offset::Functions,
     aux_tables_offset::Channels},
    {kAuxTablesImageFile, kAuxTablesImageSize, std::nullopt, "", 0, 0},
}};

// Matches by file name only, so an image is recognised in any folder. Firmware and web files match
// nothing and give nullptr.
const ImageShape* shapeOf(const std::filesystem::path& file) {
    for (const ImageShape& shape : kImages)
        if (file.filename() == shape.fileName) return &shape;
    return nullptr;
}

// The file name after the last separator of either kind, so a job written on Windows reads here too.
std::string lastComponent(const std::string& path) {
    // Example: "C:\x\bin\a.bin" and "/x/bin/a.bin" both give "a.bin".
    const auto slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string hex(std::uint32_t value) {
    // "0x" plus at most 8 hex digits and the terminator fit well within 16 bytes.
    char text[16];
    std::snprintf(text, sizeof text, "0x%X", value);
    return text;
}

std::string requiredText(pugi::xml_node parent, const char* name, const std::string& where) {
    auto text = childText(parent, name);
    if (!text) throw JobFormatError(where + " has no " + name);
    return *text;
}

// Numbers count every Operation element of the section from 1, matching the numbers describe
// prints. The bank type, read-back and go-to-app elements must be present, but their values are
// not kept.
void readSection(pugi::xml_node operations, const std::string& section, ReadJob& job) {
    int number = 0;
    for (pugi::xml_node node : operations.children("Operation")) {
        const std::string where = section + " operation " + std::to_string(++number);
        const std::string file = requiredText(node, "Ope_FileName", where);
        const std::string address = requiredText(node, "Ope_Start_Address", where);
        const auto start = parseInt(address);
        if (file.empty()) throw JobFormatError(where + " names no file");
        // An address that does not parse, or is negative, rejects the whole job rather than this
        // operation alone.
        if (!start || *start < 0)
            throw JobFormatError(where + " has no usable start address \"" + address + "\"");
        for (const char* name : {"Ope_Bank_Type", "Ope_Read_Back", "Ope_GoToApp_After"})
            requiredText(node, name, where);
        job.operations.push_back({section, number, utf8Path(file), static_cast<std::uint32_t>(*start)});
    }
}

pugi::xml_node requiredChild(pugi::xml_node parent, const char* name, const std::string& where) {
    pugi::xml_node child = parent.child(name);
    if (!child) throw JobFormatError(where + " has no " + name);
    return child;
}

// The start address of the job's operation that writes `fileName` in the same section, if any.
std::optional<std::uint32_t> startOf(const ReadJob& job, const std::string& section,
                                     std::string_view fileName) {
    for (const JobEntry& entry : job.operations)
        if (entry.section == section && lastComponent(pathText(entry.file)) == fileName)
            return entry.startAddress;
    return std::nullopt;
}

// Where the blocks must lie when the job does not write the image that holds them.
std::uint32_t layoutStartOf(const std::string& section, std::string_view fileName) {
    const auto& operations = section == "main" ? std::span<const JobOperation>(kMainOperations)
                                               : std::span<const JobOperation>(kAuxOperations);
    for (const JobOperation& operation : operations)
        if (operation.fileName == fileName)
            return static_cast<std::uint32_t>(parseIntOr(operation.startAddress, 0));
    return 0;
}

// Example: a check of the aux settings image looks for the aux tables image in the same section.
// If the job writes it at X, X is expected; if not, the layout's start is. For the configuration
// image the tables file is the image itself, so its own start is expected.
std::uint32_t expectedStart(const ReadJob& job, const JobEntry& entry, std::string_view fileName) {
    if (lastComponent(pathText(entry.file)) == fileName) return entry.startAddress;
    return startOf(job, entry.section, fileName).value_or(layoutStartOf(entry.section, fileName));
}

// Called only after `bytes` has been found to hold the image's full size. The checksum is checked
// before the addresses, so a damaged block reports only BadChecksum. Among the addresses, only the
// first mismatch is reported.
void checkSettingsBlock(const ReadJob& job, const ImageShape& shape, const std::string& bytes,
                        OperationCheck& check) {
    const auto block = std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()) + *shape.settingsAt,
                                 kSettingsBlockSize);
    const std::uint32_t sum = settingsChecksum(block);
    const std::uint32_t stored = le::getU32(block, settings_offset::Checksum);
    if (stored != sum) {
        check.verdict = OperationVerdict::BadChecksum;
        check.detail = "stored " + hex(stored) + ", computed " + hex(sum);
        return;
    }
    const std::uint32_t tables = expectedStart(job, check.entry, shape.tablesFile);
    const struct {
        const char* name;
        size_t at;
        std::uint32_t expected;
    } fields[] = {
        {"RuleTableAddress", settings_offset::RuleTableAddress, tables},
        {"FunctionTableAddress", settings_offset::FunctionTableAddress, tables + shape.functionsAt},
        {"ChannelFlagsAddress", settings_offset::ChannelFlagsAddress, tables + shape.channelsAt},
        {"WebFilesAddress", settings_offset::WebFilesAddress,
         expectedStart(job, check.entry, kWebFilesImageFile)},
    };
    for (const auto& field : fields) {
        const std::uint32_t value = le::getU32(block, field.at);
        if (value != field.expected) {
            check.verdict = OperationVerdict::AddressMismatch;
            check.detail = std::string(field.name) + " " + hex(value) + ", expected " + hex(field.expected);
            return;
        }
    }
}

// Each check settles on the first verdict that fails: Missing, then WrongSize, then the block
// checks.
OperationCheck checkOperation(const ReadJob& job, const JobEntry& entry) {
    OperationCheck check{entry, OperationVerdict::Ready, {}};
    std::error_code error;
    // Only plain files: a device or a pipe named in a job must never be read.
    if (!std::filesystem::is_regular_file(entry.file, error)) {
        check.verdict = OperationVerdict::Missing;
        return check;
    }
    const ImageShape* shape = shapeOf(lastComponent(pathText(entry.file)));
    if (!shape) return check; // firmware and web files: their presence is all the updater can know here
    const std::uintmax_t size = std::filesystem::file_size(entry.file, error);
    // A failed size query reports 0 bytes in the detail.
    if (error || size != shape->size) {
        check.verdict = OperationVerdict::WrongSize;
        check.detail = std::to_string(error ? 0 : size) + " bytes, expected " + std::to_string(shape->size);
        return check;
    }
    if (!shape->settingsAt) return check;
    std::string bytes;
    try {
        bytes = readWholeFile(entry.file, kImageFileLimit);
    } catch (const FileError&) {
        check.verdict = OperationVerdict::Missing;
        return check;
    }
    // The size is compared again on the bytes actually read, because the file may have changed
    // since its size was queried.
    if (bytes.size() != shape->size) {
        check.verdict = OperationVerdict::WrongSize;
        check.detail = std::to_string(bytes.size()) + " bytes, expected " + std::to_string(shape->size);
        return check;
    }
    checkSettingsBlock(job, *shape, bytes, check);
    return check;
}

// Only operations still Ready take part in the mixed-set comparison. When an image is named twice,
// the first Ready one is used.
OperationCheck* readyImage(std::vector<OperationCheck>& checks, std::string_view name) {
    for (OperationCheck& check : checks)
        if (check.verdict == OperationVerdict::Ready && lastComponent(pathText(check.entry.file)) == name)
            return &check;
    return nullptr;
}

// A file that can no longer be read gives empty bytes, and the comparison receives it as an empty
// span.
std::string imageBytes(const OperationCheck* check) {
    if (!check) return {};
    try {
        return readWholeFile(check->entry.file, kImageFileLimit);
    } catch (const FileError&) {
        return {};
    }
}

std::span<const std::uint8_t> bytesOf(const std::string& bytes) {
    return {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()};
}

// The images of one build carry the same settings and tables: images of two builds, or of a build that has
// not renamed all of them into place, would be flashed as a mixed set.
void markMixedSet(std::vector<OperationCheck>& checks) {
    OperationCheck* const images[] = {readyImage(checks, kConfigImageFile),
                                      readyImage(checks, kAuxSettingsImageFile),
                                      readyImage(checks, kAuxTablesImageFile)};
    // Without a ready configuration image there is nothing to compare against, so no operation is
    // marked.
    if (!images[0]) return;
    std::string problem;
    std::error_code error;
    // A rename journal beside the configuration image marks the set as mixed without comparing any
    // bytes.
    if (std::filesystem::exists(images[0]->entry.file.parent_path() / kImageSetJournalFile, error)) {
        problem = "a build has not finished renaming its images into place";
    } else {
        const std::string bytes[] = {imageBytes(images[0]), imageBytes(images[1]), imageBytes(images[2])};
        // An empty text from imageSetMismatch counts as no problem, the same as nullopt.
        problem = imageSetMismatch(bytesOf(bytes[0]), bytesOf(bytes[1]), bytesOf(bytes[2])).value_or("");
    }
    if (problem.empty()) return;
    // Every ready image that took part is marked, not only the one that differs.
    for (OperationCheck* check : images) {
        if (!check) continue;
        check->verdict = OperationVerdict::MixedSet;
        check->detail = problem;
    }
}

} // namespace

ReadJob readUpdateJob(std::string_view xml) {
    pugi::xml_document document;
    try {
        parseXml(xml, "Ethernet_Update.xml", document);
    } catch (const FileError& error) {
        // Parse failures are rethrown as JobFormatError, so callers catch a single type for any
        // bad job.
        throw JobFormatError(error.what());
    }
    pugi::xml_node root = rootOf(document);
    if (root.type() != pugi::node_element || std::string_view(root.name()) != "Ethernet_Update")
        throw JobFormatError("the job file's root is not Ethernet_Update");
    ReadJob job;
    job.ipAddress = requiredText(root, "IP_Address_Dev", "the job");
    // The address is checked with the same parser the echo client uses, so a job accepted here has
    // an address the ping test can use.
    if (!parseEchoAddress(job.ipAddress))
        throw JobFormatError("the device address \"" + job.ipAddress + "\" is not an IPv4 address");
    // The main section is read before the ESP32 section, which gives ReadJob its documented order.
    readSection(requiredChild(root, "Operations", "the job"), "main", job);
    readSection(requiredChild(requiredChild(root, "ESP32", "the job"), "Operations", "ESP32"), "ESP32", job);
    return job;
}

std::vector<OperationCheck> checkUpdateJob(const ReadJob& job) {
    std::vector<OperationCheck> checks;
    for (const JobEntry& entry : job.operations)
        checks.push_back(checkOperation(job, entry));
    // Runs after every operation has its own verdict, because it only looks at those still Ready
    // and may turn them into MixedSet.
    markMixedSet(checks);
    return checks;
}

std::string_view verdictText(OperationVerdict verdict) {
    switch (verdict) {
    case OperationVerdict::Ready:
        return "ready";
    case OperationVerdict::Missing:
        return "missing";
    case OperationVerdict::WrongSize:
        return "wrong size";
    case OperationVerdict::BadChecksum:
        return "bad checksum";
    case OperationVerdict::AddressMismatch:
        return "address mismatch";
    case OperationVerdict::MixedSet:
        return "mixed set";
    }
    // Reached only for a value outside the enumerators.
    return "?";
}

std::string describe(const OperationCheck& check) {
    std::string line = check.entry.section + " operation " + std::to_string(check.entry.number) + " (" +
                       pathText(check.entry.file) + ") at " + hex(check.entry.startAddress) + ": " +
                       std::string(verdictText(check.verdict));
    // The detail is appended only when a verdict left numbers behind. Ready lines end with the
    // verdict.
    if (!check.detail.empty()) line += " (" + check.detail + ")";
    return line;
}

} // namespace corvane
