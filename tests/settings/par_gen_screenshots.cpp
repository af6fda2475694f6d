// Saves pictures of the Set Communication window into the folder given as argument:
// settings_expanded.png, settings_ethernet_collapsed.png, settings_dali_collapsed.png, and
// settings_problems.png (two fields OK would refuse, marked and counted, the first one's message shown).
#include "app/app_state.h"
#include "settings/par_gen_window.h"
#include "tests/support/fake_platform.h"
#include "tests/support/temp_dir.h"

#include "tests/support/picture_folder.h"
#include <QAbstractButton>

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <cstdio>

namespace {

// Clicks the named button programmatically, so a collapse or expand takes effect before the next
// picture.
void click(QWidget& window, const char* button) {
    window.findChild<QAbstractButton*>(button)->click();
}

} // namespace

// Builds a project state on a temporary folder with fake prompts, shows the window and saves five
// pictures in turn. It exits with 2 when there is no usable output folder, 1 when any picture
// failed to save, and 0 otherwise.
int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const auto output = corvane::testing::PictureFolder::fromArguments(argc, argv);
    if (!output) return 2;

    corvane::testing::TempDir projectDir;
    corvane::testing::FakePrompts prompts;
    corvane::Platform platform;
    platform.prompts = &prompts;
    corvane::AppState state;
    state.Texts.FillDefaultTexts();
    state.SoftwareCode = corvane::kSoftwareCode;
    state.ProjectDir = projectDir.path();
    state.Set_Files();

    corvane::TFParGen window(state.editorEnvironment(platform));
    window.show();
    // Each later save runs before its && is evaluated, so every picture is attempted even after an
    // earlier failure.
    bool saved = output->save(window, "settings_expanded");
    click(window, "Btn_Modbus_TCP_Slave_Collapse");
    saved = output->save(window, "settings_ethernet_collapsed") && saved;
    // Ethernet is expanded again first, so the next picture has only DALI collapsed.
    click(window, "Btn_Modbus_TCP_Slave_Expande");
    click(window, "Btn_DALI_Collapse");
    saved = output->save(window, "settings_dali_collapsed") && saved;
    click(window, "Btn_Modbus_TCP_Slave_Collapse");
    saved = output->save(window, "settings_both_collapsed") && saved;
    // Both boxes are reopened so the problem fields can be seen.
    click(window, "Btn_Modbus_TCP_Slave_Expande");
    click(window, "Btn_DALI_Expande");
    auto* ip = window.findChild<QLineEdit*>("E_IP2");
    // 256 is out of byte range and 10000 is the refused port, giving two marked fields; the tool
    // tip is opened at the middle of the IP field.
    ip->setText("256");
    window.findChild<QLineEdit*>("E_DALI_Console_Port")->setText("10000");
    saved = output->saveWithToolTip(window, *ip, ip->rect().center(), "settings_problems") && saved;
    return saved ? 0 : 1;
}
