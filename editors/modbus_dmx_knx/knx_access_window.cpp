/*
 * Declares the KNX access editor window: one page over table 0 of the KNX access file, with
 * caption, description, delete question and buttons taken from the catalogue.
 */
#include "editors/modbus_dmx_knx/knx_access_window.h"

#include "editors/modbus_dmx_knx/knx_access_file.h"

namespace corvane {

namespace {

// kButtonCaptions and kButtonHints each begin a run of six texts, 2602 to 2607 and 2608 to 2613,
// just below the first column header at 2614.
enum Text {
    kCaption = 2600,
    kDescription = 2601,
    kButtonCaptions = 2602, // OK, Cancel, Delete, Insert, Copy and Paste Row
    kButtonHints = 2608,    // in the same order
    kDeleteRowQuestion = 2660,
};

} // namespace

const EditorDeclaration kKnxAccessEditor{
    .objectName = "TFKNXAccess",
    .mainButton = hiddenMainButton("Btn_KNX_Access", 37, 38),
    .caption = catalogueText(kCaption),
    .description = catalogueText(kDescription),
    .clientWidth = 1141,
    .clientHeight = 337,
    .resizable = true,
    .files = {knxAccessDeclaration},
    .pages = {{.table = 0}},
    .buttons = consecutiveButtons(kButtonCaptions, kButtonHints),
    .deleteQuestion = catalogueText(kDeleteRowQuestion),
};

} // namespace corvane
