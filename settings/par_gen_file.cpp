/*
 * Turns ParGen.xml into one text per key and back, with the kKeys table driving both directions.
 * Reading, from disk or from memory, collects each key's element text into ParGenTexts.
 * windowValues then turns those texts into the window's ParGenValues by filling gaps with each
 * row's default and reducing check boxes to "1"/"0". serializeParGen writes the values back out in
 * table order, and parGenKeys and parGenKeyInfo hand the same table to the rest of the program.
 */
#include "settings/par_gen_file.h"

#include "common/safe_write.h"
#include "common/xml_file.h"

#include <pugixml.hpp>

namespace corvane {

namespace {

// Each row must sit at the index of its own key, because textsOf and parGenKeyInfo index by the
// key's enum value. The reader and the writer walk the rows in this order, which is the file's
// element order, so a new key needs a row here in the same place as in ParGenKey.
constexpr std::array<ParGenKeyInfo, kParGenKeyCount> kKeys{{
    {ParGenKey::IP1, "MTCPs_IP1", "192", false},
    {ParGenKey::IP2, "MTCPs_IP2", "168", false},
    {ParGenKey::IP3, "MTCPs_IP3", "0", false},
    {ParGenKey::IP4, "MTCPs_IP4", "10", false},
    {ParGenKey::SUB1, "MTCPs_SUB1", "255", false},
    {ParGenKey::SUB2, "MTCPs_SUB2", "255", false},
    {ParGenKey::SUB3, "MTCPs_SUB3", "255", false},
    {ParGenKey::SUB4, "MTCPs_SUB4", "0", false},
    {ParGenKey::EN_GAT, "MTCPs_EN_GAT", "0", true},
    {ParGenKey::GAT1, "MTCPs_GAT1", "192", false},
    {ParGenKey::GAT2, "MTCPs_GAT2", "168", false},
    {ParGenKey::GAT3, "MTCPs_GAT3", "0", false},
    {ParGenKey::GAT4, "MTCPs_GAT4", "1", false},
    {ParGenKey::ConsolePort, "DALI_CONSOLE_PORT", "10001", false},
    {ParGenKey::SwitchOff, "DALI_SWITCH_OFF", "0", true},
    {ParGenKey::TimeOut, "DALI_TIMEOUT", "0", false},
    {ParGenKey::DisableScan, "DALI_DISABLE_SCAN", "0", true},
    {ParGenKey::EnableDali2, "DALI_ENABLE_DALI_2", "0", true},
}};

ParGenTexts textsOf(const pugi::xml_document& document) {
    ParGenTexts found;
    pugi::xml_node root = rootOf(document);
    for (const ParGenKeyInfo& info : kKeys)
        found.texts[static_cast<std::size_t>(info.key)] = childText(root, info.element);
    return found;
}

} // namespace

std::span<const ParGenKeyInfo> parGenKeys() {
    return kKeys;
}

const ParGenKeyInfo& parGenKeyInfo(ParGenKey key) {
    return kKeys[static_cast<std::size_t>(key)];
}

ParGenTexts parseParGenXml(std::string_view content, const std::filesystem::path& nameForErrors) {
    pugi::xml_document document;
    parseXml(content, nameForErrors, document);
    return textsOf(document);
}

std::optional<ParGenTexts> readParGenFile(const std::filesystem::path& path) {
    std::error_code ignored;
    // A missing file is not an error: the caller gets nullopt and so the defaults. The error_code
    // overload keeps exists() from throwing, so a path whose existence cannot be checked also
    // counts as absent.
    if (!std::filesystem::exists(path, ignored)) return std::nullopt;
    pugi::xml_document document;
    loadXmlFile(path, document);
    return textsOf(document);
}

// Every edit text gets its row's default and every check box gets "0", the same as reading with no
// file at all.
ParGenValues defaultParGenValues() {
    return windowValues(std::nullopt);
}

ParGenValues windowValues(const std::optional<ParGenTexts>& found) {
    ParGenValues values;
    for (const ParGenKeyInfo& info : kKeys) {
        // Without a file every text is nullopt. A check box becomes "1" only for exactly "1", and
        // a missing element or any other text leaves it "0". Other keys keep their text as found
        // and take the row default only when the element is missing.
        const std::optional<std::string> text = found ? (*found)[info.key] : std::nullopt;
        if (info.isFlag)
            values.setFlag(info.key, text == "1");
        else
            values[info.key] = text.value_or(info.windowDefault);
    }
    return values;
}

std::string serializeParGen(const ParGenValues& values) {
    pugi::xml_document document;
    pugi::xml_node root = startProjectDocument(document, kParGenRoot);
    for (const ParGenKeyInfo& info : kKeys) {
        // A check box is stored as "1"/"0" whatever the value holds; edit texts go in verbatim.
        std::string_view text =
            info.isFlag ? (values.flag(info.key) ? "1" : "0") : std::string_view(values[info.key]);
        appendTextElement(root, info.element, text);
    }
    return serializeXml(document);
}

void writeParGenFile(const std::filesystem::path& path, const ParGenValues& values) {
    // serializeParGen is passed as a callback, so the document text is produced inside
    // writeXmlText rather than before the call.
    writeXmlText(path, [&] { return serializeParGen(values); });
}

} // namespace corvane
