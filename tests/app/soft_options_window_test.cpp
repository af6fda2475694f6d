// The options dialog, offscreen: language pages, the language question and when the choice is
// stored, the check-box rules and the immediate version check.
#include "app/settings_file.h"
#include "app/soft_options_window.h"
#include "app/startup.h"
#include "app/version_checker.h"
#include "tests/support/fake_platform.h"
#include "tests/support/temp_dir.h"

#include <QApplication>
#include <QChar>
#include <QCheckBox>
#include <QColor>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QPoint>
#include <QPushButton>
#include <QRect>
#include <QSignalSpy>
#include <QSize>
#include <QTabWidget>
#include <QTest>
#include <QVariant>
#include <QWidget>

#include <filesystem>
#include <memory>

using namespace corvane;
namespace fs = std::filesystem;

namespace {

// Answers every request with a fixed text (nullopt = failure) and remembers the last request.
class FakeHttpClient : public HttpClient {
  public:
    // Left as nullopt, get reports failure, so a fixture that never sets an answer makes every
    // version request fail.
    std::optional<std::string> answer;
    std::optional<std::string> get(const Request& request) override {
        // Recording the path lets a test check the exact query that the version check builds.
        lastPath = request.path;
        return answer;
    }
    std::string lastPath;
};

// A configurator folder after start-up, with the options dialog on top.
struct Fixture {
    testing::TempDir dir;
    AppState state;
    testing::FakePrompts prompts;
    testing::FakeUrlOpener urls;
    FakeHttpClient http;
    Platform platform;
    std::unique_ptr<TFSoftOptions> window;
    int languageChanges = 0;

    explicit Fixture(const QStringList& languages = {}) {
        // startUp runs first so the folder is set up before the extra language files and the
        // dialog are added.
        startUp(state, dir.path());
        for (const QString& name : languages)
            addLanguage(name.toStdString(), "STR20 = " + name.toStdString() + " 20");
        // The fakes are wired into the platform before the dialog is built with it.
        platform.prompts = &prompts;
        platform.urls = &urls;
        platform.http = &http;
        window = std::make_unique<TFSoftOptions>(state, platform);
        // The callback counts each confirmed change and has the dialog reload its own texts
        // through Set_Lang.
        window->setChangeLanguage([this] {
            ++languageChanges;
            window->Set_Lang();
        });
    }
    void addLanguage(const std::string& name, const std::string& content) {
        dir.write("LANGUAGE/" + name + ".lng", content);
    }
    template <typename T> T* child(const char* name) const {
        // Controls are found by object name, and a name that does not exist aborts the whole run
        // through qFatal instead of leading to a null pointer.
        T* found = window->findChild<T*>(name);
        if (!found) qFatal("no control %s", name);
        return found;
    }
    QString labelText(const char* name) const { return child<QLabel>(name)->text(); }
    // isHidden reports the widget's own hidden flag, so the answer does not depend on whether the
    // dialog itself is on screen.
    bool visible(const char* name) const { return !child<QWidget>(name)->isHidden(); }
    void click(const char* name) const { child<QPushButton>(name)->click(); }
    // Shows the dialog as the main window does and leaves it open.
    void show() {
        window->show();
        // A failed QVERIFY inside this helper is recorded, but it only returns from show, so the
        // calling test carries on.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    void clickSlot(int slot) {
        // Slots are the labels L_L1 to L_L<kSlotCount>, and each is clicked with the mouse as a
        // user would.
        QTest::mouseClick(child<QLabel>(qPrintable(QString("L_L%1").arg(slot))), Qt::LeftButton);
    }
};

QStringList languageNames(int count) {
    QStringList names;
    for (int i = 0; i < count; ++i)
        names << QString("Lang%1").arg(QChar('A' + i));
    return names;
}

} // namespace

class SoftOptionsWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void hasTheGeometryAndTexts() {
        Fixture f;
        // The size and title are checked before the dialog is shown, while child geometry is
        // compared only after show.
        QCOMPARE(f.window->size(), QSize(509, 373));
        QCOMPARE(f.window->windowTitle(), QString("Software Options"));
        f.show();
        QCOMPARE(f.child<QPushButton>("Btn_OK")->geometry(), QRect(16, 339, 110, 28));
        QCOMPARE(f.child<QPushButton>("Btn_Cancel")->geometry(), QRect(134, 339, 110, 28));
        QCOMPARE(f.child<QPushButton>("Btn_Check_Update")->geometry(), QRect(36, 78, 204, 28));
        QCOMPARE(f.child<QLabel>("I_L5")->geometry(), QRect(254, 94, 48, 48));
        QCOMPARE(f.child<QLabel>("L_L2")->pos(), QPoint(80, 110));
        QCOMPARE(f.labelText("L_SW_Code"), QString("QS51207"));
        auto* pages = f.child<QTabWidget>("PC_Options");
        QCOMPARE(pages->tabText(0), QString("Language"));
        QCOMPARE(pages->tabText(1), QString("Connection Options"));
        QCOMPARE(pages->tabText(2), QString("Software Settings"));
        QCOMPARE(f.child<QCheckBox>("CB_DoubleClick_Auto_Size")->text(),
                 QString("Enable Auto Size of Table Columns by Double Click"));
    }

    // Languages are paged six per slot page; for example, 8 languages give ceil(8/6) = 2 pages,
    // showing 6 and then 2, and 13 give 3 pages with a full middle page.
    void pagesOfSixLanguages_data() {
        QTest::addColumn<int>("languages");
        QTest::addColumn<int>("nextClicks");
        QTest::addColumn<QString>("pageText");
        QTest::addColumn<int>("slotsShown");
        QTest::addColumn<bool>("prevShown");
        QTest::addColumn<bool>("nextShown");
        QTest::newRow("eight, first page") << 8 << 0 << "Page 1 / 2" << 6 << false << true;
        QTest::newRow("eight, second page") << 8 << 1 << "Page 2 / 2" << 2 << true << false;
        // A second Next on the last page leaves the page where it is.
        QTest::newRow("eight, next on the last page") << 8 << 2 << "Page 2 / 2" << 2 << true << false;
        QTest::newRow("exactly six") << 6 << 0 << "Page 1 / 1" << 6 << false << false;
        QTest::newRow("seven, second page") << 7 << 1 << "Page 2 / 2" << 1 << true << false;
        QTest::newRow("thirteen, middle page") << 13 << 1 << "Page 2 / 3" << 6 << true << true;
        // With no language files the label still reads "Page 1 / 0", and both arrows stay hidden.
        QTest::newRow("none") << 0 << 0 << "Page 1 / 0" << 0 << false << false;
    }
    void pagesOfSixLanguages() {
        QFETCH(int, languages);
        QFETCH(int, nextClicks);
        Fixture f(languageNames(languages));
        f.show();
        for (int i = 0; i < nextClicks; ++i)
            f.click("Btn_Next");
        QTEST(f.labelText("L_Page_Lang"), "pageText");
        QFETCH(int, slotsShown);
        // Every slot up to kSlotCount is checked: slots past slotsShown must be hidden, not just
        // left empty.
        for (int slot = 1; slot <= TFSoftOptions::kSlotCount; ++slot)
            QCOMPARE(f.visible(qPrintable(QString("L_L%1").arg(slot))), slot <= slotsShown);
        QTEST(f.visible("Btn_Prev"), "prevShown");
        QTEST(f.visible("Btn_Next"), "nextShown");
    }

    void fillsTheLeftColumnFirstInCaseInsensitiveOrder() {
        // Seven names in mixed case are given out of order; sorting ignores case, so six fill page
        // one and "golf" opens page two.
        Fixture f({"delta", "Alpha", "charlie", "Bravo", "echo", "Foxtrot", "golf"});
        f.show();
        const char* expected[] = {"Alpha", "Bravo", "charlie", "delta", "echo", "Foxtrot"};
        for (int slot = 1; slot <= 6; ++slot)
            QCOMPARE(f.labelText(qPrintable(QString("L_L%1").arg(slot))), QString(expected[slot - 1]));
        f.click("Btn_Next");
        QCOMPARE(f.labelText("L_L1"), QString("golf"));
        f.click("Btn_Prev");
        QCOMPARE(f.labelText("L_Page_Lang"), QString("Page 1 / 2"));
        // The selection label shows the language held in the state, English, even though no
        // English file is in the list.
        QCOMPARE(f.labelText("L_Sel_Lang"), QString("Selected Language : English"));
    }

    void showsTheLanguagesFlagOrTheDefaultOne() {
        Fixture f({"Deutsch", "Espanol", "Italiano"});
        // Deutsch gets its own red flag, Espanol has none and falls back to the blue default, and
        // Italiano.lng is removed before the first showing.
        saveFlag(f.dir / "LANGUAGE/Deutsch.bmp", Qt::red);
        saveFlag(f.dir / "LANGUAGE/DefaultFlag.bmp", Qt::blue);
        fs::remove(f.dir / "LANGUAGE/Italiano.lng");
        f.show();
        QCOMPARE(flagColour(f, "I_L1"), QColor(Qt::red));
        QCOMPARE(flagColour(f, "I_L2"), QColor(Qt::blue));
        // Two languages remain, so slot 3 stays hidden.
        QVERIFY(!f.visible("L_L3")); // a language removed since the last showing disappears

        // The list and the pictures are rebuilt on every showing, so removing the default flag and
        // showing again leaves Espanol with no picture while its name stays.
        fs::remove(f.dir / "LANGUAGE/DefaultFlag.bmp");
        f.window->hide();
        f.show();
        QVERIFY(f.visible("I_L1"));
        QVERIFY(!f.visible("I_L2")); // neither its own nor the default picture
        QVERIFY(f.visible("L_L2"));
    }

    void answeringNoChangesNothing() {
        Fixture f({"Italiano"});
        f.show();
        // The queued answer false stands for No to the language question.
        f.prompts.answers = {false};
        f.clickSlot(1);
        QCOMPARE(f.prompts.lastText(),
                 std::string("Do you want to change the Language from English to Italiano?"));
        // After No, the texts stay English, the change callback never runs, and OK then stores
        // nothing new.
        QCOMPARE(f.state.Texts[20], std::string("Set Communication"));
        QCOMPARE(f.languageChanges, 0);
        f.click("Btn_OK");
        QCOMPARE(f.state.LanguageName, std::string("English"));
    }

    // Tab reaches a language, drawn with a frame while it has the focus; Space or Enter asks as a click does.
    void theKeyboardPicksALanguage_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
        // The keypad Enter row sends KeypadModifier, as a real keypad press does.
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    }
    void theKeyboardPicksALanguage() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        Fixture f({"Deutsch", "Italiano"});
        f.show();
        // The window must be active before keyboard focus can move through it with Tab.
        f.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        QLabel* italiano = nullptr;
        for (int slot = 1; slot <= TFSoftOptions::kSlotCount; ++slot)
            if (f.labelText(qPrintable(QString("L_L%1").arg(slot))) == "Italiano")
                italiano = f.child<QLabel>(qPrintable(QString("L_L%1").arg(slot)));
        QVERIFY(italiano);
        // Tab is pressed at most 12 times, so a label that never takes focus fails the comparison
        // below instead of looping forever.
        for (int tab = 0; tab < 12 && QApplication::focusWidget() != italiano; ++tab)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), italiano);
        // The label is captured while it has focus; after tabbing away it must look different,
        // which shows the focus frame is drawn.
        const QImage focused = italiano->grab().toImage();
        f.prompts.answers = {false};
        QTest::keyClick(italiano, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(f.prompts.lastText(),
                 std::string("Do you want to change the Language from English to Italiano?"));
        // The key is handled by the focused label, so the dialog's OK button does not close the
        // dialog.
        QVERIFY(f.window->isVisible()); // Enter picked the language rather than pressing OK
        QTest::keyClick(italiano, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != italiano);
        QVERIFY(italiano->grab().toImage() != focused);
    }

    // Yes shows the language in every window at once; only OK keeps it for the next start.
    void aPickedLanguageIsStoredOnlyOnOk_data() {
        // OK keeps Italiano across a restart; Cancel keeps it only for this run, so the restart
        // comes back in English.
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<QString>("storedLanguage");
        QTest::addColumn<QString>("textAfterRestart");
        QTest::newRow("OK") << true << "Italiano"
                            << "Imposta Comunicazione";
        QTest::newRow("Cancel") << false << "English"
                                << "Set Communication";
    }
    void aPickedLanguageIsStoredOnlyOnOk() {
        QFETCH(bool, confirm);
        Fixture f;
        // The file begins with bytes before its first key, yet STR20 is still read; the bytes at
        // the end of STR304 come out as the language name in the selection label.
        f.addLanguage("Italiano", "\xEF\xBB\xBFSTR20 = Imposta Comunicazione\nSTR300 = Opzioni Software\n"
                                  "STR304 = Lingua : \xC2\xB6");
        f.show();
        // No answer is queued, and the single counted change shows the question was accepted.
        f.clickSlot(1);
        QCOMPARE(f.languageChanges, 1);
        QCOMPARE(f.state.Texts[20], std::string("Imposta Comunicazione"));
        QCOMPARE(f.window->windowTitle(), QString("Opzioni Software"));
        QCOMPARE(f.labelText("L_Sel_Lang"), QString("Lingua : Italiano"));
        QCOMPARE(f.labelText("L_Page_Lang"), QString("Page 1 / 1"));
        // The choice takes effect at once, but LanguageName changes only when OK is pressed.
        QCOMPARE(f.state.LanguageName, std::string("English")); // not yet stored

        f.click(confirm ? "Btn_OK" : "Btn_Cancel");
        QCOMPARE(f.window->result(), confirm ? int(QDialog::Accepted) : int(QDialog::Rejected));
        QCOMPARE(f.state.Texts[20], std::string("Imposta Comunicazione")); // stays for this run
        QTEST(QString::fromStdString(f.state.LanguageName), "storedLanguage");

        // Writing the settings and starting a fresh AppState from the same folder acts as a
        // restart.
        writeSettingsFile(f.dir / "Corvane.xml", f.state);
        AppState restarted;
        startUp(restarted, f.dir.path());
        QTEST(QString::fromStdString(restarted.LanguageName), "storedLanguage");
        QTEST(QString::fromStdString(restarted.Texts[20]), "textAfterRestart");
    }

    void switchingBackRestoresTheEnglishDefaults() {
        // An English.lng is written here, so returning to English loads "English 20" from that
        // file; English sorts into slot 1 and Italiano into slot 2.
        Fixture f({"English"});
        f.addLanguage("Italiano", "STR20 = Imposta Comunicazione");
        f.show();
        f.clickSlot(2);
        QCOMPARE(f.state.Texts[20], std::string("Imposta Comunicazione"));
        // Loading a language also switches Qt's own translations, and they switch back along with
        // it.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"),
                 QString("&S\u00EC")); // Qt's own texts too
        f.clickSlot(1);
        QCOMPARE(f.prompts.lastText(),
                 std::string("Do you want to change the Language from Italiano to English?"));
        QCOMPARE(f.state.Texts[20], std::string("English 20"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QString("&Yes"));
        f.click("Btn_OK");
        QCOMPARE(f.state.LanguageName, std::string("English"));
    }

    void aLanguageFileWithoutValidLinesGivesTheEnglishTexts() {
        Fixture f;
        // A line that is not a key, a lower-case key and an empty value are all ignored, so every
        // text stays English.
        f.addLanguage("Broken", "this is no language file\nstr20 = x\nSTR20 =\n");
        f.show();
        f.clickSlot(1);
        QCOMPARE(f.state.Texts[20], std::string("Set Communication"));
        QCOMPARE(f.labelText("L_Sel_Lang"), QString("Selected Language : Broken"));
        // The name of the file is still picked and shown, and OK stores it even though none of its
        // lines applied.
        QCOMPARE(f.state.LanguageName, std::string("English"));
        f.click("Btn_OK");
        QCOMPARE(f.state.LanguageName, std::string("Broken"));
    }

    // The update box is enabled only when internet is ticked, and the check-now button only when
    // both boxes are ticked.
    void theCheckBoxesFollowTheFlags_data() {
        QTest::addColumn<bool>("internet");
        QTest::addColumn<bool>("updateCheck");
        QTest::addColumn<bool>("updateEnabled");
        QTest::addColumn<bool>("checkNowEnabled");
        QTest::newRow("both") << true << true << true << true;
        QTest::newRow("internet only") << true << false << true << false;
        QTest::newRow("update check only") << false << true << false << false;
        QTest::newRow("neither") << false << false << false << false;
    }
    void theCheckBoxesFollowTheFlags() {
        QFETCH(bool, internet);
        QFETCH(bool, updateCheck);
        Fixture f;
        f.state.EnableInternet = internet;
        f.state.EnableUpdateCheck = updateCheck;
        // The jump-table box follows its flag, while the double-click box shows its default state,
        // unticked.
        f.state.EnableJumpFieldTables = true;
        f.show();
        QCOMPARE(f.child<QCheckBox>("CB_En_Con")->isChecked(), internet);
        QCOMPARE(f.child<QCheckBox>("CB_Update")->isChecked(), updateCheck);
        QVERIFY(f.child<QCheckBox>("CB_Soft_Set_Jump_Table")->isChecked());
        QVERIFY(!f.child<QCheckBox>("CB_DoubleClick_Auto_Size")->isChecked());
        QTEST(f.child<QCheckBox>("CB_Update")->isEnabled(), "updateEnabled");
        QTEST(f.child<QPushButton>("Btn_Check_Update")->isEnabled(), "checkNowEnabled");
        // The result label stays hidden until a check runs, and the dialog opens on its first
        // page.
        QVERIFY(!f.visible("LL_Check_Update"));
        QCOMPARE(f.child<QTabWidget>("PC_Options")->currentIndex(), 0);
    }

    void clicksRecomputeTheEnabling() {
        Fixture f;
        f.state.EnableInternet = true;
        f.state.EnableUpdateCheck = true;
        f.show();
        auto* internet = f.child<QCheckBox>("CB_En_Con");
        auto* update = f.child<QCheckBox>("CB_Update");
        auto* checkNow = f.child<QPushButton>("Btn_Check_Update");
        internet->click();
        // Unticking internet disables the update box but keeps its tick.
        QVERIFY(!update->isEnabled() && update->isChecked() && !checkNow->isEnabled());
        internet->click();
        QVERIFY(update->isEnabled() && checkNow->isEnabled());
        update->click();
        QVERIFY(update->isEnabled() && !checkNow->isEnabled());
    }

    // After OK, the update flag stays true because the disabled box is still ticked, the untouched
    // jump-table flag stays false, and the clicked double-click flag becomes true.
    void okStoresTheTicksEvenOfADisabledBox() {
        Fixture f;
        f.state.EnableInternet = true;
        f.state.EnableUpdateCheck = true;
        f.show();
        f.child<QCheckBox>("CB_En_Con")->click();
        f.child<QCheckBox>("CB_DoubleClick_Auto_Size")->click();
        f.click("Btn_OK");
        QVERIFY(!f.state.EnableInternet);
        QVERIFY(f.state.EnableUpdateCheck);
        QVERIFY(!f.state.EnableJumpFieldTables);
        QVERIFY(f.state.DoubleClickAutoSize);
    }

    void cancelStoresNothing() {
        Fixture f;
        f.show();
        for (const char* box :
             {"CB_En_Con", "CB_Update", "CB_Soft_Set_Jump_Table", "CB_DoubleClick_Auto_Size"})
            f.child<QCheckBox>(box)->click();
        f.click("Btn_Cancel");
        QVERIFY(!f.state.EnableInternet && !f.state.EnableUpdateCheck);
        QVERIFY(!f.state.EnableJumpFieldTables && !f.state.DoubleClickAutoSize);
    }

    void theImmediateCheckShowsItsAnswer_data() {
        // The rows treat 1.301 as newer and 1.300 as not; a lower-case prefix, an HTML page and a
        // failed request all give "No Update Available".
        QTest::addColumn<QVariant>("answer"); // an invalid QVariant = the request failed
        QTest::addColumn<bool>("link");
        QTest::newRow("newer") << QVariant("VER. 1.301") << true;
        QTest::newRow("same") << QVariant("VER. 1.300") << false;
        QTest::newRow("unknown") << QVariant("ver. 0.000") << false;
        QTest::newRow("html page") << QVariant("<html><body>Not found</body></html>") << false;
        QTest::newRow("no answer") << QVariant() << false;
    }
    void theImmediateCheckShowsItsAnswer() {
        QFETCH(QVariant, answer);
        QFETCH(bool, link);
        Fixture f;
        f.state.EnableInternet = f.state.EnableUpdateCheck = true;
        // For the invalid row the answer stays nullopt, so the fake request fails.
        if (answer.isValid()) f.http.answer = answer.toString().toStdString();
        f.show();
        // The spy is attached before the click so the finished signal cannot be missed; the check
        // runs asynchronously and gets up to five seconds.
        QSignalSpy finished(&f.window->versionChecker(), &VersionChecker::finished);
        f.click("Btn_Check_Update");
        QVERIFY(finished.wait(5000));
        // The software code is sent as the query value of the request path.
        QCOMPARE(f.http.lastPath, std::string("/home/download/GetversionSW.asp?nomesw=QS51207"));
        auto* label = f.child<QLabel>("LL_Check_Update");
        QVERIFY(!label->isHidden());
        if (link) {
            QCOMPARE(label->text(),
                     QString("<a href=\"http://www.telvornet.com/Home/download/download.asp#QD51207\">"
                             "New Version Available. Click Here for more Details</a>"));
            // Emitting linkActivated stands in for a click on the link, which must open exactly
            // one URL through the fake opener.
            emit label->linkActivated("http://www.telvornet.com/Home/download/download.asp#QD51207");
            QCOMPARE(f.urls.opened.size(), size_t(1));
        } else {
            QCOMPARE(label->text(), QString("No Update Available"));
        }
    }

    void aCheckWithoutHttpClientFindsNothingNewer() {
        Fixture f;
        // A separate dialog is built after the HTTP client is removed; start still returns true
        // and finished reports false.
        f.platform.http = nullptr;
        TFSoftOptions window(f.state, f.platform);
        QSignalSpy finished(&window.versionChecker(), &VersionChecker::finished);
        QVERIFY(window.versionChecker().start());
        QVERIFY(finished.wait(1000));
        QCOMPARE(finished.first().first().toBool(), false);
    }

  private:
    static void saveFlag(const fs::path& path, Qt::GlobalColor colour) {
        // The flag is a 16x12 bitmap filled with one colour.
        QImage image(16, 12, QImage::Format_RGB32);
        image.fill(colour);
        QVERIFY(image.save(QString::fromStdString(path.string()), "BMP"));
    }
    static QColor flagColour(const Fixture& f, const char* name) {
        const QLabel* picture = f.child<QLabel>(name);
        // An invalid QColor means no picture is shown; otherwise the top-left pixel is enough,
        // since the flag is one solid colour.
        if (picture->isHidden() || picture->pixmap().isNull()) return {};
        return picture->pixmap().toImage().pixelColor(0, 0);
    }
};

// QTEST_MAIN creates the application object, and the moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_MAIN(SoftOptionsWindowTest)
#include "soft_options_window_test.moc"
