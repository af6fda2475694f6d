// The PROFINET file-name window, offscreen, driven through the main window's hidden button: its look, the
// name it composes, the save dialog and the question, the refused user part, Cancel.
#include "app/main_window.h"
#include "app/startup.h"
#include "app/window_set.h"
#include "descriptors/gsdml_file_name.h"
#include "descriptors/gsdml_writer.h"
#include "descriptors/profinet_file_name_window.h"
#include "tests/support/fake_platform.h"
#include "tests/support/modal_watch.h"
#include "tests/support/temp_dir.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPoint>
#include <QPushButton>
#include <QRect>
#include <QRegularExpression>
#include <QSize>
#include <QTest>

#include <filesystem>
#include <memory>

using namespace corvane;
using corvane::testing::ModalWatch;
namespace fs = std::filesystem;

// Each slot runs between init and cleanup with a new temporary folder. The fake prompts and file
// dialogs are reached through Platform, and a new WindowSet is built on a freshly started
// AppState.
class ProfinetFileNameWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testing::TempDir> dir;
    std::unique_ptr<AppState> state;
    testing::FakePrompts prompts;
    testing::FakeFileDialogs files;
    Platform platform;
    std::unique_ptr<WindowSet> windows;

    // The window is looked up by object name through the main window's registry.
    TFProfinetFileName& window() { return *windows->main().window<TFProfinetFileName>("TFProfinetFileName"); }
    fs::path outDir() const { return *dir / "out"; }
    // The name the window composes with its date part, once its controls are made.
    std::string expectedName(const std::string& user) {
        // The date part is read from the L_XML_Fix2 label, so the window's controls must already
        // exist when this is called.
        return *composeGsdmlFileName(user, window().findChild<QLabel*>("L_XML_Fix2")->text().toStdString());
    }
    // Presses the hidden button; the name window gets `user` typed and OK pressed.
    void pressWithUserPart(const QString& user) {
        // The callback runs when the name window opens modally: it types the user part and presses
        // OK. If OK leaves the window open because the input was refused, it rejects the window so
        // that the modal loop returns and the test cannot hang.
        ModalWatch watch([user](QDialog* dialog) {
            QTest::keyClicks(dialog->findChild<QLineEdit*>("E_XML_User"), user);
            dialog->findChild<QPushButton*>("Btn_OK")->click();
            if (dialog->isVisible()) dialog->reject();
        });
        windows->main().findChild<QPushButton*>("Btn_PROFINET_XML")->click();
        // Exactly one modal window opened, and it was the name window.
        QCOMPARE(watch.opened, QStringList{"TFProfinetFileName"});
    }

  private slots:
    void init() {
        dir = std::make_unique<testing::TempDir>();
        // The fakes are reset before Platform is filled in again, because Platform keeps pointers
        // to these members.
        prompts = {};
        files = {};
        platform = {};
        platform.prompts = &prompts;
        platform.files = &files;
        // A configuration with two channels and DALI-2 enabled.
        const fs::path project = *dir / "PROJECTS" / "Plant A";
        fs::create_directories(outDir());
        dir->write("Corvane.xml",
                   "<Conf_Settings><lastproj><projectname>Plant A</projectname></lastproj></Conf_Settings>");
        dir->write("PROJECTS/Plant A/ParGen.xml",
                   "<Par_Gen><DALI_ENABLE_DALI_2>1</DALI_ENABLE_DALI_2></Par_Gen>");
        dir->write("PROJECTS/Plant A/DALI_Access.xml",
                   "<DALI_Access><DALI_ID_DEVICE_0>1</DALI_ID_DEVICE_0><DALI_ID_DEVICE_7>1</"
                   "DALI_ID_DEVICE_7></DALI_Access>");
        state = std::make_unique<AppState>();
        startUp(*state, dir->path());
        windows = std::make_unique<WindowSet>(*state, platform);
    }
    void cleanup() {
        // The order is windows first, since they are built on state, and the folder last, once
        // nothing uses its files.
        windows.reset();
        state.reset();
        dir.reset();
    }

    void looksAsDesigned() {
        window().show();
        QCOMPARE(window().windowTitle(), QString("PROFINET XML File Name"));
        // The OK and Cancel checks below place both buttons 40 pixels above the bottom of this
        // 205-pixel height, plus 6, which puts them at y = 171.
        QCOMPARE(window().size(), QSize(540, 205));
        const struct {
            const char* name;
            QPoint position;
            QString text;
        } labels[] = {
            {"L_SW_Code", {16, 8}, "QS51207"},
            {"L_SW_Desc", {16, 42}, "Create the PROFINET XML GSD File"},
            {"Label1", {16, 70}, "Select the PROFINET XML File Name"},
            {"Label2", {16, 107}, "Fixed Part"},
            {"L_XML_Fix1", {16, 126}, "GSDML-V2.31-Telvor-QD51330"},
            {"Label4", {179, 107}, "User Part"},
            {"Label5", {447, 107}, "Fixed Part"},
            {"L_XML_Fix2", {447, 126}, QString::fromStdString(gsdmlDatePart(localDateToday()))},
        };
        for (const auto& expected : labels) {
            auto* label = window().findChild<QLabel*>(expected.name);
            QVERIFY2(label, expected.name);
            QCOMPARE(label->pos(), expected.position);
            QCOMPARE(label->text(), expected.text);
            // A width at least equal to the size hint means the label's text is not clipped.
            QVERIFY2(label->width() >= label->sizeHint().width(), expected.name); // the whole text shows
        }
        // The fixed parts end before the controls beside them.
        QVERIFY(window().findChild<QLabel*>("L_XML_Fix1")->geometry().right() < 179);
        QVERIFY(window().findChild<QLabel*>("L_XML_Fix2")->geometry().right() < 540);
        auto* edit = window().findChild<QLineEdit*>("E_XML_User");
        QCOMPARE(edit->geometry(), QRect(179, 123, 267, 21));
        QCOMPARE(edit->toolTip(), QString("Insert here the User part of GSDML file"));
        auto* ok = window().findChild<QPushButton*>("Btn_OK");
        auto* cancel = window().findChild<QPushButton*>("Btn_Cancel");
        QCOMPARE(ok->mapTo(&window(), QPoint()), QPoint(16, 205 - 40 + 6));
        QCOMPARE(cancel->mapTo(&window(), QPoint()), QPoint(134, 205 - 40 + 6));
        QCOMPARE(ok->text(), QString("OK"));
        QCOMPARE(ok->toolTip(), QString("Confirm and save the GSDML File"));
        QCOMPARE(cancel->text(), QString("Cancel"));
        QCOMPARE(cancel->toolTip(), QString("Exit without save the GSDML File"));
        window().reject();
    }

    void writesTheFileNamedInTheChosenFolder() {
        // Only the folder of the answer is used. The file is written under the composed name, and
        // "typed name.xml" must not appear.
        files.answers.push_back(outDir() / "typed name.xml");
        pressWithUserPart("Plant");
        const std::string name = expectedName("Plant");
        QVERIFY(QString::fromStdString(name).contains(
            QRegularExpression("^GSDML-V2\\.31-Telvor-QD51330_Plant-\\d{8}\\.xml$")));
        QCOMPARE(files.shown.size(), size_t(1));
        QCOMPARE(files.shown[0].request.startFolder, state->ProjectDir);
        QCOMPARE(files.shown[0].request.proposedName, name);
        // The written file must equal what gsdmlFileContent produces for this configuration.
        QCOMPARE(testing::readFile(outDir() / name), gsdmlFileContent({"SERIAL", 24, 132}));
        QVERIFY(!fs::exists(outDir() / "typed name.xml"));
        QVERIFY(prompts.shown.empty());
    }

    void anExistingFileStaysWhenTheAnswerIsNo() {
        files.answers.push_back(outDir() / "x.xml");
        prompts.answers.push_back(false);
        // Showing and rejecting the window creates its controls, so expectedName can read the date
        // part before the clash is set up.
        window().show(); // the date part is known once the controls are made
        window().reject();
        const std::string name = expectedName("");
        // A file named as the window will compose it already exists, so the confirm prompt
        // appears. Answering No (queued above) leaves "old" in place.
        dir->write("out/" + name, "old");
        pressWithUserPart("");
        QCOMPARE(prompts.shown.size(), size_t(1));
        QCOMPARE(prompts.shown[0].kind, std::string("confirm"));
        QCOMPARE(prompts.shown[0].text,
                 "File already exists! Do you want to overwrite the file?\n" + (outDir() / name).string());
        QCOMPARE(testing::readFile(outDir() / name), std::string("old"));
    }

    // A user part that holds a path is refused with one error prompt. The name window stays open,
    // no save dialog is shown, and nothing is written.
    void aUserPartWithAPathIsRefusedAndTheWindowStaysOpen() {
        bool openAfterOk = false;
        ModalWatch watch([&](QDialog* dialog) {
            QTest::keyClicks(dialog->findChild<QLineEdit*>("E_XML_User"), "..\\elsewhere");
            dialog->findChild<QPushButton*>("Btn_OK")->click();
            openAfterOk = dialog->isVisible();
            dialog->reject();
        });
        windows->main().findChild<QPushButton*>("Btn_PROFINET_XML")->click();
        QVERIFY(openAfterOk);
        QCOMPARE(prompts.shown.size(), size_t(1));
        QCOMPARE(prompts.shown[0].kind, std::string("error"));
        QCOMPARE(prompts.shown[0].text, state->Texts[kTextUserPartRefused]);
        QVERIFY(files.shown.empty());
        QVERIFY(fs::is_empty(outDir()));
    }

    void cancelAsksForNoFile() {
        // A ModalWatch without a callback cancels the dialog it sees.
        ModalWatch watch; // cancels the name window
        windows->main().findChild<QPushButton*>("Btn_PROFINET_XML")->click();
        QCOMPARE(watch.opened, QStringList{"TFProfinetFileName"});
        QVERIFY(files.shown.empty());
        QVERIFY(prompts.shown.empty());
    }

    void aFileThatCannotBeWrittenIsReported() {
        // The "gone" folder does not exist, so writing fails. A single error prompt names the
        // composed file.
        files.answers.push_back(*dir / "gone" / "x.xml");
        pressWithUserPart("Plant");
        QCOMPARE(prompts.shown.size(), size_t(1));
        QCOMPARE(prompts.shown[0].kind, std::string("error"));
        QVERIFY(QString::fromStdString(prompts.shown[0].text)
                    .contains(QString::fromStdString(expectedName("Plant"))));
    }
};

QTEST_MAIN(ProfinetFileNameWindowTest)
#include "profinet_file_name_window_test.moc"
