/*
 * Declares SNMP_Manager.xml for the table editor: one table of request rows under its root, built
 * from managerSchema's columns. It checks each row with snmpManagerChecks and the whole file with
 * the two checks for duplicate requests and the character budget. snmpManagerDeclaration hands
 * back the same spec and ignores its context.
 */
#include "editors/bacnet_snmp/snmp_manager_file.h"

#include "common/table/column_builders.h"
#include "editors/bacnet_snmp/snmp_common.h"
#include "editors/bacnet_snmp/snmp_manager_rules.h"

namespace corvane {

namespace {

constexpr int kErrorRow = 2737;
constexpr int kCaption = 2700; // the window's page
// An SNMPv3 user name can hold at most 15 characters.
constexpr int kUserLength = 15;

ColumnSpec password(int header, int hint, const char* attribute) {
    ColumnSpec spec = hintedColumn(ColumnKind::Text, header, hint, 70, attribute);
    // Password cells are masked rather than shown as typed.
    spec.masked = true;
    return spec;
}

// Every column, in the order of SnmpManagerColumn.
TableSchema managerSchema() {
    // Offers no conversion or one of three float scalings; the rules' notBlank still demands a
    // choice.
    ColumnSpec conversion = hintedColumn(ColumnKind::List, 2754, 2755, 95, "ConvertFrom",
                                         {"None", "Float", "Float * 10", "Float * 100"});
    conversion.absent = "None";
    ColumnSpec user = hintedColumn(ColumnKind::Text, 2762, 2768, 70, "User");
    user.maxLength = kUserLength;
    // The row-number column comes first, then one spec for each SnmpManagerColumn in enum order,
    // because column() adds 1 to each enum value. Inserting or moving a spec shifts every column
    // that the rules and the key address.
    return {
        {.kind = ColumnKind::RowNumber, .headerIndex = 2708, .width = 40},
        absentAs(hintedColumn(ColumnKind::Check, 2709, 2723, 50, "Enable"), "Y"),
        hintedColumn(ColumnKind::Text, 2710, 2724, 90, "IP_Address"),
        hintedColumn(ColumnKind::List, 2711, 2725, 60, "Version", {"1", "2", "3"}),
        {.kind = ColumnKind::EditableList,
         .headerIndex = 2712,
         .hintIndex = 2726,
         .width = 106,
         .values = kCommunityNames,
         .xmlAttribute = "Community_String"},
        hintedColumn(ColumnKind::Text, 2713, 2727, 100, "OID"),
        hintedColumn(ColumnKind::List, 2714, 2728, 65, "Type", {"String", "Int"}),
        hintedColumn(ColumnKind::List, 2715, 2729, 65, "Mode", {"Get", "Set", "Trap"}),
        absentAs(hintedColumn(ColumnKind::Check, 2716, 2730, 75, "On_Change"), "N"),
        absentAs(hintedColumn(ColumnKind::Check, 2717, 2731, 50, "On_Command"), "N"),
        absentAs(hintedColumn(ColumnKind::Check, 2718, 2732, 65, "On_Timer"), "N"),
        hintedColumn(ColumnKind::Text, 2719, 2733, 65, "Time"),
        hintedColumn(ColumnKind::List, 2720, 2734, 75, "Position", numberTexts(0, kSnmpManagerPositions - 1)),
        hintedColumn(ColumnKind::Text, 2721, 2735, 75, "Number_Bytes"),
        conversion,
        absentAs(hintedColumn(ColumnKind::Check, 2760, 2761, 50, "Cancel"), "N"),
        user,
        password(2763, 2769, "Auth_Pass"),
        password(2764, 2770, "Priv_Pass"),
        hintedColumn(ColumnKind::List, 2765, 2771, 100, "Security_Level",
                     {"NoAuth NoPriv", "Auth NoPriv", "Auth Priv"}),
        hintedColumn(ColumnKind::List, 2766, 2772, 75, "Auth_Mode", {"MD5", "SHA"}),
        hintedColumn(ColumnKind::List, 2767, 2773, 75, "Priv_Mode", {"DES", "AES"}),
        hintedColumn(ColumnKind::Text, 2722, 2736, 80, "Mnemonic"),
    };
}

} // namespace

TableFileSpec snmpManagerFile() {
    // The key is the IP address column, column 2, the same column whose extent the rules' row
    // scans stop at.
    TableSpec table{.gridName = "ACG_SNMP",
                    .columns = managerSchema(),
                    .dataRows = kSnmpManagerRows,
                    .keyColumn = column(SnmpManagerColumn::IpAddress),
                    .tickFirst = true,
                    .firstCellReset = "Y"};
    // Row errors use the prefixed style with catalogue text 2737.
    table.messages = {MessageStyle::Prefixed, kErrorRow};
    table.checks = snmpManagerChecks();
    table.caption = kCaption;
    TableFileSpec spec{.file = ProjectFile::SnmpManager,
                       .root = kSnmpManagerRoot,
                       .comment = kSnmpFileComment,
                       .tables = {std::move(table)}};
    // Besides the per-row checks, the whole table is checked for duplicate requests and for the
    // character budget.
    spec.fileWideChecks = {snmpManagerDuplicates, snmpManagerCharacterBudget};
    return spec;
}

TableFileSpec snmpManagerDeclaration(const TableFileContext&) {
    return snmpManagerFile();
}

} // namespace corvane
