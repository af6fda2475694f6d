// Saves pictures of the three pages of the DALI Access window, with some rows filled, into the folder
// given as argument: dali_select_device.png, dali_set_access.png, dali_functions.png; and the question
// before deleting a function that rules and other functions refer to, in English and Italiano
// (dali_delete_function_English.png, dali_delete_function_Italiano.png).
#include "dali/dali_access_file.h"
#include "dali/dali_access_window.h"
#include "tests/dali/dali_window_fixture.h"

#include "tests/support/picture_folder.h"

#include "common/table/table_view.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <cstdio>

namespace {

void writeSampleChannels(const corvane::AppState& state) {
    corvane::DaliChannelTable channels;
    for (int id : {0, 1, 2, 5, 8, 9})
        channels[static_cast<std::size_t>(id)].enabled = true;
    channels[1].minMaxValue = true;
    channels[2].recallLevel = "Recall Min-Max Level for Switch";
    channels[5].recallLevel = "Recall Old Value Level for Switch";
    corvane::writeDaliAccessFile(channels, state.Files.path(corvane::ProjectFile::DaliAccess));
}

// The question Delete Row asks on the Functions page about function 1, which every sample rule starts, as
// the program's message box shows it (No the default), in `language`.
bool saveDeleteQuestion(corvane::testing::DaliWindowFixture& f, corvane::TFDALI_Access& window,
                        const corvane::testing::PictureFolder& output, std::string language) {
    f.state.Texts.InitLanguage(CORVANE_LANGUAGE_DIR, language);
    window.Set_Lang();
    window.findChild<QTabWidget*>("PC_DALI")->setCurrentIndex(corvane::TFDALI_Access::FunctionsPage);
    window.view(corvane::TFDALI_Access::FunctionTable)->setCurrentCell(1, 1);
    f.prompts.shown.clear();
    f.prompts.answers = {false};
    window.findChild<QPushButton*>("Btn_DelRow")->click();
    QMessageBox box(QMessageBox::Question, QStringLiteral("Corvane"),
                    QString::fromStdString(f.prompts.lastText()), QMessageBox::Yes | QMessageBox::No,
                    &window);
    box.setDefaultButton(QMessageBox::No);
    box.show();
    return output.save(box, QString::fromStdString("dali_delete_function_" + language));
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const auto output = corvane::testing::PictureFolder::fromArguments(argc, argv);
    if (!output) return 2;

    corvane::testing::DaliWindowFixture f;
    writeSampleChannels(f.state);
    corvane::testing::writeFullTables(f.state, 6, 8);

    corvane::TFDALI_Access window(corvane::kDaliAccessEditor, f.state.editorEnvironment(f.platform));
    window.show();
    auto* pages = window.findChild<QTabWidget*>("PC_DALI");
    bool saved = output->save(window, "dali_select_device");
    pages->setCurrentIndex(corvane::TFDALI_Access::SetAccessPage);
    saved = output->save(window, "dali_set_access") && saved;
    pages->setCurrentIndex(corvane::TFDALI_Access::FunctionsPage);
    saved = output->save(window, "dali_functions") && saved;
    for (int row : {3, 5}) // two steps going on to function 1
        window.grid(corvane::TFDALI_Access::FunctionTable).setText(row, 1 + corvane::FnNextFunction, "1");
    for (const char* language : {"English", "Italiano"})
        saved = saveDeleteQuestion(f, window, *output, language) && saved;
    return saved ? 0 : 1;
}
