/*
 * Reads and writes the XML that keeps the last project, device address, language and four option
 * flags of AppState. Both readers first reset every field to its default, then copy in the
 * document's values, and the text keys fall back to those same defaults when absent. settingsXml
 * builds the same elements in a fixed order, and writeSettingsFile writes them atomically only
 * when the bytes on disk differ. keepUnreadableSettingsFile renames a file that failed to load, so
 * the defaults written later do not replace it.
 */
#include "app/settings_file.h"
#include "common/utf8_path.h"

#include "common/file_error.h"
#include "common/safe_write.h"
#include "common/xml_file.h"

namespace corvane {

namespace {

// Runs before any loading or parsing, so a throw from either leaves state at these defaults rather
// than at values from an earlier read.
void resetSettings(AppState& state) {
    state.ProjectName.clear();
    state.LastIpAddress = kDefaultIpAddress;
    state.LanguageName = "English";
    state.EnableInternet = state.EnableUpdateCheck = false;
    state.EnableJumpFieldTables = state.DoubleClickAutoSize = false;
}

void readDocument(const pugi::xml_document& document, AppState& state) {
    pugi::xml_node root = rootOf(document);
    state.ProjectName = childTextOr(root.child("lastproj"), "projectname", "");
    state.LastIpAddress = childTextOr(root.child("lastipadd"), "ipaddress", kDefaultIpAddress);
    state.LanguageName = childTextOr(root.child("lastlang"), "language", "English");
    pugi::xml_node flags = root.child("lastinternet");
    state.EnableInternet = childFlag(flags, "enable_internet");
    state.EnableUpdateCheck = childFlag(flags, "enable_update");
    state.EnableJumpFieldTables = childFlag(flags, "enable_jump_field_tables");
    state.DoubleClickAutoSize = childFlag(flags, "Double_Click_Auto_Size");
}

// Flags are stored as the text "1" or "0".
const char* flagText(bool flag) {
    return flag ? "1" : "0";
}

// Cheap checks come first. A missing or non-regular file, or one whose size differs from
// content.size(), returns false without reading; a failed file_size yields the all-ones value,
// which also fails the comparison. Only a size match reads and compares the bytes.
bool holdsExactly(const std::filesystem::path& path, const std::string& content) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error) ||
        std::filesystem::file_size(path, error) != content.size())
        return false;
    try {
        return readWholeFile(path) == content;
    } catch (const FileError&) {
        return false; // then written, and any fault reported, as before
    }
}

} // namespace

void readSettingsFile(const std::filesystem::path& path, AppState& state) {
    resetSettings(state);
    // A missing file is not an error: state keeps the defaults just set.
    if (!std::filesystem::exists(path)) return;
    pugi::xml_document document;
    loadXmlFile(path, document);
    readDocument(document, state);
}

void readSettingsXml(std::string_view content, AppState& state) {
    resetSettings(state);
    pugi::xml_document document;
    parseXml(content, kSettingsFileName, document);
    readDocument(document, state);
}

std::string keepUnreadableSettingsFile(const std::filesystem::path& path, const std::string& reason) {
    std::filesystem::path kept = path;
    // The suffix is added to the whole name, so Corvane.xml is kept as Corvane.xml.bad.
    kept += ".bad";
    std::error_code error;
    // The error_code overload reports a failed rename in the returned message instead of throwing.
    std::filesystem::rename(path, kept, error);
    if (error)
        return reason + "\nIt could not be kept as \"" + pathText(kept) + "\" (" + error.message() +
               "); the settings start from their defaults and replace it when the configurator closes.";
    return reason + "\nIt was kept as \"" + pathText(kept) + "\"; the settings start from their defaults.";
}

std::string settingsXml(const AppState& state) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("Conf_Settings");
    appendTextElement(root.append_child("lastproj"), "projectname", state.ProjectName);
    appendTextElement(root.append_child("lastipadd"), "ipaddress", state.LastIpAddress);
    appendTextElement(root.append_child("lastlang"), "language", state.LanguageName);
    pugi::xml_node flags = root.append_child("lastinternet");
    appendTextElement(flags, "enable_internet", flagText(state.EnableInternet));
    appendTextElement(flags, "enable_update", flagText(state.EnableUpdateCheck));
    appendTextElement(flags, "enable_jump_field_tables", flagText(state.EnableJumpFieldTables));
    appendTextElement(flags, "Double_Click_Auto_Size", flagText(state.DoubleClickAutoSize));
    return serializeXml(document);
}

void writeSettingsFile(const std::filesystem::path& path, const AppState& state) {
    std::string content;
    try {
        content = settingsXml(state);
    } catch (const XmlTextError& error) {
        throw FileError(path, std::string("cannot be written: ") + error.what());
    }
    // Most closes change no setting: a file already holding exactly these bytes is left as it is,
    // sparing the temporary file, its flush to the disk (often milliseconds) and the rename.
    if (holdsExactly(path, content)) return;
    // Reached only when the file is missing, has another size, or holds other bytes.
    writeFileAtomically(path, content);
}

} // namespace corvane
