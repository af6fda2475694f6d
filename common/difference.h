#pragma once
// One difference between two configurations, or between two sets of images, named down to its cell: the
// file; the table by the noun of its rows ("rule") and the row by its number or its key; the column or
// field; and the texts on both sides. The command line prints it as a line or as JSON.
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

enum class Change {
    Changed, // a cell or field holds another text
    Added,   // a row only the second side has
    Removed, // a row only the first side has
    Missing, // a file only the second side has (an image not yet in bin)
};

struct Difference {
    std::string file;
    std::string table{};  // the noun of its rows; empty: the file has no tables (a settings field)
    std::string row{};    // its number, or its key's text
    std::string key{};    // the title of the column the row is matched by; empty: by its number
    std::string column{}; // the column or field; empty for a row or file added, removed or missing
    Change change = Change::Changed;
    std::string before{};
    std::string after{};
    bool operator==(const Difference&) const = default;
};

// A file of either side that cannot be compared, and why.
struct ComparisonProblem {
    std::string file;
    std::string side; // "a" or "b"
    std::string message;
    bool operator==(const ComparisonProblem&) const = default;
};

struct Comparison {
    std::vector<Difference> differences;
    std::vector<ComparisonProblem> problems;
    bool equal() const { return differences.empty() && problems.empty(); }
};

// "DALI_Access.xml: channel 12: Enable N -> Y", "DALI2_Access.xml: rule 7: added",
// "ParGen.xml: IP address 192.168.1.20 -> 192.168.1.21", "bank.bin: missing". A text that is empty, has
// blanks at either end, a control character or " -> " in it is quoted as JSON quotes it.
std::string describe(const Difference& difference);

// The comparison as JSON, one difference or problem a line: {"a": …, "b": …, "equal": …, "differences": [
// {"file", "table", "row", "key", "column", "change", "before", "after"}, …], "problems": [{"file", "side",
// "message"}, …]}; an empty name or text of a difference is null.
std::string comparisonJson(const Comparison& comparison, std::string_view a, std::string_view b);

std::string_view changeName(Change change); // "changed", "added", "removed", "missing"

} // namespace corvane
