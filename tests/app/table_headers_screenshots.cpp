// Saves, into the folder given as argument, the column headers of every table of every window as they open,
// one strip per table under the window's and the table's names, in English and in Italian
// (table_headers_<language>.png).
#include "app/startup.h"
#include "app/window_set.h"
#include "common/corvane_dialog.h"
#include "common/table/table_view.h"
#include "tests/support/fake_platform.h"
#include "tests/support/picture_folder.h"
#include "tests/support/temp_dir.h"

#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>

#include <filesystem>

namespace {

constexpr int kMargin = 8;

// The whole header of `view`, every column at the width it opens with.
QPixmap wholeHeader(corvane::TableView& view) {
    QHeaderView* header = view.horizontalHeader();
    const QSize shown = view.size();
    view.resize(header->length() + 2 * view.frameWidth(), shown.height());
    QPixmap picture = header->grab(QRect(0, 0, header->length(), header->height()));
    view.resize(shown);
    return picture;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const auto output = corvane::testing::PictureFolder::fromArguments(argc, argv);
    if (!output) return 2;

    corvane::testing::TempDir appDir;
    std::filesystem::copy(CORVANE_LANGUAGE_DIR, appDir / "LANGUAGE");
    appDir.write("Corvane.xml", "<Conf_Settings><lastproj><projectname>Plant</projectname></lastproj>"
                                "</Conf_Settings>");
    std::filesystem::create_directories(appDir / "PROJECTS" / "Plant");
    corvane::testing::FakePrompts prompts;
    corvane::Platform platform;
    platform.prompts = &prompts;
    corvane::AppState state;
    corvane::startUp(state, appDir.path());
    corvane::WindowSet windows(state, platform);

    bool saved = true;
    for (std::string language : {"English", "Italiano"}) {
        state.LanguageName = language;
        state.Texts.InitLanguage(state.LanguageDir, state.LanguageName);
        windows.main().Change_Language();
        QWidget sheet;
        corvane::applyProgramLook(&sheet);
        auto* strips = new QVBoxLayout(&sheet);
        strips->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
        for (QWidget* window : windows.creationOrder()) {
            if (window == &windows.main()) continue;
            window->show(); // makes its tables; a window that refuses to load stays hidden
            for (corvane::TableView* view : window->findChildren<corvane::TableView*>()) {
                auto* name = new QLabel(window->objectName() + " / " + view->objectName(), &sheet);
                name->setFont(corvane::programFont(8, true));
                strips->addWidget(name);
                auto* header = new QLabel(&sheet);
                header->setPixmap(wholeHeader(*view));
                strips->addWidget(header);
            }
            window->hide();
        }
        sheet.adjustSize();
        saved = output->save(sheet, QString::fromStdString("table_headers_" + language)) && saved;
    }
    return saved ? 0 : 1;
}
