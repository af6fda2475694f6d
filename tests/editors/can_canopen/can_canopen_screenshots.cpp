// Saves pictures of the CAN frame, PDO and SDO editors, with some rows filled, into the folder given as
// argument: can_canopen_receive_frames.png, can_canopen_transmit_frames.png, can_canopen_pdo_receive.png,
// can_canopen_pdo_transmit.png, can_canopen_sdo_client_read.png, can_canopen_sdo_client_write.png,
// can_canopen_sdo_server_read.png, can_canopen_sdo_server_write.png.
#include "app/app_state.h"
#include "common/table/table_editor_window.h"
#include "editors/can_canopen/can_frame_windows.h"
#include "editors/can_canopen/pdo_access_window.h"
#include "editors/can_canopen/sdo_access_windows.h"
#include "tests/support/fake_platform.h"
#include "tests/support/picture_folder.h"
#include "tests/support/temp_dir.h"

#include <QApplication>

namespace {

using namespace corvane;

// A configuration folder holding the five files with a few rows each.
void writeSampleFiles(testing::TempDir& dir) {
    // The second frame uses a 29-bit hex COBID, and the third is disabled, so the picture shows
    // both CAN types and an unticked row.
    dir.write(
        "CAN_Rec_Frames.xml",
        "<Receive_Frames>"
        "<row Enable=\"Y\" COBID=\"385\" CAN_Type=\"2.0A (11 bits)\" Dim=\"2\" TimeOut=\"1000\" Byte1=\"0\" "
        "Byte2=\"1\" "
        "Byte3=\"None\" Byte4=\"None\" Byte5=\"None\" Byte6=\"None\" Byte7=\"None\" Byte8=\"None\" "
        "Mnemonic=\"Engine speed\"/>"
        "<row Enable=\"Y\" COBID=\"0x18FEF100\" CAN_Type=\"2.0B (29 bits)\" Dim=\"8\" TimeOut=\"0\" "
        "Byte1=\"2\" Byte2=\"3\" "
        "Byte3=\"4\" Byte4=\"5\" Byte5=\"6\" Byte6=\"7\" Byte7=\"8\" Byte8=\"9\" Mnemonic=\"Wheel speed\"/>"
        "<row Enable=\"N\" COBID=\"386\" CAN_Type=\"2.0A (11 bits)\" Dim=\"1\" TimeOut=\"500\" Byte1=\"10\" "
        "Byte2=\"None\" Byte3=\"None\" Byte4=\"None\" Byte5=\"None\" Byte6=\"None\" Byte7=\"None\" "
        "Byte8=\"None\" "
        "Mnemonic=\"Spare\"/></Receive_Frames>");
    // The second transmit row has no Time attribute and is sent on command only, unlike the timed
    // first row.
    dir.write("CAN_Send_Frames.xml", "<Transmit_Frames>"
                                     "<row Enable=\"Y\" COBID=\"513\" CAN_Type=\"2.0A (11 bits)\" Dim=\"2\" "
                                     "OnChange=\"Y\" OnCMD=\"N\" OnTimer=\"Y\" "
                                     "Time=\"250\" Byte1=\"0\" Byte2=\"1\" Mnemonic=\"Lamp states\"/>"
                                     "<row Enable=\"Y\" COBID=\"514\" CAN_Type=\"2.0A (11 bits)\" Dim=\"1\" "
                                     "OnChange=\"N\" OnCMD=\"Y\" OnTimer=\"N\" "
                                     "Byte1=\"511\" Mnemonic=\"Scene\"/></Transmit_Frames>");
    // Every PDO row shares these addresses: bytes 1 and 2 at 0 and 1, and bytes 3 to 8 empty.
    const std::string addresses =
        " Address_B1=\"0\" Address_B2=\"1\" Address_B3=\"\" Address_B4=\"\" Address_B5=\"\" "
        "Address_B6=\"\" Address_B7=\"\" Address_B8=\"\"";
    dir.write("PDO_CANopen.xml",
              "<PDO_CANopen><Receive_PDO><row COB-ID=\"0x201\" Dimension=\"2\"" + addresses +
                  " TimeOut=\"1000\" Mnemonic=\"Set points\"/><row COB-ID=\"0x202\" Dimension=\"2\"" +
                  addresses +
                  " TimeOut=\"0\" Mnemonic=\"Scenes\"/></Receive_PDO><Transmit_PDO><row COB-ID=\"0x181\" "
                  "Dimension=\"2\"" +
                  addresses +
                  " Send_Time=\"500\" On_Change=\"Y\" Mnemonic=\"Levels\"/></Transmit_PDO></PDO_CANopen>");
    // Four byte addresses, matching the NByte="4" of each SDO row below.
    const std::string four = " Address_B1=\"10\" Address_B2=\"11\" Address_B3=\"12\" Address_B4=\"13\"";
    dir.write(
        "SDO_Client_CANopen.xml",
        "<SDO_Client_CANopen><SDO_Read><row Device_ID=\"5\" Index=\"0x6000\" SubIndex=\"1\" NByte=\"4\" "
        "Poll_Time=\"100\"" +
            four +
            " Mnemonic=\"Counter\"/></SDO_Read><SDO_Write><row Device_ID=\"5\" "
            "Index=\"0x6200\" SubIndex=\"1\" NByte=\"4\" Poll_Time=\"0\" On_Change=\"Y\"" +
            four + " Mnemonic=\"Outputs\"/></SDO_Write></SDO_Client_CANopen>");
    dir.write(
        "SDO_Server_CANopen.xml",
        "<SDO_Server_CANopen><SDO_Read><row Index=\"0x2000\" SubIndex=\"1\" NByte=\"4\"" + four +
            " Mnemonic=\"Energy\"/></SDO_Read><SDO_Write><row Index=\"0x2100\" SubIndex=\"1\" NByte=\"4\"" +
            four + " Mnemonic=\"Scene\"/></SDO_Write></SDO_Server_CANopen>");
}

// Shows the window and saves a picture of each of its pages.
bool savePages(const EditorDeclaration& editor, const EditorEnvironment& environment,
               const testing::PictureFolder& output, std::vector<QString> names) {
    // The window is built from the editor's declaration and reads the sample files through the
    // environment's project paths.
    TableEditorWindow window(editor, environment);
    window.show();
    bool saved = true;
    // Each entry of `names` is one page, in order: for the PDO editor, index 0 is the receive page
    // and index 1 the transmit page.
    for (std::size_t page = 0; page < names.size(); ++page) {
        window.setCurrentPage(static_cast<int>(page));
        // save is called before the && so that every page is saved even after an earlier one
        // failed.
        saved = output.save(window, names[page]) && saved;
    }
    // The window is closed by cancelling, not by OK.
    window.reject();
    return saved;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // No folder in the arguments gives an empty result, and exit code 2 keeps this usage error
    // apart from a failed save, which gives 1.
    const auto output = testing::PictureFolder::fromArguments(argc, argv);
    if (!output) return 2;

    // The folder lives until main returns, so the sample files stay on disk while each window
    // loads them.
    testing::TempDir dir;
    writeSampleFiles(dir);
    AppState state;
    // The project name and folder are filled in before Set_Files, pointing the project at the
    // temporary folder that holds the sample files.
    state.Texts.FillDefaultTexts();
    state.SoftwareCode = kSoftwareCode;
    state.ProjectName = "Plant";
    state.ProjectDir = dir.path();
    state.Set_Files();
    // Prompts are recorded here instead of shown; any prompt at all makes the run fail at the end.
    testing::FakePrompts prompts;
    Platform platform;
    platform.prompts = &prompts;

    // One environment serves all five editors, and every one of them reads from the same folder.
    const EditorEnvironment environment = state.editorEnvironment(platform);
    // Each new result is put on the left of the &&, so every editor is pictured even after one
    // fails.
    bool saved = savePages(kReceiveCanEditor, environment, *output, {"can_canopen_receive_frames"});
    saved = savePages(kTransmitCanEditor, environment, *output, {"can_canopen_transmit_frames"}) && saved;
    saved = savePages(kPdoAccessEditor, environment, *output,
                      {"can_canopen_pdo_receive", "can_canopen_pdo_transmit"}) &&
            saved;
    saved = savePages(kSdoClientEditor, environment, *output,
                      {"can_canopen_sdo_client_read", "can_canopen_sdo_client_write"}) &&
            saved;
    saved = savePages(kSdoServerEditor, environment, *output,
                      {"can_canopen_sdo_server_read", "can_canopen_sdo_server_write"}) &&
            saved;
    // The exit code is 0 only when every page was saved and no editor raised a prompt about the
    // sample files.
    return saved && prompts.shown.empty() ? 0 : 1;
}
