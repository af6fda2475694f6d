// Saves pictures of the SNMP windows into the folder given as argument: snmp_trap_read.png and
// snmp_trap_write.png with the default rows of a configuration without SNMP_Trap.xml (one row unticked),
// snmp_manager.png with a few requests and snmp_manager_snmpv3.png with their SNMPv3 columns, the passwords
// as bullets.
#include "app/app_state.h"
#include "common/table/table_model.h"
#include "common/table/table_view.h"
#include "editors/bacnet_snmp/snmp_manager_file.h"
#include "editors/bacnet_snmp/snmp_manager_window.h"
#include "editors/bacnet_snmp/snmp_trap_file.h"
#include "editors/bacnet_snmp/snmp_trap_window.h"
#include "tests/support/fake_platform.h"
#include "tests/support/picture_folder.h"
#include "tests/support/temp_dir.h"

#include <QApplication>
#include <QTabWidget>

namespace {

// Four requests: two version 2 Gets on one IP address, a version 3 Set with every SNMPv3 column
// filled, and a disabled version 1 row.
constexpr const char* kRequests =
    "<SNMP_Agent_Access>"
    "<row Enable=\"Y\" IP_Address=\"192.168.1.10\" Version=\"2\" Community_String=\"public\" "
    "OID=\"1.3.6.1.2.1.1.5.0\" Type=\"String\" Mode=\"Get\" On_Timer=\"Y\" Time=\"1000\" Position=\"0\" "
    "Number_Bytes=\"16\" Mnemonic=\"sysName\"/>"
    "<row Enable=\"Y\" IP_Address=\"192.168.1.10\" Version=\"2\" Community_String=\"public\" "
    "OID=\"1.3.6.1.2.1.1.3.0\" Type=\"Int\" Mode=\"Get\" On_Timer=\"Y\" Time=\"5000\" Position=\"16\" "
    "Number_Bytes=\"4\" Mnemonic=\"sysUpTime\"/>"
    "<row Enable=\"Y\" IP_Address=\"192.168.1.11\" Version=\"3\" OID=\"1.3.6.1.4.1.58451.1.1.1.5.9.1\" "
    "Type=\"Int\" Mode=\"Set\" On_Change=\"Y\" Position=\"20\" Number_Bytes=\"2\" ConvertFrom=\"Float * 10\" "
    "User=\"admin\" Auth_Pass=\"authsecret\" Priv_Pass=\"privsecret\" Security_Level=\"Auth Priv\" "
    "Auth_Mode=\"SHA\" Priv_Mode=\"AES\" Mnemonic=\"set point\"/>"
    "<row Enable=\"N\" IP_Address=\"10.0.0.1\" Version=\"1\" Community_String=\"Tarvek\" "
    "OID=\"1.3.6.1.4.1.58451.1.2.1.1\" Type=\"Int\" Mode=\"Trap\" Position=\"22\" Number_Bytes=\"1\" "
    "ConvertFrom=\"Float\" Cancel=\"Y\"/>"
    "</SNMP_Agent_Access>";

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const auto output = corvane::testing::PictureFolder::fromArguments(argc, argv);
    // Exit code 2 when no picture folder can be taken from the arguments.
    if (!output) return 2;

    corvane::testing::TempDir dir;
    corvane::testing::FakePrompts prompts;
    corvane::Platform platform;
    platform.prompts = &prompts;
    corvane::AppState state;
    state.Texts.FillDefaultTexts();
    state.SoftwareCode = corvane::kSoftwareCode;
    state.ProjectName = "Plant";
    state.ProjectDir = dir.path();
    state.Set_Files();
    // Only SNMP_Manager.xml is written, so the trap window opens on the rows of a configuration
    // without SNMP_Trap.xml.
    dir.write("SNMP_Manager.xml", kRequests);

    const corvane::EditorEnvironment environment = state.editorEnvironment(platform);
    corvane::TFSNMP_Trap_Access trap(corvane::kSnmpTrapEditor, environment);
    trap.show();
    auto* read = trap.findChild<corvane::TableView*>("ACG_SNMP_Read")->tableModel();
    // Row 3's Enable is unticked through the model, as a click would be, so the read picture shows
    // one unticked row.
    read->setData(read->cellIndex(3, corvane::column(corvane::SnmpReadColumn::Enable)), Qt::Unchecked,
                  Qt::CheckStateRole);
    // Each later save is called before "&& saved" is tested, so a failed picture does not stop the
    // rest from being saved.
    bool saved = output->save(trap, "snmp_trap_read");
    // Switches to the write page so the second picture shows the write table.
    trap.findChild<QTabWidget*>("PC_SNMP")->setCurrentIndex(corvane::TFSNMP_Trap_Access::WritePage);
    saved = output->save(trap, "snmp_trap_write") && saved;

    corvane::TableEditorWindow manager(corvane::kSnmpManagerEditor, environment);
    manager.show();
    saved = output->save(manager, "snmp_manager") && saved;
    auto* requests = manager.findChild<corvane::TableView*>("ACG_SNMP");
    // Scrolling to row 1's Mnemonic, the last column, brings the SNMPv3 columns beside it into
    // view for the second manager picture.
    requests->scrollTo(
        requests->tableModel()->cellIndex(1, corvane::column(corvane::SnmpManagerColumn::Mnemonic)));
    saved = output->save(manager, "snmp_manager_snmpv3") && saved;
    // Returns 0 only when every picture was saved, and 1 otherwise.
    return saved ? 0 : 1;
}
