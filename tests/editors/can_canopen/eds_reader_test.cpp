// Every EDS the tests write, read back: by an independent EDS reader (the canopen library for Python, in
// ../shared/ext/canopen; skipped where it or Debian's python3-can is missing) and by a consistency check of
// our own over the sections, object lists, SubNumbers and mapping entries.
#include "canopen_rows.h"
#include "editors/can_canopen/eds_writer.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <sstream>

namespace corvane::testing {
namespace {

const std::filesystem::path kCanopenLibrary = std::filesystem::path(CORVANE_SHARED_EXT) / "canopen";
const std::filesystem::path kPython = "/usr/bin/python3";

std::vector<EdsCase> everyCase() {
    std::vector<EdsCase> cases = edsCases();
    cases.push_back(fullEdsCase());
    return cases;
}

// Imports each file and follows every mapping entry to the entry it maps, which must be an 8-bit variable.
constexpr const char* kReaderScript = R"(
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

TEST(EdsReader, TheCanopenLibraryImportsEveryFile) {
    if (!std::filesystem::is_directory(kCanopenLibrary) || !std::filesystem::exists(kPython))
        GTEST_SKIP() << kCanopenLibrary << " or " << kPython << " missing";
    if (runProgram(kPython, {"-c", "import can"}).exitCode != 0) GTEST_SKIP() << "python3-can missing";
    TempDir dir;
    std::vector<std::string> args = {"-c", kReaderScript};
    for (const EdsCase& c : everyCase()) {
        const auto path = dir / (std::string(c.name) + ".eds");
        WriteEdsFile(path, c.pdos, c.server, c.time);
        args.push_back(path.string());
    }
    const ProgramResult result = runProgram("/usr/bin/env", [&] {
        std::vector<std::string> withPath = {"PYTHONPATH=" + kCanopenLibrary.string(), kPython.string()};
        withPath.insert(withPath.end(), args.begin(), args.end());
        return withPath;
    }());
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(std::count(result.out.begin(), result.out.end(), '\n'), std::ptrdiff_t(everyCase().size()))
        << result.out;
}

struct Section {
    std::string name;
    std::map<std::string, std::string> keys;
};

std::vector<Section> parseEds(const std::string& text) {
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

std::string hexName(unsigned value, int digits) {
    std::ostringstream text;
    text << std::uppercase << std::hex;
    text.width(digits);
    text.fill('0');
    text << value;
    return text.str();
}

// Every problem found, one a line; empty for a consistent EDS.
std::string consistencyProblems(const std::string& text) {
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
            if (hexName(std::stoul(match[2], nullptr, 16), 1) != match[2].str())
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
            value.substr(2, 4) + "sub" + hexName(std::stoul(value.substr(6, 2), nullptr, 16), 1);
        const auto found = byName.find(target);
        if (found == byName.end() || found->second->keys.at("DataType") != "0x0005")
            problems << "[" << section.name << "] maps " << target << ", no 8-bit entry\n";
    }
    return problems.str();
}

TEST(EdsConsistency, EveryFileIsConsistent) {
    for (const EdsCase& c : everyCase()) {
        TempDir dir;
        WriteEdsFile(dir / "out.eds", c.pdos, c.server, c.time);
        EXPECT_EQ(consistencyProblems(readFile(dir / "out.eds")), "") << c.name;
    }
}

TEST(EdsConsistency, TheCheckFindsEachKindOfFault) {
    TempDir dir;
    const EdsCase c = edsCases()[1]; // one receive PDO
    ASSERT_STREQ(c.name, "one_receive_pdo");
    WriteEdsFile(dir / "out.eds", c.pdos, c.server, c.time);
    const std::string good = readFile(dir / "out.eds");
    auto replaced = [&good](const std::string& from, const std::string& to) {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    struct Fault {
        std::string text;
        const char* problem;
    };
    const Fault faults[] = {
        {good + "[1000]\r\nParameterName=again\r\n", "[1000] twice"},
        {replaced("[1600]\r\nSubNumber=3", "[1600]\r\nSubNumber=4"), "[1600] SubNumber=4 but 3 subentries"},
        {replaced("DefaultValue=0x70000208", "DefaultValue=0x70000308"), "maps 7000sub3"},
        {replaced("DefaultValue=0x70000208", "DefaultValue=0x10010008"), "maps 1001sub0"},
        {replaced("11=0x7000", "11=0x7001"), "names 7001 without a section"},
        {replaced("[7000sub2]", "[7000sub02]"), "not in plain hexadecimal"},
    };
    for (const Fault& fault : faults)
        EXPECT_THAT(consistencyProblems(fault.text), ::testing::HasSubstr(fault.problem));
}

} // namespace
} // namespace corvane::testing
