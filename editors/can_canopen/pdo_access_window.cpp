#include "editors/can_canopen/pdo_access_window.h"

#include "common/table/editor_declaration.h"
#include "editors/can_canopen/pdo_file.h"

namespace corvane {

namespace {

// A copy in one table forgets a copy in the other (the framework's default).
const EditorDeclaration kDeclaration{
    .objectName = "TFSet_PDO_Access",
    .caption = catalogueText(2200),
    .description = catalogueText(2201),
    .clientWidth = 798,
    .clientHeight = 337,
    .files = {pdoDeclaration},
    .pages = {{"TS_Receive_PDO", catalogueText(2214), ReceivePdoTable},
              {"TS_Transmit_PDO", catalogueText(2215), TransmitPdoTable}},
    .buttons = consecutiveButtons(2202, 2208),
    .deleteQuestion = catalogueText(2291),
};

} // namespace

TFSet_PDO_Access::TFSet_PDO_Access(AppState& state, Platform& platform, QWidget* parent)
    : TableEditorWindow(kDeclaration, state.editorEnvironment(platform), parent) {}

} // namespace corvane
