/*
 * Qt Test suite driving the Set Communication window through real mouse clicks and key presses.
 * init gives each test a fresh temporary project folder, an app state with the default catalogue
 * and a new TFParGen. The FakePrompts member records every question and error the window raises
 * and answers from its answers list, so tests can assert on what was asked and what was written.
 * The tests cover loading on show, the checks and warnings on OK, live marks and the problem
 * count, cancel and close questions, collapse geometry, load and save failures, language and tab
 * order.
 */
#include "app/app_state.h"
#include "common/problem_mark.h"
#include "settings/par_gen_file.h"
#include "settings/par_gen_layout.h"
#include "settings/par_gen_window.h"
#include "tests/support/fake_platform.h"
#include "tests/support/temp_dir.h"

#include <QAbstractButton>
#include <QChar>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPoint>
#include <QPushButton>
#include <QRect>
#include <QSize>
#include <QTest>
#include <QToolButton>
#include <QWidget>

#include <memory>

using namespace corvane;

class ParGenWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testing::TempDir> dir_;
    // Recreated for each test; tests that change ProjectDir call Set_Files so the window uses
    // another file.
    std::unique_ptr<AppState> state_;
    // Records each prompt in shown and supplies the answers set in answers; init empties it.
    testing::FakePrompts prompts_;
    // Lives for the whole run; init points its prompts at prompts_.
    Platform platform_;
    // Built from the state's editor environment in init and destroyed first in cleanup.
    std::unique_ptr<TFParGen> window_;

    // Aborts the run with qFatal when no control has that name, so a renamed control fails loudly
    // instead of being dereferenced as null.
    template <class W = QWidget> W* find(const char* name) {
        W* widget = window_->findChild<W*>(name);
        if (!widget) qFatal("no control %s", name);
        return widget;
    }
    QLineEdit* field(const char* name) { return find<QLineEdit>(name); }
    QCheckBox* box(const char* name) { return find<QCheckBox>(name); }
    // Clicks a button in its middle, a check box on its square (its wide area right of the text takes no
    // clicks).
    void click(const char* name) {
        auto* button = find<QAbstractButton>(name);
        QPoint where =
            qobject_cast<QCheckBox*>(button) ? QPoint(6, button->height() / 2) : button->rect().center();
        QTest::mouseClick(button, Qt::LeftButton, {}, where);
    }
    // The path follows the current ProjectDir once Set_Files has run.
    std::filesystem::path parGenPath() const { return state_->Files.path(ProjectFile::ParGen); }
    // The showing loads the file first.
    void open() {
        // Waiting for exposure makes later geometry, visibility and focus checks see the shown
        // window.
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }
    // Replaces a field's text as a user would: select all, type.
    void type(const char* name, const QString& text) {
        QLineEdit* edit = field(name);
        edit->setFocus();
        edit->selectAll();
        // An empty text cannot be typed, so Delete clears the selection instead.
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Delete);
        else
            QTest::keyClicks(edit, text);
    }

  private slots:
    // Runs before each test: a fresh folder and state named "Plant", with default texts and
    // software code, then a window built on them. Emptying prompts_ keeps answers and records from
    // carrying over.
    void init() {
        dir_ = std::make_unique<testing::TempDir>();
        state_ = std::make_unique<AppState>();
        state_->Texts.FillDefaultTexts();
        state_->SoftwareCode = kSoftwareCode;
        state_->ProjectName = "Plant";
        state_->ProjectDir = dir_->path();
        state_->Set_Files();
        prompts_ = {};
        platform_.prompts = &prompts_;
        window_ = std::make_unique<TFParGen>(state_->editorEnvironment(platform_));
    }
    // Tears down in reverse order of creation: window, then state, then folder.
    void cleanup() {
        window_.reset();
        state_.reset();
        dir_.reset();
    }

    // With no file, the defaults show. Cancel asks nothing, rejects and hides the dialog, and
    // writes nothing.
    void withoutFileShowsTheDefaultsAndCancelWritesNothing() {
        open();
        QCOMPARE(field("E_IP1")->text(), "192");
        QCOMPARE(field("E_SM4")->text(), "0");
        QCOMPARE(field("E_GAT4")->text(), "1");
        QCOMPARE(field("E_DALI_Console_Port")->text(), "10001");
        QVERIFY(!box("CB_ModTCPs_EN_GAT")->isChecked());
        click("Btn_Cancel");
        QVERIFY(prompts_.shown.empty()); // the programmatic fill is no change
        QCOMPARE(window_->result(), int(QDialog::Rejected));
        QVERIFY(!window_->isVisible());
        QVERIFY(!std::filesystem::exists(parGenPath()));
    }

    // File texts show as written even when invalid. The gateway box stays unticked for "true", and
    // the switch-off box is ticked by "1".
    void showsTheFileAsTypedAndChecksOnlyExactlyOne() {
        dir_->write("ParGen.xml", "<Par_Gen><MTCPs_IP1>abc</MTCPs_IP1><MTCPs_EN_GAT>true</MTCPs_EN_GAT>"
                                  "<DALI_SWITCH_OFF>1</DALI_SWITCH_OFF></Par_Gen>");
        open();
        QCOMPARE(field("E_IP1")->text(), "abc");
        QVERIFY(!box("CB_ModTCPs_EN_GAT")->isChecked());
        QVERIFY(box("CB_DALI_SwitchOff")->isChecked());
    }

    // Mirrors the check rules one field at a time. The gateway and switch-off columns tick their
    // boxes first, because the gateway bytes and the time-out are judged only when ticked.
    void okChecksTheFieldsInOrder_data() {
        QTest::addColumn<QString>("fieldName");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("gateway");
        QTest::addColumn<bool>("switchOff");
        QTest::addColumn<int>("message"); // catalogue index, 0 = saved
        QTest::newRow("zero") << "E_IP1"
                              << "0" << false << false << 0;
        QTest::newRow("255") << "E_SM3"
                             << "255" << false << false << 0;
        QTest::newRow("256") << "E_IP2"
                             << "256" << false << false << 470;
        QTest::newRow("-1") << "E_IP3"
                            << "-1" << false << false << 471;
        QTest::newRow("empty") << "E_SM1"
                               << "" << false << false << 473;
        QTest::newRow("1a") << "E_SM4"
                            << "1a" << false << false << 476;
        QTest::newRow("port 9999") << "E_DALI_Console_Port"
                                   << "9999" << false << false << 0;
        QTest::newRow("port 10000") << "E_DALI_Console_Port"
                                    << "10000" << false << false << 466;
        QTest::newRow("port 65535") << "E_DALI_Console_Port"
                                    << "65535" << false << false << 0;
        QTest::newRow("port 65536") << "E_DALI_Console_Port"
                                    << "65536" << false << false << 466;
        QTest::newRow("time-out off") << "E_DALI_TimeOut"
                                      << "soon" << false << false << 0;
        QTest::newRow("time-out on") << "E_DALI_TimeOut"
                                     << "soon" << false << true << 557;
        QTest::newRow("time-out 3600000") << "E_DALI_TimeOut"
                                          << "3600000" << false << true << 0;
        QTest::newRow("time-out 3600001") << "E_DALI_TimeOut"
                                          << "3600001" << false << true << 557;
        QTest::newRow("gateway off") << "E_GAT1"
                                     << "xyz" << false << false << 0;
        QTest::newRow("gateway on") << "E_GAT1"
                                    << "xyz" << true << false << 477;
        QTest::newRow("gateway 4 on") << "E_GAT4"
                                      << "256" << true << false << 480;
    }
    // Ticks boxes, types, and checks that the live mark already shows what OK will report. A valid
    // row must save without any prompt, accept the dialog, and show the typed text again on
    // reopening. A failing row must raise exactly one error with the same catalogue text, keep the
    // window open and write no file.
    void okChecksTheFieldsInOrder() {
        QFETCH(QString, fieldName);
        QFETCH(QString, text);
        QFETCH(bool, gateway);
        QFETCH(bool, switchOff);
        QFETCH(int, message);
        open();
        if (gateway) click("CB_ModTCPs_EN_GAT");
        if (switchOff) click("CB_DALI_SwitchOff");
        type(fieldName.toLatin1().constData(), text);
        // Before OK, the field is marked with the very message OK's box shows.
        QLineEdit* typed = field(fieldName.toLatin1().constData());
        QCOMPARE(isFieldMarked(typed), message != 0);
        if (message != 0) QCOMPARE(typed->toolTip().toStdString(), state_->Texts[message]);
        click("Btn_OK");
        if (message == 0) {
            QVERIFY(prompts_.shown.empty());
            QCOMPARE(window_->result(), int(QDialog::Accepted));
            QVERIFY(std::filesystem::exists(parGenPath()));
            open(); // the saved text comes back as typed
            QCOMPARE(field(fieldName.toLatin1().constData())->text(), text);
        } else {
            QCOMPARE(prompts_.shown.size(), size_t(1));
            QCOMPARE(prompts_.shown[0].kind, std::string("error"));
            QCOMPARE(prompts_.shown[0].text, state_->Texts[message]);
            QVERIFY(window_->isVisible());
            QVERIFY(!std::filesystem::exists(parGenPath()));
        }
    }

    // Mask byte 2 is typed first, yet OK reports IP byte 4 (472), because the IP bytes are checked
    // before the mask bytes (474).
    void theFirstFailureIsTheOnlyOneShown() {
        open();
        type("E_SM2", "x");
        type("E_IP4", "x");
        click("Btn_OK");
        QCOMPARE(prompts_.shown.size(), size_t(1));
        QCOMPARE(prompts_.lastText(), state_->Texts[472]);
    }

    // The marks and the count follow the typing and the check boxes the rules depend on, and the language.
    void marksFollowEveryChange() {
        open();
        auto* count = find<QLabel>("L_Problems");
        // The count stays hidden while nothing is wrong.
        QVERIFY(!count->isVisible());
        type("E_IP2", "256");
        type("E_DALI_Console_Port", "10000");
        type("E_GAT1", "x"); // no problem while the gateway is off
        QVERIFY(count->isVisible());
        // IP byte 256 and port 10000 make two problems.
        QCOMPARE(count->text(), "2 problems");
        QVERIFY(!isFieldMarked(field("E_GAT1")));
        // Ticking the box brings the gateway rule in, so E_GAT1's "x" is marked and counted.
        click("CB_ModTCPs_EN_GAT");
        QCOMPARE(count->text(), "3 problems");
        QCOMPARE(field("E_GAT1")->toolTip().toStdString(), state_->Texts[477]);
        type("E_IP2", "25");
        type("E_DALI_Console_Port", "1000");
        // The singular form appears once only the gateway problem is left.
        QCOMPARE(count->text(), "1 problem");
        QVERIFY(!isFieldMarked(field("E_IP2")));
        // An unmarked field gets its hint tool tip back.
        QCOMPARE(field("E_IP2")->toolTip(), "Insert second byte of IP Address");
        QVERIFY(count->geometry().right() <= find("GB_DALI")->geometry().right()); // inside the window
        // New texts for the gateway message and the one-problem count; Set_Lang must reapply both
        // the marks and the count.
        state_->Texts.set(477, "Gateway sbagliato");
        state_->Texts.set(1361, "1 problema");
        window_->Set_Lang();
        QCOMPARE(field("E_GAT1")->toolTip(), "Gateway sbagliato");
        QCOMPARE(count->text(), "1 problema");
        // Unticking the gateway clears its mark, and with no problem left the count hides.
        click("CB_ModTCPs_EN_GAT");
        QVERIFY(!isFieldMarked(field("E_GAT1")));
        QVERIFY(!count->isVisible());
    }

    // The file's empty MTCPs_IP1 makes the first field empty, so typing does not add to "192".
    // Each key goes to whichever field has focus, and each dot moves focus to the next byte field
    // without being typed.
    void dotJumpsToTheNextAddressField() {
        dir_->write("ParGen.xml", "<Par_Gen><MTCPs_IP1></MTCPs_IP1></Par_Gen>");
        open();
        field("E_IP1")->setFocus();
        for (QChar key : QString("192.168.0.10"))
            QTest::keyClick(window_->focusWidget(), key.toLatin1());
        QCOMPARE(field("E_IP1")->text(), "192");
        QCOMPARE(field("E_IP2")->text(), "168");
        QCOMPARE(field("E_IP3")->text(), "0");
        QCOMPARE(field("E_IP4")->text(), "10");
        QCOMPARE(window_->focusWidget(), field("E_IP4"));
    }

    // In the last gateway byte a dot is swallowed and focus stays there.
    void dotIsNeverTypedEvenInTheLastField() {
        open();
        QLineEdit* last = field("E_GAT4");
        last->setFocus();
        last->setCursorPosition(1);
        QTest::keyClick(last, '.');
        QCOMPARE(last->text(), "1");
        QCOMPARE(window_->focusWidget(), last);
        QTest::keyClicks(field("E_DALI_Console_Port"), "."); // other fields take it normally
        QCOMPARE(field("E_DALI_Console_Port")->text(), "10001.");
    }

    // After a change Cancel asks. No keeps the window and the typed text; Yes closes it as
    // rejected without saving.
    void cancelAfterAChangeAsks() {
        open();
        type("E_IP1", "10");
        prompts_.answers = {false};
        click("Btn_Cancel");
        QCOMPARE(prompts_.shown.size(), size_t(1));
        QCOMPARE(prompts_.shown[0].kind, std::string("confirm"));
        QCOMPARE(prompts_.shown[0].text, std::string("Do you want to exit without saving changes?"));
        QVERIFY(window_->isVisible());
        QCOMPARE(field("E_IP1")->text(), "10");
        prompts_.answers = {true};
        click("Btn_Cancel");
        QVERIFY(!window_->isVisible());
        QCOMPARE(window_->result(), int(QDialog::Rejected));
        QVERIFY(!std::filesystem::exists(parGenPath()));
    }

    // A check box click alone makes Cancel ask.
    void aCheckBoxClickCountsAsAChange() {
        open();
        click("CB_DALI_En_DALI2");
        prompts_.answers = {false};
        click("Btn_Cancel");
        QCOMPARE(prompts_.shown.size(), size_t(1));
    }

    // Escape asks the same question, and No keeps the window open.
    void escapeAsksLikeCancel() {
        open();
        type("E_IP1", "10");
        prompts_.answers = {false};
        QTest::keyClick(window_.get(), Qt::Key_Escape);
        QCOMPARE(prompts_.shown.size(), size_t(1));
        QVERIFY(window_->isVisible());
    }

    // Closing without a change closes at once; after a change it asks the Cancel question, with
    // the same No and Yes outcomes.
    void theCloseBoxAsksLikeCancel() {
        open();
        window_->close(); // nothing changed: no question
        QVERIFY(prompts_.shown.empty());
        QVERIFY(!window_->isVisible());
        open();
        type("E_IP1", "10");
        prompts_.answers = {false};
        window_->close();
        QCOMPARE(prompts_.shown.size(), size_t(1));
        QCOMPARE(prompts_.shown[0].text, std::string("Do you want to exit without saving changes?"));
        QVERIFY(window_->isVisible());
        QCOMPARE(field("E_IP1")->text(), "10");
        prompts_.answers = {true};
        window_->close();
        QVERIFY(!window_->isVisible());
        QCOMPARE(window_->result(), int(QDialog::Rejected));
        QVERIFY(!std::filesystem::exists(parGenPath()));
    }

    // The close discards "10": reopening reloads with no file, shows the default 192, and the
    // reload is no change, so Cancel asks nothing.
    void reopeningReloadsTheFile() {
        open();
        type("E_IP1", "10");
        window_->close(); // answered Yes
        prompts_.shown.clear();
        open();
        QCOMPARE(field("E_IP1")->text(), "192");
        prompts_.answers = {false};
        click("Btn_Cancel");
        QVERIFY(prompts_.shown.empty());
    }

    // Expected heights and tops for each collapse state; these are the layout test's figures.
    void collapseMovesTheBoxesAndShrinksTheWindow_data() {
        QTest::addColumn<bool>("collapseEthernet");
        QTest::addColumn<bool>("collapseDali");
        QTest::addColumn<int>("ethernetHeight");
        QTest::addColumn<int>("daliTop");
        QTest::addColumn<int>("daliHeight");
        QTest::addColumn<int>("buttonsTop");
        QTest::addColumn<int>("clientHeight");
        QTest::newRow("both expanded") << false << false << 190 << 266 << 192 << 471 << 512;
        QTest::newRow("Ethernet collapsed") << true << false << 26 << 102 << 192 << 307 << 348;
        QTest::newRow("DALI collapsed") << false << true << 190 << 266 << 26 << 305 << 346;
        QTest::newRow("both collapsed") << true << true << 26 << 102 << 26 << 141 << 182;
    }
    // Collapses boxes and checks geometry, visibility and focus, then checks again after
    // reopening, then expands back to the full 312 by 512 size. Collapsing Ethernet shrinks its
    // box from 190 to 26 and moves DALI, the buttons and the window bottom up by 164.
    void collapseMovesTheBoxesAndShrinksTheWindow() {
        QFETCH(bool, collapseEthernet);
        QFETCH(bool, collapseDali);
        QFETCH(int, ethernetHeight);
        QFETCH(int, daliTop);
        QFETCH(int, daliHeight);
        QFETCH(int, buttonsTop);
        QFETCH(int, clientHeight);
        open();
        if (collapseEthernet) click("Btn_Modbus_TCP_Slave_Collapse");
        if (collapseDali) click("Btn_DALI_Collapse");
        // A QCOMPARE inside the lambda only returns from the lambda, hence the currentTestFailed
        // check after each call.
        auto check = [&] {
            QCOMPARE(find("GB_Modbus_TCP_Slave")->geometry(), QRect(8, 70, 296, ethernetHeight));
            QCOMPARE(find("GB_DALI")->geometry(), QRect(8, daliTop, 296, daliHeight));
            QCOMPARE(find("Btn_OK")->geometry(), QRect(71, buttonsTop, 112, 28));
            QCOMPARE(find("Btn_Cancel")->geometry(), QRect(192, buttonsTop, 112, 28));
            QCOMPARE(window_->size(), QSize(312, clientHeight));
            // Expand shows only while collapsed, Collapse only while expanded.
            QCOMPARE(find("Btn_Modbus_TCP_Slave_Expande")->isVisible(), collapseEthernet);
            QCOMPARE(find("Btn_Modbus_TCP_Slave_Collapse")->isVisible(), !collapseEthernet);
            QCOMPARE(find("L_ModTCPs_IP")->isVisible(), !collapseEthernet);
            QCOMPARE(find("E_DALI_Console_Port")->isVisible(), !collapseDali);
            // the clipped controls of a collapsed box take no focus
            QCOMPARE(find("E_GAT4")->focusPolicy(), collapseEthernet ? Qt::NoFocus : Qt::StrongFocus);
            QCOMPARE(find("CB_DALI_En_DALI2")->focusPolicy(), collapseDali ? Qt::NoFocus : Qt::StrongFocus);
        };
        check();
        if (QTest::currentTestFailed()) return;
        window_->close(); // the collapse state lasts as long as the window
        open();
        check();
        if (QTest::currentTestFailed()) return;
        QVERIFY(prompts_.shown.empty()); // collapsing is no change
        if (collapseEthernet) click("Btn_Modbus_TCP_Slave_Expande");
        if (collapseDali) click("Btn_DALI_Expande");
        QCOMPARE(find("GB_Modbus_TCP_Slave")->height(), 190);
        QCOMPARE(find("GB_DALI")->height(), 192);
        QCOMPARE(window_->size(), QSize(312, 512));
    }

    // Whatever an earlier showing held, a file that cannot be loaded keeps the window closed, so no
    // OK can write other values over it.
    void aFileThatCannotBeLoadedIsReportedAndTheWindowStaysClosed_data() {
        QTest::addColumn<QString>("content"); // empty: a folder in the file's place
        QTest::addColumn<QString>("reason");
        QTest::newRow("not well-formed") << "<Par_Gen><MTCPs_IP1>1</Par_Gen>"
                                         << "is not valid XML";
        QTest::newRow("not XML") << "not xml"
                                 << "is not valid XML";
        // With an empty reason, contains("") is always true, so only the path is checked for this
        // row.
        QTest::newRow("unreadable") << ""
                                    << "";
    }
    // An earlier showing with a typed 11 is closed first, then the file is spoiled. exec must
    // return Rejected without showing and report one error naming the full path and the reason.
    // The spoiled file must stay as it was.
    void aFileThatCannotBeLoadedIsReportedAndTheWindowStaysClosed() {
        QFETCH(QString, content);
        QFETCH(QString, reason);
        open();
        type("E_IP1", "11");
        window_->close(); // answered Yes
        prompts_.shown.clear();
        if (content.isEmpty())
            std::filesystem::create_directories(parGenPath());
        else
            dir_->write("ParGen.xml", content.toStdString());
        QCOMPARE(window_->exec(), int(QDialog::Rejected)); // returns at once, never shown
        QVERIFY(!window_->isVisible());
        QCOMPARE(prompts_.shown.size(), size_t(1));
        QCOMPARE(prompts_.shown[0].kind, std::string("error"));
        const QString message = QString::fromStdString(prompts_.lastText());
        QVERIFY2(message.contains(QString::fromStdString(parGenPath().string())), qPrintable(message));
        QVERIFY2(message.contains(reason), qPrintable(message));
        if (!content.isEmpty()) QCOMPARE(QString::fromStdString(testing::readFile(parGenPath())), content);
    }

    // Each showing starts from the defaults: nothing of another configuration's file stays.
    void anotherConfigurationShowsNothingOfTheFirst() {
        dir_->write("ParGen.xml",
                    "<Par_Gen><MTCPs_IP1>10</MTCPs_IP1><DALI_SWITCH_OFF>1</DALI_SWITCH_OFF></Par_Gen>");
        open();
        QCOMPARE(field("E_IP1")->text(), "10");
        window_->close();
        // A second folder whose file gives only MTCPs_IP2; switching ProjectDir and calling
        // Set_Files points the window at it.
        dir_->write("Other/ParGen.xml", "<Par_Gen><MTCPs_IP2>1</MTCPs_IP2></Par_Gen>");
        state_->ProjectDir = dir_->path() / "Other";
        state_->Set_Files();
        open();
        // IP byte 1 and switch-off fall back to defaults instead of keeping the first file's 10
        // and 1.
        QCOMPARE(field("E_IP1")->text(), "192");
        QCOMPARE(field("E_IP2")->text(), "1");
        QVERIFY(!box("CB_DALI_SwitchOff")->isChecked());
    }

    // Settings the device would take but that are most likely mistakes: OK asks, Yes saves, No
    // returns to the window with nothing written.
    void okAsksBeforeSavingDoubtfulNetworkSettings_data() {
        QTest::addColumn<QString>("fieldName");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("gateway");
        QTest::addColumn<int>("warning");
        QTest::addColumn<bool>("yes");
        QTest::newRow("mask with a hole, No") << "E_SM2"
                                              << "0" << false << 481 << false;
        QTest::newRow("mask with a hole, Yes") << "E_SM2"
                                               << "0" << false << 481 << true;
        QTest::newRow("network address") << "E_IP4"
                                         << "0" << false << 482 << false;
        QTest::newRow("broadcast address") << "E_IP4"
                                           << "255" << false << 483 << true;
        QTest::newRow("gateway outside") << "E_GAT3"
                                         << "7" << true << 484 << false;
        QTest::newRow("gateway outside, unticked") << "E_GAT3"
                                                   << "7" << false << 0 << true;
    }
    // The risk prompt holds the warning, a blank line and text 485, with Save anyway and Cancel.
    // Yes closes and saves; No keeps the window, the typed text and no file. Without a warning no
    // prompt appears and the save goes through.
    void okAsksBeforeSavingDoubtfulNetworkSettings() {
        QFETCH(QString, fieldName);
        QFETCH(QString, text);
        QFETCH(bool, gateway);
        QFETCH(int, warning);
        QFETCH(bool, yes);
        open();
        if (gateway) click("CB_ModTCPs_EN_GAT");
        type(fieldName.toLatin1().constData(), text);
        prompts_.answers = {yes};
        click("Btn_OK");
        if (warning == 0) {
            QVERIFY(prompts_.shown.empty());
        } else {
            QCOMPARE(prompts_.shown.size(), size_t(1));
            QCOMPARE(prompts_.shown[0].kind, std::string("risk"));
            QCOMPARE(prompts_.shown[0].text, state_->Texts[warning] + "\n\n" + state_->Texts[485]);
            QCOMPARE(prompts_.shown[0].buttons, (std::vector<std::string>{"Save anyway", "Cancel"}));
        }
        QCOMPARE(window_->isVisible(), !yes);
        QCOMPARE(std::filesystem::exists(parGenPath()), yes);
        if (!yes) QCOMPARE(field(fieldName.toLatin1().constData())->text(), text);
    }

    // Every warning at once, in one question, and each on the field that starts its value before OK.
    void everyNetworkWarningIsListedAndMarkedAtOnce() {
        open();
        click("CB_ModTCPs_EN_GAT");
        for (const auto& [name, text] : {std::pair{"E_IP1", "127"},
                                         {"E_IP2", "0"},
                                         {"E_IP3", "0"},
                                         {"E_IP4", "1"},
                                         {"E_GAT1", "127"},
                                         {"E_GAT2", "0"},
                                         {"E_GAT3", "0"},
                                         {"E_GAT4", "1"}})
            type(name, text);
        const std::string ip = state_->Texts[1551];
        const std::string gateway = state_->Texts[1553] + "\n" + state_->Texts[1554];
        QCOMPARE(field("E_IP1")->toolTip().toStdString(), ip);
        QCOMPARE(field("E_GAT1")->toolTip().toStdString(), gateway);
        QVERIFY(!isFieldMarked(field("E_SM1")));
        QCOMPARE(find<QLabel>("L_Problems")->text(), "3 problems");
        prompts_.answers = {false};
        click("Btn_OK");
        QCOMPARE(prompts_.shown.size(), size_t(1));
        // The prompt lists the warnings in rule order, one per line, before the closing question.
        QCOMPARE(prompts_.shown[0].text, ip + "\n" + gateway + "\n\n" + state_->Texts[485]);
        QVERIFY(!std::filesystem::exists(parGenPath()));
    }

    // A missing project folder makes the save fail: one prompt naming ParGen.xml, and the window
    // stays open with the typed text.
    void aFailedSaveIsReportedAndTheWindowStaysOpen() {
        state_->ProjectDir = dir_->path() / "gone";
        state_->Set_Files();
        open();
        type("E_IP1", "10");
        click("Btn_OK");
        QCOMPARE(prompts_.shown.size(), size_t(1));
        QVERIFY(QString::fromStdString(prompts_.lastText()).contains("ParGen.xml"));
        QVERIFY(window_->isVisible());
        QCOMPARE(field("E_IP1")->text(), "10");
    }

    // The port's leading blank is saved as typed; ticked boxes are written "1" and the untouched
    // one "0".
    void okWritesEveryFieldVerbatim() {
        open();
        type("E_DALI_Console_Port", " 10002");
        click("CB_ModTCPs_EN_GAT");
        click("CB_DALI_Disable_Scan");
        click("Btn_OK");
        QVERIFY(prompts_.shown.empty());
        auto found = readParGenFile(parGenPath());
        QVERIFY(found.has_value());
        QCOMPARE((*found)[ParGenKey::ConsolePort], std::optional<std::string>(" 10002"));
        QCOMPARE((*found)[ParGenKey::EN_GAT], std::optional<std::string>("1"));
        QCOMPARE((*found)[ParGenKey::DisableScan], std::optional<std::string>("1"));
        QCOMPARE((*found)[ParGenKey::EnableDali2], std::optional<std::string>("0"));
    }

    // The title is set before any showing. After Set_Lang, text 464 becomes the port label and
    // text 1293 the DALI 2 box's tool tip.
    void setLangAppliesTheCatalogue() {
        QCOMPARE(window_->windowTitle(), "Set Communication");
        open();
        QCOMPARE(find<QLabel>("L_SW_Desc")->text(), "Set Communication Setting");
        QCOMPARE(find<QLabel>("L_SW_Code")->text(), "QS51207");
        QCOMPARE(find<QGroupBox>("GB_Modbus_TCP_Slave")->title(), " Ethernet ");
        QCOMPARE(box("CB_DALI_En_DALI2")->text(), "Enable DALI 2");
        QCOMPARE(field("E_GAT3")->toolTip(), "Insert third byte of Default Gateway");
        QCOMPARE(find("Btn_DALI_Expande")->toolTip(), "Expand");
        state_->Texts.set(464, "Porta Console DALI");
        state_->Texts.set(1293, "Abilita DALI 2");
        window_->Set_Lang();
        QCOMPARE(find<QLabel>("L_DALI_Console_Port")->text(), "Porta Console DALI");
        QCOMPARE(box("CB_DALI_En_DALI2")->toolTip(), "Abilita DALI 2");
    }

    // Each control's next in the focus chain must be the one listed after it; the loop stops one
    // short of the end.
    void tabOrderFollowsTheBoxes() {
        open();
        const char* order[] = {"E_IP1",
                               "E_IP2",
                               "E_IP3",
                               "E_IP4",
                               "E_SM1",
                               "E_SM2",
                               "E_SM3",
                               "E_SM4",
                               "E_GAT1",
                               "E_GAT2",
                               "E_GAT3",
                               "E_GAT4",
                               "CB_ModTCPs_EN_GAT",
                               "E_DALI_Console_Port",
                               "CB_DALI_SwitchOff",
                               "E_DALI_TimeOut",
                               "CB_DALI_Disable_Scan",
                               "CB_DALI_En_DALI2"};
        for (std::size_t i = 0; i + 1 < std::size(order); ++i)
            QCOMPARE(find(order[i])->nextInFocusChain(), find(order[i + 1]));
    }
};

// QTEST_MAIN creates the application and runs each private slot as a test, with init and cleanup
// around each one. The generated moc file is included because the Q_OBJECT class is declared in
// this source file.
QTEST_MAIN(ParGenWindowTest)
#include "par_gen_window_test.moc"
