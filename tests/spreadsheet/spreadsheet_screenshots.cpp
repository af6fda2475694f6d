// Saves pictures of the preview of an import from a spreadsheet into the DALI rules, in English and in
// Italiano, into the folder given as argument: spreadsheet_import_preview_English.png and
// spreadsheet_import_preview_Italiano.png. The file changes two rules, adds one, holds a line with a type the
// list lacks, a description longer than its cell holds and a channel the checks refuse.
#include "dali/dali_access_window.h"
#include "spreadsheet/import_preview_dialog.h"
#include "tests/dali/dali_window_fixture.h"
#include "tests/support/picture_folder.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const auto output = corvane::testing::PictureFolder::fromArguments(argc, argv);
    if (!output) return 2;

    corvane::testing::DaliWindowFixture f;
    corvane::testing::writeFullTables(f.state, 2, 4);
    corvane::TextCatalogue english;
    english.FillDefaultTexts();
    std::string longText;
    for (int floor = 1; floor <= 30; ++floor)
        longText += ", landing " + std::to_string(floor);
    const corvane::CsvText csv = corvane::parseCsv("Enable;Dev/Sen;Type;Ch. Number;Mnemonic\r\n"
                                                   "Y;Device;Led Lamp;1;Rule 1\r\n"
                                                   "N;Sensor;Push Button;2;Corridor\r\n"
                                                   "Y;Device;Led Lamp;3;Rule 3\r\n"
                                                   "Y;Sensor;Push Button;99;Hall\r\n"
                                                   "Y;Device;Toaster;5;Kitchen\r\n"
                                                   "Y;Device;Led Lamp;6;Stairs" +
                                                   longText + "\r\n");
    bool saved = true;
    for (const char* language : {"English", "Italiano"}) {
        std::string name = language;
        f.state.Texts.InitLanguage(CORVANE_LANGUAGE_DIR, name);
        corvane::TFDALI_Access window(corvane::kDaliAccessEditor, f.state.editorEnvironment(f.platform));
        window.show();
        corvane::ImportPreviewDialog preview({window.document(), corvane::TFDALI_Access::RuleTable,
                                              f.state.Texts, english, window.fileContext().environment},
                                             csv, &window);
        preview.show();
        saved = output->save(preview, QString("spreadsheet_import_preview_%1").arg(language)) && saved;
    }
    return saved ? 0 : 1;
}
