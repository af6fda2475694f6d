#include "editors/bacnet_snmp/snmp_manager_window.h"

#include "editors/bacnet_snmp/snmp_manager_file.h"

namespace corvane {

namespace {

const EditorDeclaration kDeclaration{
    .objectName = "TFSNMPManagerAccess",
    .caption = catalogueText(2700),
    .description = catalogueText(2701),
    .clientWidth = 1230,
    .clientHeight = 337,
    .files = {snmpManagerDeclaration},
    .pages = {{"TS_SNMP", catalogueText(2700), 0}},
    .buttons = {EditorButton{"Btn_OK", 0, catalogueText(2702), catalogueText(2748)},
                EditorButton{"Btn_Cancel", 1, catalogueText(2703), catalogueText(2749)},
                EditorButton{"Btn_DelRow", 2, catalogueText(2704), catalogueText(2750)},
                EditorButton{"Btn_InsRow", 3, catalogueText(2705), catalogueText(2751)},
                EditorButton{"Btn_CopyRow", 4, catalogueText(2706), catalogueText(2752)},
                EditorButton{"Btn_PasteRow", 5, catalogueText(2707), catalogueText(2753)}},
    .deleteQuestion = catalogueText(2747),
};

} // namespace

TFSNMPManagerAccess::TFSNMPManagerAccess(AppState& state, Platform& platform, QWidget* parent)
    : TableEditorWindow(kDeclaration, state.editorEnvironment(platform), parent) {}

} // namespace corvane
