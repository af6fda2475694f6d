#include "editors/modbus_dmx_knx/modbus_tcp_master_window.h"

#include "editors/modbus_dmx_knx/modbus_tcp_master_file.h"

namespace corvane {

// The copy and paste buttons are not translated.
const EditorDeclaration kModbusTcpMasterEditor{
    .objectName = "TFModbus_TCP_Master_Set_Access",
    .mainButton = hiddenMainButton("Btn_ModM_SetAccess", 29, 30),
    .caption = catalogueText(1100),
    .description = catalogueText(1101),
    .clientWidth = 1007,
    .clientHeight = 337,
    .resizable = true,
    .files = {modbusTcpMasterAccessDeclaration},
    .pages = {{"TS_Modbus_Read", catalogueText(1106), ModbusTcpReadTable},
              {"TS_Modbus_Write", catalogueText(1107), ModbusTcpWriteTable}},
    .firstPage = 0,
    .buttons = standardButtons(catalogueText(1102), catalogueText(1103), catalogueText(1104),
                               catalogueText(1105), fixedText("Copy Row"), fixedText("Paste Row")),
    .deleteQuestion = catalogueText(1161),
};

} // namespace corvane
