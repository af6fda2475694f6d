#include "editors/can_canopen/can_frame_windows.h"

#include "common/table/editor_declaration.h"
#include "editors/can_canopen/can_frames_file.h"

namespace corvane {

namespace {

// One table without tabs, on which Enter and a double click on a header do nothing. The description text
// follows the caption's.
EditorDeclaration frameWindow(const char* objectName, int caption, int firstButton, int firstHint,
                              int deleteQuestion, int width, TableFileDeclaration file) {
    return {.objectName = objectName,
            .caption = catalogueText(caption),
            .description = catalogueText(caption + 1),
            .clientWidth = width,
            .clientHeight = 337,
            .files = {file},
            .pages = {{.table = 0, .sharedBehaviours = false}},
            .buttons = consecutiveButtons(firstButton, firstHint),
            .deleteQuestion = catalogueText(deleteQuestion)};
}

const EditorDeclaration kReceive =
    frameWindow("TFReceiveCAN", 2000, 2002, 2023, 2058, 1010, canReceiveFramesDeclaration);
const EditorDeclaration kTransmit =
    frameWindow("TFTransmitCAN", 2100, 2102, 2125, 2161, 1100, canTransmitFramesDeclaration);

} // namespace

TFReceiveCAN::TFReceiveCAN(AppState& state, Platform& platform, QWidget* parent)
    : TableEditorWindow(kReceive, state.editorEnvironment(platform), parent) {}

TFTransmitCAN::TFTransmitCAN(AppState& state, Platform& platform, QWidget* parent)
    : TableEditorWindow(kTransmit, state.editorEnvironment(platform), parent) {}

} // namespace corvane
