#include "editors/can_canopen/pdo_access_window.h"

#include "editors/can_canopen/pdo_file.h"

namespace corvane {

// A copy in one table forgets a copy in the other (the framework's default).
const EditorDeclaration kPdoAccessEditor{
    .objectName = "TFSet_PDO_Access",
    .mainButton = hiddenMainButton("Btn_PDO_CANopen"),
    .caption = catalogueText(2200),
    .description = catalogueText(2201),
    .clientWidth = 798,
    .clientHeight = 337,
    .files = {pdoDeclaration},
    .pages = {{"TS_Receive_PDO", catalogueText(2214), ReceivePdoTable},
              {"TS_Transmit_PDO", catalogueText(2215), TransmitPdoTable}},
    .firstPage = 0,
    .buttons = consecutiveButtons(2202, 2208),
    .deleteQuestion = catalogueText(2291),
};

} // namespace corvane
