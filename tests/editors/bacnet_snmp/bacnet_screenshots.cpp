// Saves pictures of the BACnet access window (both pages, some rows filled) and of the EDE import dialog
// listing a device's objects, into the folder given as argument: bacnet_read.png, bacnet_write.png,
// bacnet_import_ede.png.
#include "app/app_state.h"
#include "editors/bacnet_snmp/bacnet_access_window.h"
#include "editors/bacnet_snmp/import_ede_window.h"
#include "tests/editors/bacnet_snmp/bacnet_rows.h"
#include "tests/support/fake_platform.h"
#include "tests/support/picture_folder.h"
#include "tests/support/temp_dir.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>

int main(int argc, char* argv[]) {
    using namespace corvane;
    using testing::validReadRow;
    using testing::validWriteRow;
    using testing::with;
    QApplication application(argc, argv);
    // Without a usable folder argument the program ends with 2, apart from the 1 that marks a
    // failed picture or a recorded prompt.
    const auto output = testing::PictureFolder::fromArguments(argc, argv);
    if (!output) return 2;

    testing::TempDir dir;
    testing::FakePrompts prompts;
    Platform platform;
    // The fake collects prompts in its shown list, and the exit code below requires that list to
    // stay empty, so any prompt raised while building or showing the windows fails the run.
    platform.prompts = &prompts;
    AppState state;
    state.Texts.FillDefaultTexts();
    state.SoftwareCode = kSoftwareCode;
    state.ProjectName = "Plant";
    state.ProjectDir = dir.path();
    // Called only after the project name and folder are set.
    state.Set_Files();
    // Both files are written into the temporary project folder before the window is constructed
    // below.
    dir.write("ParGen.xml", "<Par_Gen><BACnet_Type>0</BACnet_Type></Par_Gen>");
    // Three read rows (a valid one, a Binary Input without a destination, and a disabled
    // Multi-State Value with a destination) and two write rows, so the table shows several kinds
    // of row.
    dir.write("BACnet_Master_Access.xml",
              testing::bacnetFile({validReadRow(),
                                   with(validReadRow(), {{"Object_Type", "Binary Input"},
                                                         {"Instance", "4"},
                                                         {"NumByte", "1"},
                                                         {"Enable_Destination", "N"},
                                                         {"Destination_Network", ""},
                                                         {"Destination_Length", ""},
                                                         {"Destination_Address", ""},
                                                         {"Position", "Group 2"},
                                                         {"Mnemonic", "Window contact"}}),
                                   with(validReadRow(), {{"Enable", "N"},
                                                         {"Object_Type", "Multi-State Value"},
                                                         {"Instance", "9"},
                                                         {"Destination_Length", "M3"},
                                                         {"Destination_Address", "10,0,1"},
                                                         {"Position", "Scene 1"},
                                                         {"Mnemonic", "Operating mode"}})},
                                  {validWriteRow(), with(validWriteRow(), {{"Object_Type", "Binary Output"},
                                                                           {"Data_Type", "Enumerated"},
                                                                           {"Instance", "3"},
                                                                           {"NumByte", "1"},
                                                                           {"OnTimer", "N"},
                                                                           {"Mnemonic", "Light relay"}})}));

    TFBACnetAccess window(kBacnetAccessEditor, state.editorEnvironment(platform));
    window.show();
    // The first picture shows the page the window opens on.
    bool saved = output->save(window, "bacnet_read");
    // The tab widget is found by its object name; switching it to the write page before the second
    // save gives a picture of the other page.
    window.findChild<QTabWidget*>("PC_BACnet")->setCurrentIndex(TFBACnetAccess::WritePage);
    // The save is written on the left of the && so that it runs even after an earlier failure;
    // with saved first, a false value would skip the remaining pictures.
    saved = output->save(window, "bacnet_write") && saved;
    // Hidden so the import dialog is shown alone.
    window.hide();

    TFImportEDEFile* dialog = window.importDialog();
    // Loads the device's objects from the test data's EDE file so the dialog lists them.
    dialog->prepare(CORVANE_BACNET_TEST_DATA "/plant.csv", 0);
    dialog->show();
    // The address field is filled before saving, so the picture shows the dialog as a user would
    // submit it.
    dialog->findChild<QLineEdit*>("E_ID_IP")->setText("192.168.0.30");
    saved = output->save(*dialog, "bacnet_import_ede") && saved;
    // Parsed as (saved && shown.empty()) ? 0 : 1, so the result is 0 only when all three pictures
    // saved and no prompt was recorded.
    return saved && prompts.shown.empty() ? 0 : 1;
}
