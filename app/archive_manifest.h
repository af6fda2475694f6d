#pragma once
// manifest.xml of a configuration archive: the program version that wrote it, the archive format, the
// configuration's name and each file with its size and SHA-256.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

struct ManifestFile {
    std::string name; // "ParGen.xml", "bin/bank.bin"
    std::uint64_t size = 0;
    std::string sha256;
};

struct ArchiveManifest {
    int format = 1;
    std::string programVersion;
    std::string configuration;
    std::vector<ManifestFile> files;
};

// The manifest as written into the archive (program version: this program's).
std::string manifestXml(const ArchiveManifest& manifest);

// Reads a manifest; throws ArchiveError: NotAnArchive when it is not one, NewerFormat (naming the format)
// when a newer program wrote it.
ArchiveManifest parseManifest(std::string_view xml);

} // namespace corvane
