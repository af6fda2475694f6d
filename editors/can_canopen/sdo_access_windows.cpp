#include "editors/can_canopen/sdo_access_windows.h"

#include "common/table/editor_declaration.h"
#include "editors/can_canopen/sdo_files.h"

namespace corvane {

namespace {

// Texts from `caption` on: caption, description, then the buttons (+2), their hints (+8), the page captions
// (+14, +15); the delete question apart.
EditorDeclaration sdoWindow(const char* objectName, int caption, int deleteQuestion, int width,
                            TableFileDeclaration file) {
    return {.objectName = objectName,
            .caption = catalogueText(caption),
            .description = catalogueText(caption + 1),
            .clientWidth = width,
            .clientHeight = 337,
            .files = {file},
            .pages = {{"TS_SDO_Read", catalogueText(caption + 14), SdoReadTable},
                      {"TS_SDO_Write", catalogueText(caption + 15), SdoWriteTable}},
            .buttons = consecutiveButtons(caption + 2, caption + 8),
            .deleteQuestion = catalogueText(deleteQuestion)};
}

const EditorDeclaration kClient = sdoWindow("TFSet_SDO_Client_Access", 2300, 2379, 798, sdoClientDeclaration);
const EditorDeclaration kServer = sdoWindow("TFSet_SDO_Server_Access", 2400, 2465, 749, sdoServerDeclaration);

} // namespace

TFSet_SDO_Client_Access::TFSet_SDO_Client_Access(AppState& state, Platform& platform, QWidget* parent)
    : TableEditorWindow(kClient, state.editorEnvironment(platform), parent) {}

TFSet_SDO_Server_Access::TFSet_SDO_Server_Access(AppState& state, Platform& platform, QWidget* parent)
    : TableEditorWindow(kServer, state.editorEnvironment(platform), parent) {}

} // namespace corvane
