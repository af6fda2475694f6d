// Saves pictures of the Modbus TCP master, Modbus master, DMX and KNX windows, with some rows filled, into
// the folder given as argument: modbus_tcp_master_read.png, modbus_tcp_master_write.png,
// modbus_master_read.png, modbus_master_write.png, dmx_default_values.png, knx_access.png.
#include "app/app_state.h"
#include "common/table/table_editor_window.h"
#include "editors/modbus_dmx_knx/dmx_default_values_window.h"
#include "editors/modbus_dmx_knx/knx_access_window.h"
#include "editors/modbus_dmx_knx/modbus_master_window.h"
#include "editors/modbus_dmx_knx/modbus_tcp_master_window.h"
#include "tests/support/fake_platform.h"
#include "tests/support/picture_folder.h"
#include "tests/support/temp_dir.h"

#include <QApplication>
#include <QTabWidget>

#include <fstream>

namespace {

using namespace corvane;

// Three read rows, one of them disabled, and one write row, so both pages of the TCP master window
// show filled rows in the pictures.
const char* kModbusTcpMaster =
    "<PROFINET_Master_to_Modbus_TCP_Master><Modbus_Read>"
    "<row Enable=\"Y\" IP_Address=\"192.168.1.20\" Port=\"502\" Slave_ID=\"1\" Type=\"Holding Register\" "
    "Address=\"100\" NPoint=\"10\" PollTime=\"1000\" MaxError=\"3\" Position=\"0\" Bit=\"\" Swap=\"N\" "
    "Mnemonic=\"Energy meter\"/>"
    "<row Enable=\"Y\" IP_Address=\"192.168.1.21\" Port=\"502\" Slave_ID=\"2\" Type=\"Coil Status\" "
    "Address=\"0\" "
    "NPoint=\"16\" PollTime=\"500\" MaxError=\"3\" Position=\"20\" Bit=\"0\" Swap=\"N\" Mnemonic=\"Alarms\"/>"
    "<row Enable=\"N\" IP_Address=\"192.168.1.22\" Port=\"1502\" Slave_ID=\"5\" Type=\"Input Register\" "
    "Address=\"30\" NPoint=\"2\" PollTime=\"2000\" MaxError=\"5\" Position=\"24\" Bit=\"\" Swap=\"Y\" "
    "Mnemonic=\"Flow\"/>"
    "</Modbus_Read><Modbus_Write>"
    "<row Enable=\"Y\" IP_Address=\"192.168.1.20\" Port=\"502\" Slave_ID=\"1\" Type=\"Holding Register\" "
    "Address=\"200\" NPoint=\"2\" PollTime=\"0\" OnChange=\"N\" OnCMD=\"N\" MaxError=\"3\" Position=\"0\" "
    "Bit=\"\" "
    "Swap=\"N\" Mnemonic=\"Set point\"/>"
    "</Modbus_Write></PROFINET_Master_to_Modbus_TCP_Master>";

// Two read rows and one write row, so both pages of the Modbus master window show filled rows.
const char* kModbusMaster =
    "<EtherNetIP_to_Modbus><Modbus_Read>"
    "<row Enable=\"Y\" Slave_ID=\"1\" Type=\"Input Register\" Address=\"0\" NPoint=\"4\" PollTime=\"1000\" "
    "MaxError=\"3\" Position=\"0\" Bit=\"\" Swap=\"N\" Mnemonic=\"Temperatures\"/>"
    "<row Enable=\"Y\" Slave_ID=\"3\" Type=\"Input Status\" Address=\"8\" NPoint=\"12\" PollTime=\"250\" "
    "MaxError=\"3\" Position=\"8\" Bit=\"4\" Swap=\"N\" Mnemonic=\"Contacts\"/>"
    "</Modbus_Read><Modbus_Write>"
    "<row Enable=\"Y\" Slave_ID=\"3\" Type=\"Coil Status\" Address=\"0\" NPoint=\"8\" PollTime=\"0\" "
    "OnChange=\"\" "
    "OnCMD=\"\" MaxError=\"3\" Position=\"0\" Bit=\"0\" Swap=\"N\" Mnemonic=\"Relays\"/>"
    "</Modbus_Write></EtherNetIP_to_Modbus>";

// Three default values, one per row.
const char* kDmx =
    "<DMX_Default_Values><Row Default_Value=\"255\" Mnemonic=\"Stage left\"/>"
    "<Row Default_Value=\"128\" Mnemonic=\"Stage right\"/><Row Default_Value=\"0\" Mnemonic=\"Spot\"/>"
    "</DMX_Default_Values>";

// Three rows that differ in priority, format, bit mode and enabling, so the picture shows a varied
// table.
const char* kKnx =
    "<BACnet_to_KNX><KNX_in_Write>"
    "<row Enable=\"Y\" Source_Address=\"1.1.20\" Destination_Address=\"1/2/3\" APCI=\"Write\" "
    "Priority=\"Normal\" "
    "Format=\"None\" Extended=\"N\" ReTest=\"N\" On_Command=\"N\" On_Change=\"Y\" On_Timer=\"N\" "
    "Poll_Time=\"\" "
    "Position=\"0\" Bit_Mode=\"No\" Length=\"2\" Mnemonic=\"Hall lights\"/>"
    "<row Enable=\"Y\" Source_Address=\"1.1.20\" Destination_Address=\"1/2/4\" APCI=\"Write\" "
    "Priority=\"Low\" "
    "Format=\"Float16 to Int * 10\" Extended=\"N\" ReTest=\"Y\" On_Command=\"N\" On_Change=\"N\" "
    "On_Timer=\"Y\" "
    "Poll_Time=\"60000\" Position=\"2\" Bit_Mode=\"3\" Length=\"12\" Mnemonic=\"Temperature\"/>"
    "<row Enable=\"N\" Source_Address=\"1.1.21\" Destination_Address=\"1.1.30\" APCI=\"Read\" "
    "Priority=\"Urgent\" "
    "Format=\"Swap16\" Extended=\"Y\" ReTest=\"N\" On_Command=\"Y\" On_Change=\"N\" On_Timer=\"N\" "
    "Poll_Time=\"\" "
    "Position=\"10\" Bit_Mode=\"No\" Length=\"20\" Mnemonic=\"Status\"/>"
    "</KNX_in_Write></BACnet_to_KNX>";

} // namespace

