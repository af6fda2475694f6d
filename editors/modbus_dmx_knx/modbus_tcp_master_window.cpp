#include "editors/modbus_dmx_knx/modbus_tcp_master_window.h"

#include "editors/modbus_dmx_knx/modbus_tcp_master_file.h"

namespace corvane {

namespace {

// The copy and paste buttons are not translated.
const EditorDeclaration kDeclaration{
    .objectName = "TFModbus_TCP_Master_Set_Access",
    .caption = catalogueText(1100),
    .description = catalogueText(1101),
    .clientWidth = 1007,
    .clientHeight = 337,
    .resizable = true,
    .files = {modbusTcpMasterAccessDeclaration},
    .pages = {{"TS_Modbus_Read", catalogueText(1106), ModbusTcpReadTable},
              {"TS_Modbus_Write", catalogueText(1107), ModbusTcpWriteTable}},
    .buttons = standardButtons(catalogueText(1102), catalogueText(1103), catalogueText(1104),
                               catalogueText(1105), fixedText("Copy Row"), fixedText("Paste Row")),
    .deleteQuestion = catalogueText(1161),
};

} // namespace

TFModbus_TCP_Master_Set_Access::TFModbus_TCP_Master_Set_Access(AppState& state, Platform& platform,
                                                               QWidget* parent)
    : TableEditorWindow(kDeclaration, state.editorEnvironment(platform), parent) {}

void TFModbus_TCP_Master_Set_Access::tablesLoaded() {
    setCurrentPage(ReadPage);
}

} // namespace corvane
