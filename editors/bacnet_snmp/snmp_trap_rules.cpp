/*
 * Builds the row checks of the two SNMP trap tables and the check that spans both. Each table gets
 * one pass over its enabled rows, with rules run in the listed order; every rule reports the
 * catalogue message taken from that table's TrapMessages. lettersAndDigits and objectName are
 * local rules wrapped by customRule; the rest come from the shared rule builders.
 * snmpDescriptionsDiffer walks the read grid, then the write grid, and stops at the first repeated
 * description.
 */
#include "editors/bacnet_snmp/snmp_trap_rules.h"

#include "common/text_util.h"
#include "editors/bacnet_snmp/snmp_trap_file.h"

#include <set>

namespace corvane {

namespace {

// Catalogue messages of one table, each following "Error row " and the row number.
struct TrapMessages {
    // A value of -1 marks a check the table lacks: the write table has no Time or IP address rule.
    int community, type, time, position, startBit, stringStartBit, intBits, stringBytes, description,
        ipAddress, conversion;
};
// Read-table messages in field order: community, type, time, position, start bit, string start
// bit, Int bits, string bytes, description, IP address, conversion.
constexpr TrapMessages kReadMessages{1976, 1961, 1962, 1963, 1964, 1965, 1966, 1967, 1977, 1968, 1985};
constexpr TrapMessages kWriteMessages{1978, 1969, -1, 1970, 1971, 1972, 1973, 1974, 1979, -1, 1986};

// Upper bound of Time on rows with On_Timer ticked; the lower bound of 1 rejects 0.
constexpr int kMaxTime = 1000000000;
// An Int's NumBits must be 1 … 64.
constexpr int kMaxIntBits = 64;
// A String's NumBits counts bytes: 1 … 16.
constexpr int kMaxStringBytes = 16;

// The cells of a table the shared rules read.
struct TrapCells {
    // Column numbers are filled from each table's own enum, so they differ: Bit is column 9 in the
    // read table and 5 in the write table.
    int community, type, bit, numBits, description;
};

// The custom rules pass only a message, so col keeps its default of -1.
std::optional<RuleFailure> fail(int message, int col = -1) {
    return RuleFailure{.message = message, .column = col};
}

// ASCII ranges only, so no locale can widen the set.
bool isAsciiLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// An empty cell passes because the loop never runs. "public1" passes; "my-com" fails at '-'.
RowRule lettersAndDigits(int col, int message) {
    return customRule(col, [col, message](const RowView& row) -> std::optional<RuleFailure> {
        for (char c : row.cell(col))
            if (!isAsciiLetterOrDigit(c)) return fail(message);
        return std::nullopt;
    });
}

// The description names the entry's object in the MIB: empty, or a lower-case letter followed by letters and
// digits.
RowRule objectName(int col, int message) {
    return customRule(col, [col, message](const RowView& row) -> std::optional<RuleFailure> {
        const std::string& text = row.cell(col);
        if (text.empty()) return std::nullopt;
        // The first character must be a lower-case ASCII letter: "lamp1" passes, while "Lamp1" and
        // "1lamp" fail. Length is capped by the column, not here.
        if (text.front() < 'a' || text.front() > 'z') return fail(message);
        for (char c : text)
            if (!isAsciiLetterOrDigit(c)) return fail(message);
        return std::nullopt;
    });
}

// Rows are picked by their Enable cell, untrimmed and in any letter case, matching
// isSnmpEntryEnabled.
CheckedRows enabledRows(int enableColumn) {
    return {.enableColumn = enableColumn, .trimmed = false, .ignoreCase = true};
}

} // namespace

std::vector<RulePass> snmpReadChecks() {
    using C = SnmpReadColumn;
    const TrapMessages& m = kReadMessages;
    const TrapCells cells{column(C::CommunityName), column(C::Type), column(C::Bit), column(C::NumBits),
                          column(C::Description)};
    // Time is range-checked only when On_Timer is ticked. Example: Type "string" with Bit "3"
    // fails with the string start bit message, while Type "INT" with NumBits "64" passes.
    return {{.rows = enabledRows(column(C::Enable)),
             .rules = {
                 lettersAndDigits(cells.community, m.community),
                 notBlank(cells.type, m.type),
                 intRange(column(C::Time), 1, kMaxTime, m.time).when(ticked(column(C::OnTimer))),
                 notBlank(column(C::Position), m.position),
                 notBlank(cells.bit, m.startBit),
                 // An Int (the type as written, in any letter case) counts bits; a String starts on a byte
                 // and counts bytes.
                 intRange(cells.numBits, 1, kMaxIntBits, m.intBits)
                     .when(equals(cells.type, "Int", Match::AnyCase)),
                 oneOf(cells.bit, {"0"}, m.stringStartBit).when(notEquals(cells.type, "Int", Match::AnyCase)),
                 intRange(cells.numBits, 1, kMaxStringBytes, m.stringBytes)
                     .when(notEquals(cells.type, "Int", Match::AnyCase)),
                 objectName(cells.description, m.description),
                 ipv4(column(C::IpAddress), m.ipAddress),
                 notBlank(column(C::Conversion), m.conversion),
             }}};
}

std::vector<RulePass> snmpWriteChecks() {
    using C = SnmpWriteColumn;
    const TrapMessages& m = kWriteMessages;
    const TrapCells cells{column(C::CommunityName), column(C::Type), column(C::Bit), column(C::NumBits),
                          column(C::Description)};
    // The same rules as the read pass, minus the timer and IP address rules, whose messages are -1
    // here.
    return {{.rows = enabledRows(column(C::Enable)),
             .rules = {
                 lettersAndDigits(cells.community, m.community),
                 notBlank(cells.type, m.type),
                 notBlank(column(C::Position), m.position),
                 notBlank(cells.bit, m.startBit),
                 // An Int (the type as written, in any letter case) counts bits; a String starts on a byte
                 // and counts bytes.
                 intRange(cells.numBits, 1, kMaxIntBits, m.intBits)
                     .when(equals(cells.type, "Int", Match::AnyCase)),
                 oneOf(cells.bit, {"0"}, m.stringStartBit).when(notEquals(cells.type, "Int", Match::AnyCase)),
                 intRange(cells.numBits, 1, kMaxStringBytes, m.stringBytes)
                     .when(notEquals(cells.type, "Int", Match::AnyCase)),
                 objectName(cells.description, m.description),
                 notBlank(column(C::Conversion), m.conversion),
             }}};
}

std::vector<RowProblem> snmpDescriptionsDiffer(const std::vector<TableGrid>& tables,
                                               const TextSource& texts) {
    constexpr int kDescriptionsDiffer = 1980;
    struct Described {
        int table, enable, community, description;
    };
    const Described kTables[] = {
        {SnmpReadTable, column(SnmpReadColumn::Enable), column(SnmpReadColumn::CommunityName),
         column(SnmpReadColumn::Description)},
        {SnmpWriteTable, column(SnmpWriteColumn::Enable), column(SnmpWriteColumn::CommunityName),
         column(SnmpWriteColumn::Description)},
    };
    // Shared by both tables, so a description in the write table collides with one in the read
    // table.
    std::set<std::string, std::less<>> seen;
    for (const Described& described : kTables) {
        const TableGrid& grid = tables.at(static_cast<std::size_t>(described.table));
        // Each table is scanned up to the extent of its community name column.
        const int rows = grid.extent(described.community);
        for (int row = 1; row <= rows; ++row) {
            // Disabled rows are skipped, so their descriptions may repeat freely.
            if (!isSnmpEntryEnabled(grid.text(row, described.enable))) continue;
            // A failed insert means an earlier enabled row already had the text. The problem is
            // reported at the later row, in the description column, and only the first repeat is
            // returned.
            if (!seen.insert(grid.text(row, described.description)).second)
                return {{described.table, row, texts[kDescriptionsDiffer], kDescriptionsDiffer,
                         described.description}};
        }
    }
    return {};
}

} // namespace corvane
