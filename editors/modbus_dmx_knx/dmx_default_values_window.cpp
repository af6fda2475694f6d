#include "editors/modbus_dmx_knx/dmx_default_values_window.h"

#include "editors/modbus_dmx_knx/dmx_default_values_file.h"

namespace corvane {

// Only OK and Cancel: the row buttons have no name, so the window has none.
const EditorDeclaration kDmxDefaultValuesEditor{
    .objectName = "TFDMXDefVal",
    .mainButton = hiddenMainButton("Btn_DMX_Default", 31, 32),
    .caption = catalogueText(1300),
    .description = catalogueText(1301),
    .clientWidth = 475,
    .clientHeight = 337,
    .resizable = true,
    .files = {dmxDefaultValuesDeclaration},
    .pages = {{.table = 0, .rowCommands = false}},
    .buttons = {EditorButton{"Btn_OK", 0, catalogueText(1302)},
                EditorButton{"Btn_Cancel", 1, catalogueText(1303)}, EditorButton{}, EditorButton{},
                EditorButton{}, EditorButton{}},
};

} // namespace corvane
