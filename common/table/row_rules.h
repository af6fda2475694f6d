#pragma once
// The checks OK runs on a table, declared as data: per table, passes of rules over the rows of its content,
// each rule a column, a kind of check, when it applies and the catalogue message it reports. One function
// runs them and returns every failing row's first failing rule; a window shows the first, the command line
// prints them all.
#include "common/table/table_grid.h"
#include "common/text_source.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// What the checks read from the running program rather than from the table.
struct CheckEnvironment {
    char decimalSeparator = '.'; // the user's: GetDecimalSeparator (common/decimal_separator.h)
};

// A failed rule: its catalogue message, and what follows it.
struct RuleFailure {
    int message = -1;
    std::string tail{};          // appended after the message (a limit, a name)
    std::optional<int> second{}; // the second number of a message written with "%d" placeholders
    int tailText = -1;           // a catalogue text after the tail
    int column = -1;             // the cell at fault; -1: the rule's own column
};

// One row as a rule sees it, with the other tables of its file.
struct RowView {
    const TableGrid& grid;
    int row;
    const std::vector<TableGrid>& tables;
    const CheckEnvironment& environment;
    const std::string& cell(int col) const { return grid.text(row, col); }
};

enum class CheckKind {
    IntRange,       // the cell's integer (a text that is none counts as -1) within [min, max]
    OneOf,          // the cell is one of `values` (exactly, or trimmed and in any letter case)
    IntegerOneOf,   // the cell's integer (-1 when it is none) is one of `integers`
    NotBlank,       // not empty after trimming
    Ipv4,           // the cell, trimmed whole, a dotted address (isDottedAddress)
    AddressAndPort, // "a.b.c.d:port"
    KnxAddress,     // individual (dot form) or group (slash form) address
    Oid,            // digits and dots; each failure kind has its own message, from `message` on
    ByteList,       // exactly `min` comma-separated integers 0 to 255
    Custom,         // `custom` decides
};

// When a rule applies: a condition on the cells of its row, made of the conditions below; an empty one always
// holds.
using RowCondition = std::function<bool(const RowView&)>;

struct RowRule {
    int column = 0;
    CheckKind kind = CheckKind::NotBlank;
    long long min = 0;
    long long max = 0;
    std::vector<std::string> values{};
    std::vector<long long> integers{}; // IntegerOneOf
    bool ignoreCase = false;           // OneOf: compare trimmed and in any letter case
    bool slashForm = false;            // KnxAddress
    bool allowZero = true;             // KnxAddress
    RowCondition applies{};
    int message = -1;
    bool tailIsMax = false;  // the range's upper limit follows the message
    int tailText = -1;       // a catalogue text follows (after the limit)
    int tooManyMessage = -1; // ByteList
    int tooFewMessage = -1;  // ByteList
    std::function<std::optional<RuleFailure>(const RowView&)> custom{};

    // Modifiers, so that a rule reads as one line of a table.
    RowRule when(RowCondition condition) const;
    RowRule thenMax() const;          // the limit follows the message
    RowRule thenText(int text) const; // a catalogue text follows
};

RowRule intRange(int column, long long min, long long max, int message);
RowRule oneOf(int column, std::vector<std::string> values, int message, bool ignoreCase = false);
RowRule integerOneOf(int column, std::vector<long long> values, int message);
RowRule notBlank(int column, int message);
RowRule ipv4(int column, int message);
RowRule addressAndPort(int column, int message);
RowRule knxAddress(int column, bool slashForm, bool allowZero, int message);
RowRule oid(int column, int firstMessage);
RowRule byteList(int column, int count, int badByte, int tooMany, int tooFew);
// `column` is the cell a failure names unless the failure names another (0: none).
RowRule customRule(int column, std::function<std::optional<RuleFailure>(const RowView&)> check);

// How a condition compares a cell with a text.
enum class Match {
    TrimmedAnyCase, // trimmed, in any letter case
    Trimmed,        // trimmed, letter case counts
    AnyCase,        // as written, in any letter case
};
RowCondition ticked(int column); // "Y" trimmed, in any letter case
RowCondition equals(int column, std::string text, Match match = Match::TrimmedAnyCase);
RowCondition notEquals(int column, std::string text, Match match = Match::TrimmedAnyCase);
RowCondition integerAtLeast(int column, long long value); // the cell's integer, -1 when it is none
RowCondition allOf(std::vector<RowCondition> conditions);
RowCondition anyOf(std::vector<RowCondition> conditions);

// Which rows of the content a pass sees: all, or those whose Enable cell reads "Y".
struct CheckedRows {
    int enableColumn = 0; // 0: every row
    bool trimmed = true;
    bool ignoreCase = false;
};

// One pass over the rows of a table's content. A row that failed an earlier pass of its table is not seen
// again: every row reports at most its first problem.
struct RulePass {
    CheckedRows rows{};
    std::vector<RowRule> rules{};
};

// How a table words its messages: the prefix text, the row number, then the rule's message and its tail
// ("Error row " 5 "!! Port must be …"); or the rule's message alone, its "%d" placeholders filled with the
// row and a second number.
struct MessageStyle {
    enum Kind { Prefixed, Pattern } kind = Prefixed;
    int prefix = -1;
};

// One problem: the table (its place in the file), the row (0 for a problem of the whole file), the message as
// the error box shows it, the cell it lies in and, for a rule over two rows (a duplicate), the other row.
struct RowProblem {
    int table = 0;
    int row = 0;
    std::string message;
    int text = -1;   // the catalogue index of the rule's message
    int column = -1; // -1: the row or the file as a whole
    int pair = 0;    // the second row of a pair, 0 for none
};

// The first failing rule of a row, or nothing; the failure names its column.
std::optional<RuleFailure> firstFailure(const std::vector<RowRule>& rules, const RowView& row);

// The message of a failure in the table's style.
std::string composeMessage(const MessageStyle& style, int row, const RuleFailure& failure,
                           const TextSource& texts);

// Catalogue text `pattern` with its first "%d" replaced by `first` and a second "%d" by `second`.
// The text is never used as a format string, so a translated text cannot break it.
std::string formatRowMessage(std::string_view pattern, int first, std::optional<int> second = std::nullopt);

// The integer of a cell as the checks read it: the platform parse of the untrimmed text, 64 bits wide,
// `fallback` when it is no integer.
long long cellInteger(std::string_view text, long long fallback = -1);

// True when the cell reads "Y" after trimming, in any letter case.
bool isTicked(std::string_view cell);

} // namespace corvane
