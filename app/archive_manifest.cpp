/*
 * Writes and reads the archive's manifest as XML. manifestXml turns an ArchiveManifest into a root
 * element with one File child per file. parseManifest checks the same shape back: every malformed
 * input becomes NotAnArchive, and only a too-high format becomes NewerFormat.
 */
#include "app/archive_manifest.h"

#include "app/configuration_archive.h"
#include "common/file_error.h"
#include "common/sha256.h"
#include "common/software_version.h"
#include "common/xml_file.h"

#include <charconv>

namespace corvane {

namespace {

constexpr const char* kRoot = "Corvane_Archive";

// Accepts only text that from_chars consumes whole: "12" gives 12, while "12a", " 12" and an empty
// value fail.
template <typename Integer> bool parseInteger(std::string_view text, Integer& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

ArchiveError notAManifest() {
    return ArchiveError(ArchiveError::Kind::NotAnArchive, std::string(kManifestName));
}

} // namespace

std::string manifestXml(const ArchiveManifest& manifest) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child(kRoot);
    root.append_attribute("Format") = std::to_string(manifest.format).c_str();
    // The version written is always this build's, not manifest.programVersion.
    root.append_attribute("Version") = std::string(kSoftwareVersion).c_str();
    root.append_attribute("Configuration") = manifest.configuration.c_str();
    for (const ManifestFile& file : manifest.files) {
        pugi::xml_node node = root.append_child("File");
        node.append_attribute("Name") = file.name.c_str();
        node.append_attribute("Size") = std::to_string(file.size).c_str();
        node.append_attribute("SHA256") = file.sha256.c_str();
    }
    return serializeXml(document);
}

ArchiveManifest parseManifest(std::string_view xml) {
    pugi::xml_document document;
    try {
        parseXml(xml, kManifestName, document);
    } catch (const FileError&) {
        // An XML syntax error becomes NotAnArchive, naming the manifest rather than the parser's
        // message.
        throw notAManifest();
    }
    const pugi::xml_node root = document.document_element();
    if (std::string_view(root.name()) != kRoot) throw notAManifest();
    ArchiveManifest manifest;
    // The format is looked at first: a newer archive is told as such, whatever else it holds.
    if (!parseInteger(std::string_view(root.attribute("Format").value()), manifest.format) ||
        manifest.format < 1)
        throw notAManifest();
    if (manifest.format > kArchiveFormat)
        throw ArchiveError(ArchiveError::Kind::NewerFormat, std::to_string(manifest.format));
    // Version and Configuration are taken as found, even when absent or empty;
    // restoreConfiguration checks the name before it uses it.
    manifest.programVersion = root.attribute("Version").value();
    manifest.configuration = root.attribute("Configuration").value();
    for (pugi::xml_node node : root.children("File")) {
        ManifestFile file{node.attribute("Name").value(), 0, node.attribute("SHA256").value()};
        // A File needs a non-empty name, a whole unsigned Size and a well-formed digest; one bad
        // entry rejects the whole manifest.
        if (file.name.empty() || !parseInteger(std::string_view(node.attribute("Size").value()), file.size) ||
            !isSha256Hex(file.sha256))
            throw notAManifest();
        manifest.files.push_back(std::move(file));
    }
    return manifest;
}

} // namespace corvane