// Exits with 2 when no picture folder can be taken from the arguments, 1 when any picture fails to
// save, and 0 when all six are saved.
int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const auto output = testing::PictureFolder::fromArguments(argc, argv);
    if (!output) return 2;

    testing::TempDir dir;
    // Message boxes the windows raise go to FakePrompts instead of the platform's own prompts.
    testing::FakePrompts prompts;
    Platform platform;
    platform.prompts = &prompts;
    AppState state;
    // Default texts supply the windows' captions and hints.
    state.Texts.FillDefaultTexts();
    state.SoftwareCode = kSoftwareCode;
    state.ProjectName = "Plant";
    state.ProjectDir = dir.path();
    // This is called after the project name and folder are set, and before write below, which
    // takes its file paths from state.Files.
    state.Set_Files();
    auto write = [&](ProjectFile file, const char* content) {
        // The temporary stream is destroyed at the end of the statement, so each file is closed
        // before any window is built. Binary mode writes the content unchanged.
        std::ofstream(state.Files.path(file), std::ios::binary) << content;
    };
    // All four files are in place before any window is constructed.
    write(ProjectFile::ModbusTcpMasterAccess, kModbusTcpMaster);
    write(ProjectFile::ModbusMasterAccess, kModbusMaster);
    write(ProjectFile::DmxDefaultValues, kDmx);
    write(ProjectFile::KnxAccess, kKnx);

    // Starts true. Each save is called before the && test, so a failed picture makes the result
    // false without skipping the pictures after it.
    bool saved = true;
    // A window of two pages: one picture per page.
    auto savePages = [&](QDialog& window, const QString& name) {
        // The window is shown so that it is laid out before its first picture.
        window.show();
        auto* pages = window.findChild<QTabWidget*>("PageControl1");
        saved = output->save(window, name + "_read") && saved;
        // Page 1 is the write page; page 0 was captured just before.
        pages->setCurrentIndex(1);
        saved = output->save(window, name + "_write") && saved;
        // Each two-page window is closed before the next is opened.
        window.reject();
    };
    // One environment, built from the filled state and the fake platform, is shared by all four
    // windows.
    const EditorEnvironment environment = state.editorEnvironment(platform);
    TableEditorWindow tcpMaster(kModbusTcpMasterEditor, environment);
    savePages(tcpMaster, "modbus_tcp_master");
    TableEditorWindow master(kModbusMasterEditor, environment);
    savePages(master, "modbus_master");
    TableEditorWindow dmx(kDmxDefaultValuesEditor, environment);
    // The DMX and KNX windows have a single page each, so each gets one picture.
    dmx.show();
    saved = output->save(dmx, "dmx_default_values") && saved;
    TableEditorWindow knx(kKnxAccessEditor, environment);
    knx.show();
    saved = output->save(knx, "knx_access") && saved;
    return saved ? 0 : 1;
}
