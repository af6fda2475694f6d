/*
 * Fills the GSDML line table with the configuration's values and writes it as one file.
 * appendFilled replaces each "{name}" in a line with fieldValue. gsdmlFileContent joins the
 * indented lines with CR LF, and WriteGsdmlFile reads the parameters and writes the whole content
 * through writeFileAtomically.
 */
#include "descriptors/gsdml_writer.h"

#include "common/safe_write.h"
#include "descriptors/gsdml_lines.h"
#include "descriptors/latin1_xml_text.h"

#include <cstdio>
#include <string_view>

namespace corvane {

namespace {

// Four upper-case hex digits: 0x0351 gives "0x0351".
std::string hexIdentifier(std::uint16_t value) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%04X", static_cast<unsigned>(value));
    return text;
}

// The value of the field `name` of a line ("StationName" of "{StationName}").
std::string fieldValue(std::string_view name, const ProfinetParameters& parameters) {
    if (name == "StationName") return latin1AttributeValue(parameters.StationName);
    if (name == "InputLength") return std::to_string(parameters.GsdmlInputLength);
    if (name == "OutputLength") return std::to_string(parameters.GsdmlOutputLength);
    if (name == "VendorId") return hexIdentifier(kProfinetVendorId);
    if (name == "DeviceId") return hexIdentifier(kProfinetDeviceId);
    // An unknown name is written back with its braces, so literal braces in a line survive.
    return "{" + std::string(name) + "}";
}

// "a{VendorId}b" gives "a0x0351b". A "{" with no later "}" ends the scan, and the rest is copied
// as it is.
void appendFilled(std::string& out, std::string_view text, const ProfinetParameters& parameters) {
    for (;;) {
        const std::size_t open = text.find('{');
        const std::size_t close = open == std::string_view::npos ? open : text.find('}', open);
        if (close == std::string_view::npos) {
            out += text;
            return;
        }
        out += text.substr(0, open);
        out += fieldValue(text.substr(open + 1, close - open - 1), parameters);
        text.remove_prefix(close + 1);
    }
}

} // namespace

std::string gsdmlFileContent(const ProfinetParameters& parameters) {
    std::string content;
    // This is only a size hint; longer content still grows the string.
    content.reserve(16384);
    for (const GsdmlLine& line : kGsdmlLines) {
        content += line.indent;
        appendFilled(content, line.text, parameters);
        content += "\r\n";
    }
    return content;
}

void WriteGsdmlFile(const std::filesystem::path& path, const ProfinetSources& sources) {
    writeFileAtomically(path, gsdmlFileContent(ReadProfinetParameters(sources)));
}

} // namespace corvane
