/*
 * Declares the trap editor with two pages over the read and write tables, and TFSNMP_Trap_Access,
 * which keeps column 0 numbered. tablesLoaded numbers both tables and, on the first load only,
 * links each model's dataChanged signal to a renumbering of that table.
 */
#include "editors/bacnet_snmp/snmp_trap_window.h"

#include "common/table/table_model.h"
#include "editors/bacnet_snmp/snmp_trap_file.h"

namespace corvane {

const EditorDeclaration kSnmpTrapEditor{
    .objectName = "TFSNMP_Trap_Access",
    .mainButton = hiddenMainButton("Btn_SNMP_Trap"),
    .caption = catalogueText(1900),
    .description = catalogueText(1901),
    .clientWidth = 1256,
    .clientHeight = 337,
    .pageControlName = "PC_SNMP",
    .files = {snmpTrapDeclaration},
    .pages = {{"TS_SNMP_Read", catalogueText(1908), SnmpReadTable},
              {"TS_SNMP_Write", catalogueText(1909), SnmpWriteTable}},
    .buttons = consecutiveButtons(1902, 1910),
    .deleteQuestion = catalogueText(1975),
};

TFSNMP_Trap_Access::TFSNMP_Trap_Access(const EditorDeclaration& declaration,
                                       const EditorEnvironment& environment, QWidget* parent)
    : TableEditorWindow(declaration, environment, parent) {}

// The numbers follow an Enable click, a row command, and a row joining or leaving the content.
void TFSNMP_Trap_Access::tablesLoaded() {
    for (int table : {SnmpReadTable, SnmpWriteTable}) {
        Index_Row_Build(table);
        // The flag keeps later reloads from connecting the signal again, which would renumber
        // several times per change.
        if (!numberingFollowsChanges_)
            connect(model(table), &TableModel::dataChanged, this, [this, table] { Index_Row_Build(table); });
    }
    numberingFollowsChanges_ = true;
}

void TFSNMP_Trap_Access::Index_Row_Build(int table) {
    // The table is refreshed only when some number actually changed.
    if (corvane::Index_Row_Build(tableSpec(table), grid(table))) refreshTable(table);
}

} // namespace corvane
