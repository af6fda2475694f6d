#include "editors/bacnet_snmp/snmp_manager_file.h"

#include "editors/bacnet_snmp/snmp_common.h"
#include "editors/bacnet_snmp/snmp_manager_rules.h"

namespace corvane {

namespace {

constexpr int kErrorRow = 2737;
constexpr int kUserLength = 15;

ColumnSpec check(int header, int hint, int width, const char* attribute, const char* absent) {
    return {.kind = ColumnKind::Check,
            .headerIndex = header,
            .hintIndex = hint,
            .width = width,
            .centred = true,
            .xmlAttribute = attribute,
            .absent = absent};
}

ColumnSpec list(int header, int hint, int width, std::vector<std::string> values, const char* attribute) {
    return {.kind = ColumnKind::List,
            .headerIndex = header,
            .hintIndex = hint,
            .width = width,
            .values = std::move(values),
            .xmlAttribute = attribute};
}

ColumnSpec text(int header, int hint, int width, const char* attribute) {
    return {.kind = ColumnKind::Text,
            .headerIndex = header,
            .hintIndex = hint,
            .width = width,
            .xmlAttribute = attribute};
}

ColumnSpec password(int header, int hint, const char* attribute) {
    ColumnSpec spec = text(header, hint, 70, attribute);
    spec.masked = true;
    return spec;
}

// Every column, in the order of SnmpManagerColumn.
TableSchema managerSchema() {
    ColumnSpec conversion =
        list(2754, 2755, 95, {"None", "Float", "Float * 10", "Float * 100"}, "ConvertFrom");
    conversion.absent = "None";
    ColumnSpec user = text(2762, 2768, 70, "User");
    user.maxLength = kUserLength;
    return {
        {.kind = ColumnKind::RowNumber, .headerIndex = 2708, .width = 40},
        check(2709, 2723, 50, "Enable", "Y"),
        text(2710, 2724, 90, "IP_Address"),
        list(2711, 2725, 60, {"1", "2", "3"}, "Version"),
        {.kind = ColumnKind::EditableList,
         .headerIndex = 2712,
         .hintIndex = 2726,
         .width = 106,
         .values = kCommunityNames,
         .xmlAttribute = "Community_String"},
        text(2713, 2727, 100, "OID"),
        list(2714, 2728, 65, {"String", "Int"}, "Type"),
        list(2715, 2729, 65, {"Get", "Set", "Trap"}, "Mode"),
        check(2716, 2730, 75, "On_Change", "N"),
        check(2717, 2731, 50, "On_Command", "N"),
        check(2718, 2732, 65, "On_Timer", "N"),
        text(2719, 2733, 65, "Time"),
        list(2720, 2734, 75, numberTexts(kSnmpManagerPositions), "Position"),
        text(2721, 2735, 75, "Number_Bytes"),
        conversion,
        check(2760, 2761, 50, "Cancel", "N"),
        user,
        password(2763, 2769, "Auth_Pass"),
        password(2764, 2770, "Priv_Pass"),
        list(2765, 2771, 100, {"NoAuth NoPriv", "Auth NoPriv", "Auth Priv"}, "Security_Level"),
        list(2766, 2772, 75, {"MD5", "SHA"}, "Auth_Mode"),
        list(2767, 2773, 75, {"DES", "AES"}, "Priv_Mode"),
        text(2722, 2736, 80, "Mnemonic"),
    };
}

} // namespace

TableFileSpec snmpManagerFile() {
    TableSpec table{.gridName = "ACG_SNMP",
                    .columns = managerSchema(),
                    .dataRows = kSnmpManagerRows,
                    .keyColumn = column(SnmpManagerColumn::IpAddress),
                    .tickFirst = true,
                    .firstCellReset = "Y"};
    table.messages = {MessageStyle::Prefixed, kErrorRow};
    table.checks = snmpManagerChecks();
    TableFileSpec spec{.file = ProjectFile::SnmpManager,
                       .root = kSnmpManagerRoot,
                       .comment = kSnmpFileComment,
                       .tables = {std::move(table)}};
    spec.fileWideChecks = {snmpManagerDuplicates, snmpManagerCharacterBudget};
    return spec;
}

TableFileSpec snmpManagerDeclaration(const TableFileContext&) {
    return snmpManagerFile();
}

} // namespace corvane
