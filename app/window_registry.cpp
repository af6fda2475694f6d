/*
 * Builds the window registry as a constant list of rows, made by two helpers: window() for named
 * windows with an optional main-window button and action, and editor() for table editors, which
 * take their name and button from a declaration. The make template picks each window's constructor
 * at compile time. A second list holds the buttons that open no window. stepButtons merges the
 * layout's buttons with those the editors declare and sorts them into reading order.
 */
#include "app/window_registry.h"

#include "app/about_window.h"
#include "app/main_window.h"
#include "app/main_window_layout.h"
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
#include "spreadsheet/spreadsheet_commands.h"
#include "update/boot_window.h"

#include <algorithm>
#include <type_traits>

namespace corvane {

namespace {

using Main = TFCorvanoFirmWare;
using Maker = CorvaneDialog* (*)(const WindowRow&, AppState&, Platform&, QWidget*);

// Makes a window with the part of the program's state it sees; a table editor from its declaration, its
// tables offering the spreadsheet's export and import.
template <class Window>
CorvaneDialog* make(const WindowRow& row, AppState& state, Platform& platform, QWidget* parent) {
    // The branches are tried in order and the first that fits wins, so a table editor is always
    // built from its declaration, and a window that could take more than one environment gets the
    // earliest one listed. A type that fits no branch must take the state, the platform and a
    // parent, or the build fails.
    if constexpr (std::is_base_of_v<TableEditorWindow, Window>) {
        // This branch needs a row made by editor(), the only helper that sets the declaration
        // pointer.
        auto* made = new Window(*row.editor, state.editorEnvironment(platform), parent);
        // The spreadsheet commands are added to the finished editor, after its constructor has
        // built its tables.
        addSpreadsheetCommands(*made);
        return made;
    } else if constexpr (std::is_constructible_v<Window, const EditorEnvironment&, QWidget*>)
        return new Window(state.editorEnvironment(platform), parent);
    else if constexpr (std::is_constructible_v<Window, const UpdateEnvironment&, QWidget*>)
        return new Window(state.updateEnvironment(platform), parent);
    else if constexpr (std::is_constructible_v<Window, const DialogEnvironment&, QWidget*>)
        return new Window(state.dialogEnvironment(platform), parent);
    else
        return new Window(state, platform, parent); // a window of the application shell
}

// Leaves the declaration null, so name() and buttonName() fall back to the object name and button
// given here. A language order of -1 keeps the window out of the language-change order.
constexpr WindowRow window(const char* objectName, Maker maker, const char* button = nullptr,
                           void (Main::*action)() = nullptr, bool withoutProject = false,
                           int languageOrder = -1) {
    return {nullptr, objectName, button, maker, action, withoutProject, languageOrder};
}

// A table editor opens modally from its declared button, with an active configuration.
constexpr WindowRow editor(const EditorDeclaration& declaration, Maker maker, int languageOrder) {
    // The designated initializers leave the object name, button and action null and withoutProject
    // false, so the editor opens modally from its declaration's main button and needs an active
    // configuration.
    return {.editor = &declaration, .make = maker, .languageOrder = languageOrder};
}

// The row order is the creation order, and it is separate from the language order. For example,
// TFBoot is created after the DALI editor but has order 4 against the editor's 6, so it re-applies
// its texts first. TFAbout takes no place in the language order, and TFImportEDEFile has no button
// because another window opens it.
const WindowRow kWindows[] = {
    window("TFNew_Project", make<TFNew_Project>, "Btn_New", &Main::Create_New_Project, true, 1),
    window("TFOpenConf", make<TFOpenConf>, "Btn_Open", &Main::Open_Project, true, 2),
    window("TFAbout", make<TFAbout>, "Btn_Info", nullptr, true),
    window("TFSoftOptions", make<TFSoftOptions>, "Btn_Opz", &Main::Show_Options, true, 3),
    window("TFParGen", make<TFParGen>, "Btn_Prm_Gen", nullptr, false, 5),
    editor(kDaliAccessEditor, make<TFDALI_Access>, 6),
    window("TFBoot", make<TFBoot>, "Btn_CreateBin", &Main::Update_Device, false, 4),
    window("TFProfinetFileName", make<TFProfinetFileName>, "Btn_PROFINET_XML", &Main::PROFINET_XML, false, 7),
    editor(kModbusTcpMasterEditor, make<TableEditorWindow>, 8),
    editor(kDmxDefaultValuesEditor, make<TableEditorWindow>, 9),
    editor(kBacnetAccessEditor, make<TFBACnetAccess>, 19),
    window("TFImportEDEFile", make<TFImportEDEFile>, nullptr, nullptr, false, 20),
    editor(kModbusMasterEditor, make<TableEditorWindow>, 11),
    editor(kSnmpTrapEditor, make<TFSNMP_Trap_Access>, 10),
    editor(kReceiveCanEditor, make<TableEditorWindow>, 12),
    editor(kTransmitCanEditor, make<TableEditorWindow>, 13),
    editor(kPdoAccessEditor, make<TableEditorWindow>, 14),
    editor(kSdoClientEditor, make<TableEditorWindow>, 15),
    editor(kSdoServerEditor, make<TableEditorWindow>, 16),
    editor(kKnxAccessEditor, make<TableEditorWindow>, 17),
    editor(kSnmpManagerEditor, make<TableEditorWindow>, 18),
};

// Only Btn_Close works without an active configuration; the other two keep the default of false.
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

// The layout's buttons go in first, then the buttons of editor rows whose declaration names a main
// button.
std::vector<ButtonPlace> stepButtons() {
    std::vector<ButtonPlace> buttons(kMainButtons.begin(), kMainButtons.end());
    for (const WindowRow& row : kWindows)
        if (row.editor && row.editor->mainButton.name) buttons.push_back(row.editor->mainButton);
    // The stable sort keeps the layout's buttons ahead of an editor's at the same spot. For
    // example, buttons at (top 5, left 90), (10, 50) and (10, 20) come out as (5, 90), (10, 20),
    // (10, 50).
    std::stable_sort(buttons.begin(), buttons.end(), [](const ButtonPlace& a, const ButtonPlace& b) {
        return a.top != b.top ? a.top < b.top : a.left < b.left;
    });
    return buttons;
}

} // namespace corvane
