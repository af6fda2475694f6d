/*
 * Reads and appends the XML deployment record. Each Deployment element carries attributes, File
 * children and one Updater child. Reading checks every entry, and a Damage thrown while parsing
 * becomes a FileError naming the file and the entry's number. Appending first loads and checks the
 * existing record. A damaged record is renamed aside and a fresh one begun, and then the entry is
 * added and the file saved. describeDeployment turns one entry into a single text line.
 */
#include "update/deployment_record.h"

#include "common/file_error.h"
#include "common/xml_file.h"

#include <array>
#include <charconv>
#include <system_error>

namespace corvane {

namespace fs = std::filesystem;

namespace {

constexpr const char* kRoot = "Deployments";
constexpr const char* kEntry = "Deployment";
constexpr const char* kFile = "File";
constexpr const char* kUpdater = "Updater";
// Written as the root's Format attribute when a fresh record is created.
constexpr const char* kFormat = "1";

struct Named {
    int value;
    std::string_view name;
};
// The update options by the names the record gives them (the option list's texts are translated).
constexpr std::array<Named, 4> kOptionNames = {{
    {0, "firmware+configuration"},
    {1, "firmware"},
    {2, "configuration"},
    {-1, "none"},
}};
// UpdaterEnd values mapped to the words stored in the End attribute.
constexpr std::array<Named, 2> kEndNames = {{
    {static_cast<int>(UpdaterEnd::Ended), "ended"},
    {static_cast<int>(UpdaterEnd::StillRunning), "still running"},
}};

// An unknown value falls back to the table's last name. An option index of 5 is therefore written
// as "none" and reads back as -1.
template <std::size_t N> std::string_view nameOf(const std::array<Named, N>& table, int value) {
    for (const Named& named : table)
        if (named.value == value) return named.name;
    return table.back().name;
}

// A damaged entry: the reason, turned into a FileError by the caller that knows the file.
struct Damage {
    std::string reason;
};

pugi::xml_attribute required(pugi::xml_node node, const char* name) {
    pugi::xml_attribute attribute = node.attribute(name);
    // The message names the element and the attribute, for example "File without SHA256".
    if (!attribute) throw Damage{std::string(node.name()) + " without " + name};
    return attribute;
}

template <std::size_t N>
int valueOf(const std::array<Named, N>& table, pugi::xml_node node, const char* name) {
    const std::string_view text = required(node, name).value();
    for (const Named& named : table)
        if (named.name == text) return named.value;
    // Only an exact match on the stored word is accepted, and any other text is damage.
    throw Damage{std::string(name) + " \"" + std::string(text) + "\" is unknown"};
}

template <typename Integer> Integer integerOf(pugi::xml_node node, const char* name) {
    const std::string_view text = required(node, name).value();
    Integer value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed: "12x", "" and "+5" are rejected, and an out-of-range value
    // fails through from_chars' error.
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        throw Damage{std::string(name) + " \"" + std::string(text) + "\" is not a number"};
    return value;
}

DeployedFile readFile(pugi::xml_node node) {
    DeployedFile file{required(node, "Folder").value(), required(node, "Name").value(), std::nullopt};
    // With neither attribute the file has no digest. With only one of them, required throws for
    // the other.
    if (!node.attribute("SHA256") && !node.attribute("Size")) return file;
    FileDigest digest{integerOf<std::uint64_t>(node, "Size"), required(node, "SHA256").value()};
    if (!isSha256Hex(digest.sha256)) throw Damage{"SHA256 \"" + digest.sha256 + "\" is not a digest"};
    file.digest = digest;
    return file;
}

Deployment readEntry(pugi::xml_node node) {
    Deployment entry;
    entry.date = required(node, "Date").value();
    entry.address = required(node, "Address").value();
    entry.option = valueOf(kOptionNames, node, "Option");
    // Only "1" means read-back, and any other text reads as false rather than damage.
    entry.readBack = std::string_view(required(node, "ReadBack").value()) == "1";
    entry.configuration = required(node, "Configuration").value();
    entry.programVersion = required(node, "Version").value();
    for (pugi::xml_node file : node.children(kFile))
        entry.files.push_back(readFile(file));
    pugi::xml_node updater = node.child(kUpdater);
    // Updater is required, ExitCode is optional, and Milliseconds is required and must not be
    // negative.
    if (!updater) throw Damage{std::string(kEntry) + " without " + kUpdater};
    entry.end = static_cast<UpdaterEnd>(valueOf(kEndNames, updater, "End"));
    if (updater.attribute("ExitCode")) entry.exitCode = integerOf<int>(updater, "ExitCode");
    const auto milliseconds = integerOf<std::int64_t>(updater, "Milliseconds");
    if (milliseconds < 0) throw Damage{"Milliseconds is negative"};
    entry.ran = std::chrono::milliseconds(milliseconds);
    return entry;
}

// Checks the whole document and returns its entries; throws FileError when it is not a record.
std::vector<Deployment> entriesOf(const pugi::xml_document& document, const fs::path& nameForErrors) {
    pugi::xml_node root = document.document_element();
    if (std::string_view(root.name()) != kRoot)
        throw FileError(nameForErrors, std::string("is not a deployment record (no root ") + kRoot + ")");
    std::vector<Deployment> entries;
    try {
        for (pugi::xml_node node : root.children(kEntry))
            entries.push_back(readEntry(node));
    } catch (const Damage& damage) {
        // The failing entry was never pushed, so size + 1 is its 1-based number: a damaged third
        // entry reports "entry 3".
        throw FileError(nameForErrors, "entry " + std::to_string(entries.size() + 1) + ": " + damage.reason);
    }
    return entries;
}

// The writing mirrors readEntry, so every entry written here reads back. A file without a digest
// gets neither Size nor SHA256.
void appendEntry(pugi::xml_node root, const Deployment& entry) {
    pugi::xml_node node = root.append_child(kEntry);
    node.append_attribute("Date") = entry.date.c_str();
    node.append_attribute("Address") = entry.address.c_str();
    node.append_attribute("Option") = std::string(nameOf(kOptionNames, entry.option)).c_str();
    node.append_attribute("ReadBack") = entry.readBack ? "1" : "0";
    node.append_attribute("Configuration") = entry.configuration.c_str();
    node.append_attribute("Version") = entry.programVersion.c_str();
    for (const DeployedFile& file : entry.files) {
        pugi::xml_node child = node.append_child(kFile);
        child.append_attribute("Folder") = file.folder.c_str();
        child.append_attribute("Name") = file.name.c_str();
        if (!file.digest) continue;
        child.append_attribute("Size") = std::to_string(file.digest->size).c_str();
        child.append_attribute("SHA256") = file.digest->sha256.c_str();
    }
    pugi::xml_node updater = node.append_child(kUpdater);
    updater.append_attribute("End") = std::string(nameOf(kEndNames, static_cast<int>(entry.end))).c_str();
    if (entry.exitCode) updater.append_attribute("ExitCode") = std::to_string(*entry.exitCode).c_str();
    updater.append_attribute("Milliseconds") = std::to_string(entry.ran.count()).c_str();
}

// The record as it stands, checked; a fresh one when there is none.
void loadRecord(const fs::path& path, pugi::xml_document& document) {
    std::error_code error;
    // An absent file gives a fresh document holding only the root with its Format attribute.
    if (!fs::exists(fs::symlink_status(path, error))) {
        document.reset();
        document.append_child(kRoot).append_attribute("Format") = kFormat;
        return;
    }
    loadXmlFile(path, document);
    (void)entriesOf(document, path);
}

std::string seconds(std::chrono::milliseconds ran) {
    const long long count = ran.count();
    std::string fraction = std::to_string(count % 1000);
    // The fraction is padded to three digits: 1234 ms gives "1.234 s", and 5 ms gives "0.005 s".
    return std::to_string(count / 1000) + "." + std::string(3 - fraction.size(), '0') + fraction + " s";
}

} // namespace

std::vector<Deployment> parseDeployments(std::string_view content, const fs::path& nameForErrors) {
    pugi::xml_document document;
    parseXml(content, nameForErrors, document);
    return entriesOf(document, nameForErrors);
}

std::vector<Deployment> readDeployments(const fs::path& configurationDir) {
    const fs::path path = configurationDir / kDeploymentRecordFileName;
    std::error_code error;
    // A configuration with no record yet has an empty history, not an error.
    if (!fs::exists(fs::symlink_status(path, error))) return {};
    return parseDeployments(readWholeFile(path), path);
}

std::optional<fs::path> appendDeployment(const fs::path& configurationDir, const Deployment& entry) {
    const fs::path path = configurationDir / kDeploymentRecordFileName;
    std::optional<fs::path> keptAside;
    pugi::xml_document document;
    try {
        loadRecord(path, document);
    } catch (const FileError&) {
        // The damaged record stays for whoever can mend it; the new one starts with this entry.
        fs::path bad = path;
        bad += kDamagedRecordSuffix;
        std::error_code error;
        // If the rename fails, nothing is saved and the FileError names the intended path. On
        // success the second loadRecord finds no file and starts fresh.
        fs::rename(path, bad, error);
        if (error) throw FileError(bad, "cannot keep the damaged record: " + error.message());
        keptAside = bad;
        loadRecord(path, document);
    }
    appendEntry(document.document_element(), entry);
    saveXmlFile(document, path);
    // The set-aside path, or nothing, lets the caller warn where the damaged record went.
    return keptAside;
}

std::string describeDeployment(const Deployment& entry) {
    std::string line = entry.date + "  " + entry.address + "  " +
                       std::string(nameOf(kOptionNames, entry.option)) +
                       (entry.readBack ? "  read-back" : "  no read-back") + "  \"" + entry.configuration +
                       "\"  version " + entry.programVersion + "  ";
    // A still-running updater is described as such even if an exit code is present, and otherwise
    // the exit code is shown when there is one.
    if (entry.end == UpdaterEnd::StillRunning)
        line += "still running after " + seconds(entry.ran);
    else if (entry.exitCode)
        line += "exit code " + std::to_string(*entry.exitCode) + " after " + seconds(entry.ran);
    else
        line += "ended after " + seconds(entry.ran);
    for (const DeployedFile& file : entry.files) {
        line += "  " + file.folder + "/" + file.name;
        line +=
            file.digest ? " " + std::to_string(file.digest->size) + " " + file.digest->sha256 : " unreadable";
    }
    return line;
}

} // namespace corvane
