/*
 * Declares the SDO client and SDO server editor windows from one template. Each window has a read
 * page and a write page, and its texts are taken at fixed offsets from its caption number. The two
 * windows differ only in names, text range, delete question, width and file declaration.
 */
#include "editors/can_canopen/sdo_access_windows.h"

#include "editors/can_canopen/sdo_files.h"

namespace corvane {

namespace {

// Texts from `caption` on: caption, description, then the buttons (+2), their hints (+8), the page captions
// (+14, +15); the delete question apart.
EditorDeclaration sdoWindow(const char* objectName, const char* button, int caption, int deleteQuestion,
                            int width, TableFileDeclaration file) {
    return {.objectName = objectName,
            .mainButton = hiddenMainButton(button),
            .caption = catalogueText(caption),
            .description = catalogueText(caption + 1),
            .clientWidth = width,
            .clientHeight = 337,
            .files = {file},
            .pages = {{"TS_SDO_Read", catalogueText(caption + 14), SdoReadTable},
                      {"TS_SDO_Write", catalogueText(caption + 15), SdoWriteTable}},
            .firstPage = 0,
            .buttons = consecutiveButtons(caption + 2, caption + 8),
            .deleteQuestion = catalogueText(deleteQuestion)};
}

} // namespace

const EditorDeclaration kSdoClientEditor =
    sdoWindow("TFSet_SDO_Client_Access", "Btn_SDO_Client_CANopen", 2300, 2379, 798, sdoClientDeclaration);
const EditorDeclaration kSdoServerEditor =
    sdoWindow("TFSet_SDO_Server_Access", "Btn_SDO_Server_CANopen", 2400, 2465, 749, sdoServerDeclaration);

} // namespace corvane
