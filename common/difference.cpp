/*
 * Renders comparison results as readable lines and as JSON. describe makes one line per difference
 * and quotes a value only when it would read ambiguously bare. comparisonJson writes the whole
 * comparison as an indented object holding both names, whether they are equal, and the differences
 * and problems lists.
 */
#include "common/difference.h"

#include "common/json_text.h"

#include <algorithm>

namespace corvane {

namespace {

bool needsQuotes(std::string_view text) {
    // A value is quoted when it is empty, has an edge space, holds the " -> " separator or holds a
    // control character. "a -> b" as a value would read as a change, so it is quoted; a plain 12
    // is shown bare.
    if (text.empty() || text.front() == ' ' || text.back() == ' ') return true;
    if (text.find(" -> ") != std::string_view::npos) return true;
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

std::string shown(std::string_view text) {
    return needsQuotes(text) ? jsonString(text) : std::string(text);
}

// A JSON string, or null for an empty text.
std::string nullable(std::string_view text) {
    // An empty table, row, key or column becomes JSON null rather than "".
    return text.empty() ? "null" : jsonString(text);
}

std::string differenceJson(const Difference& d) {
    const bool changed = d.change == Change::Changed;
    // before and after hold values only for a Changed difference; Added, Removed and Missing give
    // null for both.
    return "{\"file\": " + jsonString(d.file) + ", \"table\": " + nullable(d.table) +
           ", \"row\": " + nullable(d.row) + ", \"key\": " + nullable(d.key) +
           ", \"column\": " + nullable(d.column) + ", \"change\": " + jsonString(changeName(d.change)) +
           ", \"before\": " + (changed ? jsonString(d.before) : "null") +
           ", \"after\": " + (changed ? jsonString(d.after) : "null") + "}";
}

std::string problemJson(const ComparisonProblem& p) {
    return "{\"file\": " + jsonString(p.file) + ", \"side\": " + jsonString(p.side) +
           ", \"message\": " + jsonString(p.message) + "}";
}

template <class Item, class Render> std::string jsonList(const std::vector<Item>& items, Render render) {
    // An empty list stays on one line. Otherwise each item takes its own line, indented four
    // spaces, with a comma after every item but the last, and the closing bracket is indented two
    // spaces to line up with the object's keys.
    if (items.empty()) return "[]";
    std::string list = "[\n";
    for (std::size_t i = 0; i < items.size(); ++i)
        list += "    " + render(items[i]) + (i + 1 < items.size() ? ",\n" : "\n");
    return list + "  ]";
}

} // namespace

std::string_view changeName(Change change) {
    switch (change) {
    case Change::Changed:
        return "changed";
    case Change::Added:
        return "added";
    case Change::Removed:
        return "removed";
    case Change::Missing:
        return "missing";
    }
    // Reached only for a value outside the four enumerators, which gets an empty name.
    return {};
}

std::string describe(const Difference& d) {
    std::string line = d.file + ": ";
    if (!d.table.empty()) line += d.table + " " + shown(d.row) + ": ";
    // A change other than Changed ends the line at its name, as in "f.xml: T 3: removed".
    if (d.change != Change::Changed) return line + std::string(changeName(d.change));
    return line + d.column + " " + shown(d.before) + " -> " + shown(d.after);
}

std::string comparisonJson(const Comparison& comparison, std::string_view a, std::string_view b) {
    return "{\n  \"a\": " + jsonString(a) + ",\n  \"b\": " + jsonString(b) +
           ",\n  \"equal\": " + (comparison.equal() ? "true" : "false") +
           ",\n  \"differences\": " + jsonList(comparison.differences, differenceJson) +
           ",\n  \"problems\": " + jsonList(comparison.problems, problemJson) + "\n}\n";
}

} // namespace corvane
