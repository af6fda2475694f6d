#include "editors/modbus_dmx_knx/knx_access_window.h"

#include "editors/modbus_dmx_knx/knx_access_file.h"

namespace corvane {

namespace {

enum Text {
    kCaption = 2600,
    kDescription = 2601,
    kButtonCaptions = 2602, // OK, Cancel, Delete, Insert, Copy and Paste Row
    kButtonHints = 2608,    // in the same order
    kDeleteRowQuestion = 2660,
};

EditorButton button(const char* name, int slot) {
    return {name, slot, catalogueText(kButtonCaptions + slot), catalogueText(kButtonHints + slot)};
}

const EditorDeclaration kDeclaration{
    .objectName = "TFKNXAccess",
    .caption = catalogueText(kCaption),
    .description = catalogueText(kDescription),
    .clientWidth = 1141,
    .clientHeight = 337,
    .resizable = true,
    .files = {knxAccessDeclaration},
    .pages = {{.table = 0}},
    .buttons = {button("Btn_OK", 0), button("Btn_Cancel", 1), button("Btn_DelRow", 2),
                button("Btn_InsRow", 3), button("Btn_CopyRow", 4), button("Btn_PasteRow", 5)},
    .deleteQuestion = catalogueText(kDeleteRowQuestion),
};

} // namespace

TFKNXAccess::TFKNXAccess(AppState& state, Platform& platform, QWidget* parent)
    : TableEditorWindow(kDeclaration, state.editorEnvironment(platform), parent) {}

} // namespace corvane
