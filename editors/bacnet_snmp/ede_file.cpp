/*
 * Turns an EDE file into a list of BACnet objects for import. edeText decodes the bytes,
 * splitLines cuts the text into lines, and dataStart finds the first line under the "#mandatory"
 * header. objectOf then maps each non-blank data line onto the sixteen fields of TBACnet_Var. Only
 * objects of a kept type are returned, marked for import and reading, and for writing when
 * commandable. Load_EDE_File also rejects text with no header line, which would otherwise import
 * nothing.
 */
#include "editors/bacnet_snmp/ede_file.h"

#include "common/bounded_read.h"
#include "common/file_error.h"
#include "common/safe_write.h"
#include "common/text_util.h"
#include "text/text_encoding.h"

#include <algorithm>
#include <array>
#include <optional>

namespace corvane {

namespace {

// When line index 6 is the header, data start at index 8.
constexpr std::size_t kHeaderLineOnSeventh = 6; // the usual place of the header line, counted from 0
constexpr std::size_t kDataBelowHeader = 2;     // the header line, then the line of column titles
// Fifteen splits leave the sixteenth field holding the rest of the line, including any further
// semicolons.
constexpr std::size_t kSplitFields = 15;        // the 16th field is the rest of the line

constexpr std::array kKeptObjectTypes = {0, 1, 2, 3, 4, 5, 13, 14, 19, 21, 22, 23, 45, 46, 48};

// The lines of a text, ended by CR LF, LF or CR.
std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find_first_of("\r\n");
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        const std::size_t next = text.substr(end, 2) == "\r\n" ? end + 2 : end + 1;
        text.remove_prefix(next);
    }
    return lines;
}

// "#" and then, after blanks, "mandatory": the line above the column titles.
bool isHeaderLine(std::string_view line) {
    const std::string_view trimmedLine = trim(line);
    return trimmedLine.starts_with('#') && trim(trimmedLine.substr(1)).starts_with("mandatory");
}

// The index of the first data line; lines.size() when there is no header line.
std::size_t dataStart(const std::vector<std::string_view>& lines) {
    if (lines.size() > kHeaderLineOnSeventh && isHeaderLine(lines[kHeaderLineOnSeventh]))
        return kHeaderLineOnSeventh + kDataBelowHeader;
    std::size_t start = lines.size();
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (isHeaderLine(lines[i])) start = i + kDataBelowHeader;
    return std::min(start, lines.size());
}

// The first fifteen fields split at ";" and trimmed, then the trimmed rest without a final ";".
std::array<std::string, kSplitFields + 1> splitFields(std::string_view line) {
    std::array<std::string, kSplitFields + 1> fields;
    std::size_t field = 0;
    for (; field < kSplitFields; ++field) {
        const std::size_t end = line.find(';');
        fields[field] = trimmed(line.substr(0, end));
        if (end == std::string_view::npos) return fields;
        line.remove_prefix(end + 1);
    }
    std::string_view rest = trim(line);
    if (rest.ends_with(';')) rest = trim(rest.substr(0, rest.size() - 1));
    fields[kSplitFields] = std::string(rest);
    return fields;
}

// Non-numeric numbers become -1. commandable ignores letter case, but support_COV needs exactly
// "Y".
TBACnet_Var objectOf(std::string_view line) {
    std::array<std::string, kSplitFields + 1> f = splitFields(line);
    TBACnet_Var object;
    object.keyname = std::move(f[0]);
    object.device_obj_instance = parseIntOr(f[1], -1);
    object.object_name = std::move(f[2]);
    object.object_type = parseIntOr(f[3], -1);
    object.object_instance = parseIntOr(f[4], -1);
    object.description = std::move(f[5]);
    object.present_value_default = std::move(f[6]);
    object.min_present_value = std::move(f[7]);
    object.max_present_value = std::move(f[8]);
    object.commandable = equalsIgnoringCase(f[9], "Y");
    object.support_COV = f[10] == "Y";
    object.hi_limit = std::move(f[11]);
    object.low_limit = std::move(f[12]);
    object.stete_text_reference = std::move(f[13]);
    object.unit_code = std::move(f[14]);
    object.vendor_specific_address = std::move(f[15]);
    return object;
}

} // namespace

bool edeObjectTypeKept(int objectType) {
    return std::find(kKeptObjectTypes.begin(), kKeptObjectTypes.end(), objectType) != kKeptObjectTypes.end();
}

// Blank lines are skipped. Lines whose type is not kept, including -1, are dropped.
std::vector<TBACnet_Var> parseEdeText(std::string_view text) {
    const std::vector<std::string_view> lines = splitLines(text);
    std::vector<TBACnet_Var> objects;
    for (std::size_t i = dataStart(lines); i < lines.size(); ++i) {
        if (trim(lines[i]).empty()) continue;
        TBACnet_Var object = objectOf(lines[i]);
        if (!edeObjectTypeKept(object.object_type)) continue;
        object.import = true;
        object.read = true;
        object.write = object.commandable;
        objects.push_back(std::move(object));
    }
    return objects;
}

namespace {

// A byte-order mark, or no zero byte, goes straight to decodeTextFile. If the unmarked UTF-16
// decoding gives nothing, decodeTextFile decodes the bytes as well.
std::string edeText(std::string_view bytes) {
    const bool marked =
        bytes.starts_with("\xEF\xBB\xBF") || bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF");
    // No 8-bit text holds a zero byte.
    if (!marked && bytes.find('\0') != std::string_view::npos)
        if (std::optional<std::string> text = decodeUnmarkedUtf16(bytes)) return std::move(*text);
    return decodeTextFile(bytes);
}

bool hasHeaderLine(std::string_view text) {
    const std::vector<std::string_view> lines = splitLines(text);
    return std::any_of(lines.begin(), lines.end(), isHeaderLine);
}

} // namespace

std::vector<TBACnet_Var> parseEdeBytes(std::string_view bytes) {
    return parseEdeText(edeText(bytes));
}

// The text is split once for this test and again in parseEdeText.
std::vector<TBACnet_Var> Load_EDE_File(const std::filesystem::path& path) {
    const std::string text = edeText(readWholeFile(path, kTextFileLimit));
    if (!hasHeaderLine(text))
        throw FileError(path, "yields no object: an EDE file lists its objects under a \"# mandatory;...\" "
                              "line, separated by semicolons, in UTF-8, UTF-16 or Windows-1252");
    return parseEdeText(text);
}

} // namespace corvane
