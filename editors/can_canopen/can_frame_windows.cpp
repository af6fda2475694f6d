#include "editors/can_canopen/can_frame_windows.h"

#include "editors/can_canopen/can_frames_file.h"

namespace corvane {

namespace {

// One table without tabs, on which Enter and a double click on a header do nothing. The description text
// follows the caption's.
EditorDeclaration frameWindow(const char* objectName, ButtonPlace button, int caption, int firstButton,
                              int firstHint, int deleteQuestion, int width, TableFileDeclaration file) {
    return {.objectName = objectName,
            .mainButton = button,
            .caption = catalogueText(caption),
            .description = catalogueText(caption + 1),
            .clientWidth = width,
            .clientHeight = 337,
            .files = {file},
            .pages = {{.table = 0, .sharedBehaviours = false}},
            .buttons = consecutiveButtons(firstButton, firstHint),
            .deleteQuestion = catalogueText(deleteQuestion)};
}

} // namespace

const EditorDeclaration kReceiveCanEditor =
    frameWindow("TFReceiveCAN", hiddenMainButton("Btn_J1939_Rec_Frame", 33, 34), 2000, 2002, 2023, 2058, 1010,
                canReceiveFramesDeclaration);
const EditorDeclaration kTransmitCanEditor =
    frameWindow("TFTransmitCAN", hiddenMainButton("Btn_J1939_Send_Frame", 35, 36), 2100, 2102, 2125, 2161,
                1100, canTransmitFramesDeclaration);

} // namespace corvane
