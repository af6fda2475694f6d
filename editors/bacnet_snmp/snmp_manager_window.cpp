/*
 * Declares the SNMP manager access window: a hidden main button, a single page TS_SNMP over table
 * 0 of snmpManagerDeclaration's file, and buttons whose texts begin at catalogue entries 2702 and
 * 2748.
 */
#include "editors/bacnet_snmp/snmp_manager_window.h"

#include "editors/bacnet_snmp/snmp_manager_file.h"

namespace corvane {

const EditorDeclaration kSnmpManagerEditor{
    .objectName = "TFSNMPManagerAccess",
    .mainButton = hiddenMainButton("Btn_SNMP_Manager_Access", 39, 40),
    .caption = catalogueText(2700),
    .description = catalogueText(2701),
    .clientWidth = 1230,
    .clientHeight = 337,
    .files = {snmpManagerDeclaration},
    .pages = {{"TS_SNMP", catalogueText(2700), 0}},
    .buttons = consecutiveButtons(2702, 2748),
    .deleteQuestion = catalogueText(2747),
};

} // namespace corvane
