/*
 * Builds the file specification of SNMP_Trap.xml. readSchema and writeSchema lay out the columns
 * in enum order, trapTable wraps each schema with its row checks from snmp_trap_rules, and
 * snmpTrapFile joins both tables with the cross-table description check and the default rows.
 * snmpTrapDeclaration is what the editor declaration calls, and it ignores its context.
 * Index_Row_Build renumbers column 0; the trap window calls it after loading and after every data
 * change.
 */
#include "editors/bacnet_snmp/snmp_trap_file.h"

#include "common/table/column_builders.h"
#include "common/table/table_file.h"
#include "common/text_util.h"
#include "editors/bacnet_snmp/snmp_common.h"
#include "editors/bacnet_snmp/snmp_trap_rules.h"

namespace corvane {

namespace {

// Catalogue text put before every row message of both tables, since the messages use the prefixed
// style.
constexpr int kErrorRow = 1960;
constexpr int kReadCaption = 1908, kWriteCaption = 1909; // the window's pages
constexpr int kNameLength = 15;                          // community names and descriptions
// Number of default rows per table: rows 1 … 64, one per channel.
constexpr int kDaliChannels = 64;
constexpr int kReadPositionStep = 8; // the default read rows take eight bytes a channel

// The rules treat any Type other than "Int" (in any letter case) as a String.
const std::vector<std::string> kTypes = {"Int", "String"};
// Bit offsets within a byte; a String row may only use "0".
const std::vector<std::string> kStartBits = {"0", "1", "2", "3", "4", "5", "6", "7"};
const std::vector<std::string> kConversions = {"None",        "Float",      "Float * 10",
                                               "Float * 100", "Float / 10", "Float / 100"};

// An editable list, so a name outside kCommunityNames can be typed; the length cap still applies.
ColumnSpec communityName(int header, int hint) {
    return {.kind = ColumnKind::EditableList,
            .headerIndex = header,
            .hintIndex = hint,
            .width = 110,
            .values = kCommunityNames,
            .xmlAttribute = "Community_Name",
            .maxLength = kNameLength};
}

// A row read without a Conversion attribute shows "None".
ColumnSpec conversion(int header, int hint) {
    ColumnSpec spec = hintedColumn(ColumnKind::List, header, hint, 90, "Conversion", kConversions);
    spec.absent = "None";
    return spec;
}

// Every column of "SNMP Read", in the order of SnmpReadColumn.
TableSchema readSchema() {
    // Position offers 0 … 1439. A row read without Enable shows "Y", and without any of the three
    // send triggers shows "N".
    return {
        {.kind = ColumnKind::RowNumber, .headerIndex = 1916, .width = 40},
        absentAs(hintedColumn(ColumnKind::Check, 1917, 1939, 55, "Enable"), "Y"),
        communityName(1918, 1940),
        hintedColumn(ColumnKind::List, 1919, 1941, 60, "Type", kTypes),
        absentAs(hintedColumn(ColumnKind::Check, 1920, 1942, 75, "On_Change"), "N"),
        absentAs(hintedColumn(ColumnKind::Check, 1921, 1943, 60, "On_Command"), "N"),
        absentAs(hintedColumn(ColumnKind::Check, 1922, 1944, 70, "On_Timer"), "N"),
        hintedColumn(ColumnKind::Text, 1923, 1945, 80, "Time"),
        hintedColumn(ColumnKind::List, 1924, 1946, 65, "Position", numberTexts(0, kSnmpTrapPositions - 1)),
        hintedColumn(ColumnKind::List, 1925, 1947, 65, "Bit", kStartBits),
        hintedColumn(ColumnKind::Text, 1926, 1948, 100, "NumBits"),
        limitedTo(hintedColumn(ColumnKind::Text, 1927, 1949, 110, "Description"), kNameLength),
        hintedColumn(ColumnKind::Text, 1928, 1950, 105, "IP_Address"),
        conversion(1981, 1983),
        hintedColumn(ColumnKind::Text, 1929, 1951, 130, "Mnemonic"),
    };
}

// Every column of "SNMP Write", in the order of SnmpWriteColumn.
TableSchema writeSchema() {
    // Like the read table but without the send triggers, Time and IP_Address.
    return {
        {.kind = ColumnKind::RowNumber, .headerIndex = 1930, .width = 40},
        absentAs(hintedColumn(ColumnKind::Check, 1931, 1952, 55, "Enable"), "Y"),
        communityName(1932, 1953),
        hintedColumn(ColumnKind::List, 1933, 1954, 70, "Type", kTypes),
        hintedColumn(ColumnKind::List, 1934, 1955, 70, "Position", numberTexts(0, kSnmpTrapPositions - 1)),
        hintedColumn(ColumnKind::List, 1935, 1956, 70, "Bit", kStartBits),
        hintedColumn(ColumnKind::Text, 1936, 1957, 100, "NumBits"),
        limitedTo(hintedColumn(ColumnKind::Text, 1937, 1958, 130, "Description"), kNameLength),
        conversion(1982, 1984),
        hintedColumn(ColumnKind::Text, 1938, 1959, 160, "Mnemonic"),
    };
}

TableSpec trapTable(const char* gridName, TableSchema columns, const char* section,
                    std::vector<RulePass> checks) {
    // Both tables have 256 data rows, are keyed by the community name, and each is kept in its own
    // section marked as required.
    TableSpec table{.gridName = gridName,
                    .columns = std::move(columns),
                    .dataRows = kSnmpTrapRows,
                    .keyColumn = column(SnmpReadColumn::CommunityName), // the same column in both tables
                    .section = section,
                    .sectionRequired = true,
                    .tickFirst = true,
                    .firstCellReset = "Y"};
    // Row messages start with the kErrorRow text and the row number.
    table.messages = {MessageStyle::Prefixed, kErrorRow};
    table.checks = std::move(checks);
    return table;
}

// One read and one write row per DALI channel n: its level read from eight bytes at 8 n, written at n.
void defaultRows(std::vector<TableGrid>& tables) {
    // Rows start at 1. Example for channel 3: read row 4 gets Position 24 and the description
    // "lampADV3"; write row 4 gets Position "3" and "lamp3". The two tables' descriptions
    // therefore never collide, and each passes the object-name rule.
    for (int n = 0; n < kDaliChannels; ++n) {
        const std::string number = std::to_string(n);
        const std::string input = "lampADV" + number, output = "lamp" + number;
        // 14 cells in SnmpReadColumn order from Enable to Mnemonic: an enabled Int of 8 bits from
        // bit 0, sent every 1000 on the timer column value with no conversion.
        tables[SnmpReadTable].setRowCells(n + 1, {"Y", "wondra", "Int", "N", "N", "N", "1000",
                                                  std::to_string(kReadPositionStep * n), "0", "8", input,
                                                  "192.168.2.16", "None", input});
        // 9 cells in SnmpWriteColumn order: an enabled 8-bit Int at byte n, bit 0.
        tables[SnmpWriteTable].setRowCells(n + 1,
                                           {"Y", "wondra", "Int", number, "0", "8", output, "None", output});
    }
}

} // namespace

TableFileSpec snmpTrapFile() {
    TableFileSpec spec{
        .file = ProjectFile::SnmpTrap,
        .root = kSnmpTrapRoot,
        .comment = kSnmpFileComment,
        .tables = {trapTable("ACG_SNMP_Read", readSchema(), kSnmpReadSection, snmpReadChecks()),
                   trapTable("ACG_SNMP_Write", writeSchema(), kSnmpWriteSection, snmpWriteChecks())}};
    // Runs over both tables at once, which the per-table checks cannot do.
    spec.fileWideChecks = {snmpDescriptionsDiffer};
    // Used only when the configuration has no SNMP_Trap.xml.
    spec.defaultsWithoutFile = defaultRows;
    // Captions 1908 and 1909 attach to the read and write tables, in table order.
    return withCaptions(std::move(spec), {kReadCaption, kWriteCaption});
}

TableFileSpec snmpTrapDeclaration(const TableFileContext&) {
    return snmpTrapFile();
}

// Only upper-cases, never trims: "y" enables a row, but " Y" or an empty cell does not.
bool isSnmpEntryEnabled(std::string_view enable) {
    return toUpperAscii(enable) == "Y";
}

// Row 0 is skipped. Enabled rows past contentRows get no number. Example: content rows with Enable
// Y, N, y, Y receive "1", "", "2", "3".
bool Index_Row_Build(const TableSpec& spec, TableGrid& grid) {
    const int content = contentRows(spec, grid);
    int number = 0;
    bool changed = false;
    for (int row = 1; row < grid.RowCount(); ++row) {
        // Column 1 is Enable in both tables, so one call serves either grid.
        const bool numbered = row <= content && isSnmpEntryEnabled(grid.text(row, 1));
        std::string text = numbered ? std::to_string(++number) : std::string();
        // Only differing cells are written, so the result is true only when something actually
        // changed.
        if (grid.text(row, 0) != text) {
            grid.setText(row, 0, std::move(text));
            changed = true;
        }
    }
    return changed;
}

} // namespace corvane
