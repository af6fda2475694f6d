#include "app/window_registry.h"

#include "app/about_window.h"
#include "app/main_window.h"
#include "app/new_project_window.h"
#include "app/open_conf_window.h"
#include "app/soft_options_window.h"
#include "dali/dali_access_window.h"
#include "descriptors/profinet_file_name_window.h"
#include "editors/bacnet_snmp/bacnet_access_window.h"
#include "editors/bacnet_snmp/import_ede_window.h"
#include "editors/bacnet_snmp/snmp_manager_window.h"
#include "editors/bacnet_snmp/snmp_trap_window.h"
#include "editors/can_canopen/can_frame_windows.h"
#include "editors/can_canopen/pdo_access_window.h"
#include "editors/can_canopen/sdo_access_windows.h"
#include "editors/modbus_dmx_knx/dmx_default_values_window.h"
#include "editors/modbus_dmx_knx/knx_access_window.h"
#include "editors/modbus_dmx_knx/modbus_master_window.h"
#include "editors/modbus_dmx_knx/modbus_tcp_master_window.h"
#include "settings/par_gen_window.h"
#include "update/boot_window.h"

#include <type_traits>

namespace corvane {

namespace {

// Makes a window with the part of the program's state it sees.
template <class Window> CorvaneDialog* make(AppState& state, Platform& platform, QWidget* parent) {
    if constexpr (std::is_constructible_v<Window, const EditorEnvironment&, QWidget*>)
        return new Window(state.editorEnvironment(platform), parent);
    else if constexpr (std::is_constructible_v<Window, const UpdateEnvironment&, QWidget*>)
        return new Window(state.updateEnvironment(platform), parent);
    else if constexpr (std::is_constructible_v<Window, const DialogEnvironment&, QWidget*>)
        return new Window(state.dialogEnvironment(platform), parent);
    else
        return new Window(state, platform, parent); // a window of the application shell
}

using Main = TFCorvanoFirmWare;

const WindowRow kWindows[] = {
    {"TFNew_Project", make<TFNew_Project>, "Btn_New", &Main::Create_New_Project, true, 1},
    {"TFOpenConf", make<TFOpenConf>, "Btn_Open", &Main::Open_Project, true, 2},
    {"TFAbout", make<TFAbout>, "Btn_Info", nullptr, true},
    {"TFSoftOptions", make<TFSoftOptions>, "Btn_Opz", &Main::Show_Options, true, 3},
    {"TFParGen", make<TFParGen>, "Btn_Prm_Gen", nullptr, false, 5},
    {"TFDALI_Access", make<TFDALI_Access>, "Btn_DALI_Access", nullptr, false, 6},
    {"TFBoot", make<TFBoot>, "Btn_CreateBin", &Main::Update_Device, false, 4},
    {"TFProfinetFileName", make<TFProfinetFileName>, "Btn_PROFINET_XML", &Main::PROFINET_XML, false, 7},
    {"TFModbus_TCP_Master_Set_Access", make<TFModbus_TCP_Master_Set_Access>, "Btn_ModM_SetAccess", nullptr,
     false, 8},
    {"TFDMXDefVal", make<TFDMXDefVal>, "Btn_DMX_Default", nullptr, false, 9},
    {"TFBACnetAccess", make<TFBACnetAccess>, "Btn_Set_BACnet_Access", nullptr, false, 19},
    {"TFImportEDEFile", make<TFImportEDEFile>, nullptr, nullptr, false, 20},
    {"TFSetAccess", make<TFSetAccess>, nullptr, nullptr, false, 11},
    {"TFSNMP_Trap_Access", make<TFSNMP_Trap_Access>, "Btn_SNMP_Trap", nullptr, false, 10},
    {"TFReceiveCAN", make<TFReceiveCAN>, "Btn_J1939_Rec_Frame", nullptr, false, 12},
    {"TFTransmitCAN", make<TFTransmitCAN>, "Btn_J1939_Send_Frame", nullptr, false, 13},
    {"TFSet_PDO_Access", make<TFSet_PDO_Access>, "Btn_PDO_CANopen", nullptr, false, 14},
    {"TFSet_SDO_Client_Access", make<TFSet_SDO_Client_Access>, "Btn_SDO_Client_CANopen", nullptr, false, 15},
    {"TFSet_SDO_Server_Access", make<TFSet_SDO_Server_Access>, "Btn_SDO_Server_CANopen", nullptr, false, 16},
    {"TFKNXAccess", make<TFKNXAccess>, "Btn_KNX_Access", nullptr, false, 17},
    {"TFSNMPManagerAccess", make<TFSNMPManagerAccess>, "Btn_SNMP_Manager_Access", nullptr, false, 18},
};

const ButtonAction kWindowlessButtons[] = {
    {"Btn_Close", &Main::closeConfigurator, true},
    {"Btn_CANopen_EDS", &Main::Build_EDS_File},
    {"Btn_SNMP_MIB", &Main::Build_MIB_File},
};

} // namespace

std::span<const WindowRow> windowRegistry() {
    return kWindows;
}

std::span<const ButtonAction> windowlessButtons() {
    return kWindowlessButtons;
}

} // namespace corvane
