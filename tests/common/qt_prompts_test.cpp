// The real message boxes where their buttons matter: a question before a step that cannot be taken back
// answers No unless its proceed button is chosen on purpose.
#include "common/qt_platform.h"
#include "common/qt_translation.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace corvane;

class QtPromptsTest : public QObject {
    Q_OBJECT
  private slots:
    void aRiskDefaultsToCancel_data();
    void aRiskDefaultsToCancel();
    void aQuestionDefaultsToNo_data();
    void aQuestionDefaultsToNo();
    void theButtonsSpeakTheCataloguesLanguage_data();
    void theButtonsSpeakTheCataloguesLanguage();
};

namespace {

// Runs `act` on the message box once it is shown.
void onBox(std::function<void(QMessageBox&)> act) {
    // confirm and confirmRisk block in a modal box, so the box is driven from the event loop: a
    // timer looks every 5 ms for an active modal QMessageBox and acts on it once.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // Ticks before the box is shown do nothing.
        if (!box) return;
        poll->stop();
        // deleteLater, as the timer is inside its own slot.
        poll->deleteLater();
        act(*box);
    });
    poll->start(5);
}

} // namespace

// Enter and Escape both answer false; only clicking the proceed button answers true, so its key
// column is unused.
void QtPromptsTest::aRiskDefaultsToCancel_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("clickProceed");
    QTest::addColumn<bool>("answer");
    QTest::newRow("Enter takes the default") << int(Qt::Key_Return) << false << false;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << false << false;
    QTest::newRow("the proceed button") << 0 << true << true;
}

void QtPromptsTest::aRiskDefaultsToCancel() {
    QFETCH(int, key);
    QFETCH(bool, clickProceed);
    QFETCH(bool, answer);
    QtPrompts prompts;
    QString defaultText, icon;
    QStringList buttons;
    onBox([&](QMessageBox& box) {
        defaultText = box.defaultButton()->text();
        icon = box.icon() == QMessageBox::Warning ? "warning" : "other";
        for (QAbstractButton* button : box.buttons())
            buttons << button->text();
        // The texts were collected in box.buttons() order, so the index of "Send anyway" finds its
        // button.
        if (clickProceed)
            box.buttons().at(buttons.indexOf("Send anyway"))->click();
        else
            QTest::keyClick(&box, Qt::Key(key));
    });
    // confirmRisk takes the message, the proceed text and the cancel text; the box must be a
    // warning with Cancel as default.
    QCOMPARE(prompts.confirmRisk("check says so", "Send anyway", "Cancel"), answer);
    QCOMPARE(defaultText, "Cancel");
    QCOMPARE(icon, "warning");
    // Sorted so the check does not rest on the order the box lists its buttons.
    buttons.sort();
    QCOMPARE(buttons, (QStringList{"Cancel", "Send anyway"}));
}

void QtPromptsTest::aQuestionDefaultsToNo_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("answer");
    QTest::newRow("Enter takes the default") << int(Qt::Key_Return) << false;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << false;
    QTest::newRow("Y chooses Yes") << int(Qt::Key_Y) << true;
}

void QtPromptsTest::aQuestionDefaultsToNo() {
    QFETCH(int, key);
    QFETCH(bool, answer);
    QtPrompts prompts;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    onBox([&](QMessageBox& box) {
        // The default must be the No standard button.
        defaultButton = box.standardButton(box.defaultButton());
        QTest::keyClick(&box, Qt::Key(key));
    });
    QCOMPARE(prompts.confirm("Replace the file?"), answer);
    QCOMPARE(defaultButton, QMessageBox::No);
}

// Rows run in order: the English row follows the Italian ones and shows the earlier translation
// dropped. The language name matches regardless of case, and an unknown one loads nothing.
void QtPromptsTest::theButtonsSpeakTheCataloguesLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("translated");
    QTest::addColumn<QStringList>("buttons");
    QTest::newRow("Italiano") << "Italiano" << true << QStringList{"No", "S\u00EC"};
    QTest::newRow("written as the file names it") << "ITALIANO" << true << QStringList{"No", "S\u00EC"};
    QTest::newRow("English after Italiano") << "English" << false << QStringList{"No", "Yes"};
    QTest::newRow("a language Qt does not know") << "Elvish" << false << QStringList{"No", "Yes"};
}

void QtPromptsTest::theButtonsSpeakTheCataloguesLanguage() {
    QFETCH(QString, language);
    QFETCH(bool, translated);
    // useQtTranslation returns whether a translation of Qt's own texts was loaded.
    QCOMPARE(useQtTranslation(language.toStdString()), translated);
    QtPrompts prompts;
    QStringList buttons;
    onBox([&](QMessageBox& box) {
        for (QAbstractButton* button : box.buttons())
            buttons << button->text().remove('&');
        QTest::keyClick(&box, Qt::Key_Escape);
    });
    prompts.confirm("Replace the file?");
    buttons.sort();
    QTEST(buttons, "buttons");
}

// Creates the QApplication the message boxes need and runs each private slot with its data rows.
QTEST_MAIN(QtPromptsTest)
#include "qt_prompts_test.moc"
