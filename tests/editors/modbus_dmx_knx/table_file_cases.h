#pragma once
// A declared table file read from a text held in memory, checked and written as the window would, with the
// English texts: what the tests of the Modbus, DMX and KNX files share.
#include "common/table/table_file.h"
#include "text/text_catalogue.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace corvane::testing {

struct ParsedFile {
    explicit ParsedFile(TableFileSpec declared, std::string_view content) : spec(std::move(declared)) {
        texts.FillDefaultTexts();
        outcome = parseTableFile(spec, content, "file.xml", tables);
    }

    // The messages OK would show, first one first.
    std::vector<std::string> problems() const {
        std::vector<std::string> messages;
        for (const RowProblem& problem : checkTables(spec, tables, texts, {}))
            messages.push_back(problem.message);
        return messages;
    }
    // The message the window shows on OK; empty when OK saves.
    std::string firstProblem() const {
        std::vector<std::string> all = problems();
        return all.empty() ? std::string() : all.front();
    }
    std::string written() const { return serializeTableFile(spec, tables); }

    TableFileSpec spec;
    TextCatalogue texts;
    std::vector<TableGrid> tables;
    LoadOutcome outcome;
};

// `value` as an attribute value between double quotes.
inline std::string escaped(std::string_view value) {
    std::string out;
    for (char c : value) {
        if (c == '"')
            out += "&quot;";
        else if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else
            out += c;
    }
    return out;
}

// The attributes of a row element, in order.
using Attributes = std::vector<std::pair<std::string, std::string>>;

// A row element with `attributes`, where `changes` replace a value (or add an attribute) and `removed` names
// attributes left out.
inline std::string rowElement(Attributes attributes, const Attributes& changes = {},
                              const std::vector<std::string>& removed = {}, const char* element = "row") {
    for (const auto& [name, value] : changes) {
        auto found = std::find_if(attributes.begin(), attributes.end(),
                                  [&](const auto& a) { return a.first == name; });
        if (found != attributes.end())
            found->second = value;
        else
            attributes.emplace_back(name, value);
    }
    std::string out = std::string("<") + element;
    for (const auto& [name, value] : attributes) {
        if (std::find(removed.begin(), removed.end(), name) != removed.end()) continue;
        out += " " + name + "=\"" + escaped(value) + "\"";
    }
    return out + "/>";
}

// Repeats `text` `count` times.
inline std::string repeated(const std::string& text, int count) {
    std::string out;
    for (int n = 0; n < count; ++n)
        out += text;
    return out;
}

} // namespace corvane::testing
