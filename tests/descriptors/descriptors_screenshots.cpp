// Saves a picture of the PROFINET file-name window, with a user part typed, into the folder given as
// argument: descriptors_profinet_file_name.png.
#include "app/app_state.h"
#include "descriptors/profinet_file_name_window.h"
#include "tests/support/fake_platform.h"
#include "tests/support/picture_folder.h"

#include <QApplication>
#include <QLineEdit>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const auto output = corvane::testing::PictureFolder::fromArguments(argc, argv);
    if (!output) return 2;

    corvane::AppState state;
    state.Texts.FillDefaultTexts();
    state.SoftwareCode = corvane::kSoftwareCode;
    corvane::testing::FakePrompts prompts;
    corvane::Platform platform;
    platform.prompts = &prompts;

    corvane::TFProfinetFileName window(state.dialogEnvironment(platform));
    window.show();
    window.findChild<QLineEdit*>("E_XML_User")->setText("Plant_Hall_B");
    return output->save(window, "descriptors_profinet_file_name") ? 0 : 1;
}
