#pragma once
// Every EDS a test writes is read back twice: by an independent EDS reader (the canopen library for Python,
// in
// ../shared/ext/canopen; unavailable where it or Debian's python3-can is missing) and by a consistency check
// of our own over the sections, object lists, SubNumbers and mapping entries. Needs CORVANE_SHARED_EXT.
#include "tests/support/run_program.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace corvane::testing {

// Imports each file and follows every mapping entry to the entry it maps, which must be an 8-bit variable.
inline constexpr const char* kCanopenReaderScript = R"(
import sys
import canopen
for path in sys.argv[1:]:
    od = canopen.import_od(path, node_id=5)
    for index in list(range(0x1600, 0x1620)) + list(range(0x1A00, 0x1A20)):
        if index not in od:
            continue
        mapping = od[index]
        for sub in range(1, mapping[0].default + 1):
            value = mapping[sub].default
            target = od[value >> 16][(value >> 8) & 0xFF]
            assert target.data_type == canopen.objectdictionary.UNSIGNED8, (path, hex(value))
            assert value & 0xFF == 8, (path, hex(value))
    print(path, len(od))
)";

// Why the independent reader cannot run here; nothing when it can.
inline std::optional<std::string> canopenReaderMissing() {
#ifdef _WIN32
    return "the Python reader runs on the build machine, not on Windows";
#else
    const std::filesystem::path library = std::filesystem::path(CORVANE_SHARED_EXT) / "canopen";
    if (!std::filesystem::is_directory(library)) return library.string() + " missing";
    if (!std::filesystem::exists("/usr/bin/python3")) return "/usr/bin/python3 missing";
    if (runProgram("/usr/bin/python3", {"-c", "import can"}).exitCode != 0) return "python3-can missing";
    return std::nullopt;
#endif
}

// The reader run over `files`: exit code 0 and one line per file when every file imports.
inline ProgramResult readWithCanopen(const std::vector<std::filesystem::path>& files) {
    const std::filesystem::path library = std::filesystem::path(CORVANE_SHARED_EXT) / "canopen";
    std::vector<std::string> args = {"PYTHONPATH=" + library.string(), "/usr/bin/python3", "-c",
                                     kCanopenReaderScript};
    for (const auto& file : files)
        args.push_back(file.string());
    return runProgram("/usr/bin/env", args);
}

namespace eds_detail {

struct Section {
    std::string name;
    std::map<std::string, std::string> keys;
};

inline std::vector<Section> parseEds(const std::string& text) {
    std::vector<Section> sections;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        if (line.front() == '[') {
            sections.push_back({line.substr(1, line.size() - 2), {}});
        } else if (!sections.empty()) {
            const std::size_t equals = line.find('=');
            sections.back().keys[line.substr(0, equals)] = line.substr(equals + 1);
        }
    }
    return sections;
}

inline std::string hexName(unsigned value, int digits) {
    std::ostringstream text;
    text << std::uppercase << std::hex;
    text.width(digits);
    text.fill('0');
    text << value;
    return text.str();
}

} // namespace eds_detail

// Every problem found, one a line; empty for a consistent EDS: each object the lists name has its section and
// is named once, each SubNumber counts its subentry sections, subindexes are plain hexadecimal, each mapping
// entry names an existing 8-bit data subentry, no section appears twice.
inline std::string consistencyProblems(const std::string& text) {
    using namespace eds_detail;
    std::ostringstream problems;
    std::map<std::string, const Section*> byName;
    const std::vector<Section> sections = parseEds(text);
    for (const Section& section : sections)
        if (!byName.emplace(section.name, &section).second) problems << "[" << section.name << "] twice\n";

    const std::regex objectName("[0-9A-F]{4}");
    const std::regex subentryName("([0-9A-F]{4})sub([0-9A-F]+)");
    std::map<std::string, int> listed; // object -> how often the lists name it
    for (const char* list : {"MandatoryObjects", "OptionalObjects", "ManufacturerObjects"}) {
        const auto found = byName.find(list);
        if (found == byName.end()) {
            problems << "no [" << list << "]\n";
            continue;
        }
        const int count = std::stoi(found->second->keys.at("SupportedObjects"));
        if (static_cast<int>(found->second->keys.size()) != count + 1)
            problems << list << ": SupportedObjects " << count << "\n";
        for (int i = 1; i <= count; ++i) {
            const auto entry = found->second->keys.find(std::to_string(i));
            if (entry == found->second->keys.end() || entry->second.size() != 6) {
                problems << list << " lacks entry " << i << "\n";
                continue;
            }
            const std::string object = entry->second.substr(2);
            ++listed[object];
            if (!byName.count(object)) problems << list << " names " << object << " without a section\n";
        }
    }

    std::map<std::string, int> subentries; // object -> its subentry sections
    for (const Section& section : sections) {
        std::smatch match;
        if (std::regex_match(section.name, match, subentryName)) {
            ++subentries[match[1]];
            if (!byName.count(match[1])) problems << "[" << section.name << "] without its object\n";
            if (hexName(static_cast<unsigned>(std::stoul(match[2], nullptr, 16)), 1) != match[2].str())
                problems << "[" << section.name << "]: subindex not in plain hexadecimal\n";
        } else if (std::regex_match(section.name, objectName) && listed[section.name] != 1) {
            problems << "[" << section.name << "] listed " << listed[section.name] << " times\n";
        }
    }
    for (const Section& section : sections) {
        const auto subNumber = section.keys.find("SubNumber");
        if (subNumber != section.keys.end() && std::stoi(subNumber->second) != subentries[section.name])
            problems << "[" << section.name << "] SubNumber=" << subNumber->second << " but "
                     << subentries[section.name] << " subentries\n";
    }

    // Mapping entries 0xIIIISS08 name an 8-bit data subentry.
    for (const Section& section : sections) {
        std::smatch match;
        if (!std::regex_match(section.name, match, subentryName) || match[2] == "0") continue;
        if (!section.name.starts_with("16") && !section.name.starts_with("1A")) continue;
        const std::string value = section.keys.count("DefaultValue") ? section.keys.at("DefaultValue") : "";
        if (value.size() != 10 || value.substr(8) != "08") {
            problems << "[" << section.name << "] maps " << value << "\n";
            continue;
        }
        const std::string target =
            value.substr(2, 4) + "sub" +
            hexName(static_cast<unsigned>(std::stoul(value.substr(6, 2), nullptr, 16)), 1);
        const auto found = byName.find(target);
        if (found == byName.end() || found->second->keys.at("DataType") != "0x0005")
            problems << "[" << section.name << "] maps " << target << ", no 8-bit entry\n";
    }
    return problems.str();
}

} // namespace corvane::testing
