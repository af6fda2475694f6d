#include "common/xml_file.h"

#include "common/file_error.h"
#include "common/safe_write.h"

#include <algorithm>
#include <memory>
#include <sstream>

namespace corvane {

namespace {

constexpr unsigned kParseOptions =
    pugi::parse_default | pugi::parse_comments | pugi::parse_pi | pugi::parse_ws_pcdata_single;

std::string lineAndColumn(std::string_view content, std::ptrdiff_t offset) {
    offset = std::clamp<std::ptrdiff_t>(offset, 0, static_cast<std::ptrdiff_t>(content.size()));
    auto head = content.substr(0, static_cast<size_t>(offset));
    auto line = 1 + std::count(head.begin(), head.end(), '\n');
    auto lastBreak = head.rfind('\n');
    auto column = 1 + (lastBreak == std::string_view::npos ? head.size() : head.size() - lastBreak - 1);
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

[[noreturn]] void notValidXml(std::string_view content, const std::filesystem::path& nameForErrors,
                              const pugi::xml_parse_result& result) {
    throw FileError(nameForErrors, std::string("is not valid XML: ") + result.description() + " at " +
                                       lineAndColumn(content, result.offset));
}

// True when pugixml reads these bytes as UTF-8 whatever follows them: a UTF-8 byte order mark, or a '<' that
// neither a zero byte follows (UTF-16) nor opens a declaration (which may name another encoding).
bool readAsUtf8(std::string_view text) {
    const std::string_view head = text.substr(0, 4);
    if (head.starts_with("\xEF\xBB\xBF")) return true;
    return head.size() >= 2 && head[0] == '<' && head[1] != '\0' && !head.starts_with("<?xm");
}

// The element's path from the root, "Conf_Settings/lastlang/language", with the position among siblings of
// the same name where there are several: "DALI2_Access/DALI2_Functions_Rules/Function[3]".
std::string placeOf(pugi::xml_node node) {
    std::string place;
    for (; node && node.type() != pugi::node_document; node = node.parent()) {
        if (node.type() != pugi::node_element) continue;
        std::string step = node.name();
        int position = 1;
        for (pugi::xml_node before = node.previous_sibling(node.name()); before;
             before = before.previous_sibling(node.name()))
            ++position;
        if (position > 1 || node.next_sibling(node.name())) step += "[" + std::to_string(position) + "]";
        place = place.empty() ? step : step + "/" + place;
    }
    return place;
}

// The node's place for a message: its element, or the element holding its text.
std::string nodePlace(pugi::xml_node node) {
    switch (node.type()) {
    case pugi::node_comment:
        return "a comment in \"" + placeOf(node.parent()) + "\"";
    case pugi::node_pi:
        return "a processing instruction in \"" + placeOf(node.parent()) + "\"";
    default:
        return "the element \"" + placeOf(node) + "\"";
    }
}

// `place()` is called only for a message, so checking costs no text.
template <typename Place> void requireText(const char* text, Place place) {
    if (auto fault = findXmlTextFault(text)) throw XmlTextError(unwritableTextMessage(place(), *fault));
}

void requireWritableNode(pugi::xml_node node) {
    requireText(node.name(), [&] { return "the name of " + nodePlace(node); });
    requireText(node.value(), [&] { return nodePlace(node); });
    for (pugi::xml_attribute attribute : node.attributes()) {
        const auto place = [&] {
            return "the attribute \"" + std::string(attribute.name()) + "\" of the element \"" +
                   placeOf(node) + "\"";
        };
        requireText(attribute.name(), [&] { return "the name of " + place(); });
        requireText(attribute.value(), place);
    }
}

// Every name and value of the document, visited without recursion, which a deeply nested document would
// exhaust the stack with.
void requireWritableTexts(const pugi::xml_document& document) {
    pugi::xml_node node = document.first_child();
    while (node) {
        requireWritableNode(node);
        if (node.first_child()) {
            node = node.first_child();
            continue;
        }
        while (node && !node.next_sibling())
            node = node.parent();
        if (node) node = node.next_sibling();
    }
}

} // namespace

void parseXml(std::string_view content, const std::filesystem::path& nameForErrors,
              pugi::xml_document& document) {
    document.reset();
    pugi::xml_parse_result result = document.load_buffer(content.data(), content.size(), kParseOptions);
    if (!result) {
        document.reset();
        notValidXml(content, nameForErrors, result);
    }
}

// A UTF-8 file is read into memory the document takes over and parsed there, given the terminator that
// parseXml's copy would get, so that it parses alike without the copy. Parsing in place alters the text, so a
// fault's line and column are then counted in the file read again. Other files are parsed as parseXml does.
void loadXmlFile(const std::filesystem::path& path, pugi::xml_document& document, std::size_t limit) {
    document.reset();
    const AllocatedBytes bytes = readWholeFile(path, pugi::get_memory_allocation_function(),
                                               pugi::get_memory_deallocation_function(), limit);
    std::unique_ptr<void, pugi::deallocation_function> block(bytes.data,
                                                             pugi::get_memory_deallocation_function());
    char* const text = static_cast<char*>(bytes.data);
    pugi::xml_parse_result result;
    if (readAsUtf8({text, bytes.size})) {
        text[bytes.size] = '\0';
        result = document.load_buffer_inplace_own(block.release(), bytes.size + 1, kParseOptions);
    } else {
        result = document.load_buffer(text, bytes.size, kParseOptions);
    }
    if (!result) {
        document.reset();
        if (block) notValidXml({text, bytes.size}, path, result);
        notValidXml(readWholeFile(path, limit), path, result);
    }
}

pugi::xml_node rootOf(const pugi::xml_document& document) {
    return document.first_child();
}

std::optional<std::string> childText(pugi::xml_node parent, const char* name) {
    if (parent.type() != pugi::node_element) return std::nullopt;
    pugi::xml_node element = parent.child(name);
    if (!element) return std::nullopt;
    return std::string(element.text().get());
}

std::string childTextOr(pugi::xml_node parent, const char* name, std::string_view fallback) {
    auto text = childText(parent, name);
    return text ? *text : std::string(fallback);
}

bool childFlag(pugi::xml_node parent, const char* name) {
    return childText(parent, name) == "1";
}

pugi::xml_node appendTextElement(pugi::xml_node parent, const char* name, std::string_view text) {
    pugi::xml_node element = parent.append_child(name);
    if (auto fault = findXmlTextFault(text)) {
        const std::string place = "the element \"" + placeOf(element) + "\"";
        parent.remove_child(element);
        throw XmlTextError(unwritableTextMessage(place, *fault));
    }
    element.text().set(std::string(text).c_str());
    return element;
}

pugi::xml_node startProjectDocument(pugi::xml_document& document, const char* rootName) {
    document.reset();
    pugi::xml_node root = document.append_child(rootName);
    document.append_child(pugi::node_comment).set_value(std::string(kSoftwareVersionComment).c_str());
    return root;
}

std::string oversizeReason(std::size_t size) {
    if (size <= kXmlFileLimit) return {};
    return "cannot be written: it would take " + std::to_string(size) + " bytes, more than the " +
           std::to_string(kXmlFileLimit) + " its readers take";
}

std::string serializeXml(const pugi::xml_document& document) {
    requireWritableTexts(document);
    std::ostringstream out;
    document.save(out, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return std::move(out).str();
}

void saveXmlFile(const pugi::xml_document& document, const std::filesystem::path& path) {
    writeXmlText(path, [&] { return serializeXml(document); });
}

} // namespace corvane
