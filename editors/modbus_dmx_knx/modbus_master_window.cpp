/*
 * Declares the serial Modbus master editor: one window over the master access file, with a read
 * page for table 0 and a write page for table 1. The pages are captioned as the tables are, and
 * firstPage 0 opens the read page.
 */
#include "editors/modbus_dmx_knx/modbus_master_window.h"

#include "editors/modbus_dmx_knx/modbus_master_file.h"

namespace corvane {

// Texts 1700 to 1709 give caption, description, buttons and page captions. The delete question
// 1755 follows the write table's last message, 1754.
const EditorDeclaration kModbusMasterEditor{
    .objectName = "TFSetAccess",
    .caption = catalogueText(1700),
    .description = catalogueText(1701),
    .clientWidth = 956,
    .clientHeight = 337,
    .resizable = true,
    .files = {modbusMasterAccessDeclaration},
    .pages = {{"TS_Modbus_Read", catalogueText(1708), ModbusReadTable},
              {"TS_Modbus_Write", catalogueText(1709), ModbusWriteTable}},
    .firstPage = 0,
    .buttons = consecutiveButtons(1702),
    .deleteQuestion = catalogueText(1755),
};

} // namespace corvane
