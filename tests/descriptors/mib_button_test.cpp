// The main window's hidden MIB button, offscreen, with the file dialog substituted: the dialog in the
// configuration folder, the question before replacing, the module written from SNMP_Trap.xml with the object
// names kept, and the files that stop it with nothing written.
#include "tests/support/configuration_windows.h"

#include <QTest>

#include <filesystem>

using namespace corvane;
namespace fs = std::filesystem;

class MibButtonTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testing::ConfigurationWindows> f;
    const fs::path kData = CORVANE_DESCRIPTORS_TEST_DATA;

    fs::path out() const { return f->dir / "gateway.mib"; }
    void press() { QVERIFY(f->press("Btn_SNMP_MIB").isEmpty()); }

  private slots:
    void init() { f = std::make_unique<testing::ConfigurationWindows>(); }
    void cleanup() { f.reset(); }

    void withoutAnSnmpFileTheDefaultModuleIsWritten() {
        f->files.answers.push_back(out());
        press();
        QCOMPARE(f->files.shown.size(), size_t(1));
        const FileDialogs::Request& request = f->files.shown[0].request;
        QCOMPARE(f->files.shown[0].kind, std::string("save"));
        QCOMPARE(request.startFolder, f->project());
        QCOMPARE(request.filter, std::string("Management Information Base (*.mib)|*.mib"));
        QCOMPARE(request.defaultExtension, std::string("mib"));
        QVERIFY(f->prompts.shown.empty());
        QCOMPARE(testing::readFile(out()), testing::readFile(kData / "default.mib"));
        QCOMPARE(f->state->MibInputNames.size(), size_t(64));
        QCOMPARE(f->state->MibInputNames.back(), std::string("lampADV63"));
        QCOMPARE(f->state->MibOutputNames.front(), std::string("lamp0"));
    }

    void theEntriesOfTheSnmpFileAreDescribed() {
        fs::copy_file(kData / "mixed" / "SNMP_Trap.xml", f->file(ProjectFile::SnmpTrap));
        f->files.answers.push_back(out());
        press();
        QCOMPARE(testing::readFile(out()), testing::readFile(kData / "mixed.mib"));
        QCOMPARE(f->state->MibInputNames, (std::vector<std::string>{"temp1", "", "level-a", "name1"}));
        QCOMPARE(f->state->MibOutputNames, (std::vector<std::string>{"setpoint1", "", ""}));
    }

    void anExistingFileIsReplacedOnlyAfterYes() {
        f->dir.write("gateway.mib", "old");
        f->files.answers = {out(), out()};
        f->prompts.answers = {false, true};
        press();
        QCOMPARE(f->prompts.shown.size(), size_t(1));
        QCOMPARE(f->prompts.shown[0].kind, std::string("confirm"));
        QCOMPARE(f->prompts.shown[0].text, f->state->Texts[905] + '\n' + out().string());
        QCOMPARE(testing::readFile(out()), std::string("old"));
        press();
        QCOMPARE(testing::readFile(out()), testing::readFile(kData / "default.mib"));
    }

    void cancelWritesNothing() {
        press(); // the dialog's script is empty: Cancel
        QCOMPARE(f->files.shown.size(), size_t(1));
        QVERIFY(f->prompts.shown.empty());
        QVERIFY(fs::is_empty(f->project()));
    }

    // The writer stops with the trap editor's own message for a file the editor cannot open, and names the
    // entry it cannot describe.
    void filesThatStopTheWriterWriteNothing_data() {
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("message");
        QTest::newRow("no write table") << "<SNMP_Trap><SNMP_Trap_Read/></SNMP_Trap>"
                                        << "\": has no \"SNMP_Trap_Write\" element";
        QTest::newRow("invalid object name")
            << "<SNMP_Trap><SNMP_Trap_Read/><SNMP_Trap_Write><row Community_Name=\"c\" Type=\"Int\"/>"
               "<row Community_Name=\"c\" Type=\"Int\" Description=\"Lamp 1\"/></SNMP_Trap_Write></SNMP_Trap>"
            << "\": SNMP Write row 2: the description \"Lamp 1\" is not a valid object name";
    }
    void filesThatStopTheWriterWriteNothing() {
        QFETCH(QString, content);
        QFETCH(QString, message);
        f->dir.write("PROJECTS/Plant/SNMP_Trap.xml", content.toStdString());
        f->state->MibInputNames = {"earlier"};
        f->files.answers.push_back(out());
        press();
        QCOMPARE(f->prompts.shown.size(), size_t(1));
        QCOMPARE(f->prompts.shown[0].kind, std::string("error"));
        const QString shown = QString::fromStdString(f->prompts.shown[0].text);
        QVERIFY2(shown.startsWith("File \"" +
                                  QString::fromStdString(f->file(ProjectFile::SnmpTrap).string()) + message),
                 qPrintable(shown));
        QVERIFY(!fs::exists(out()));
        QVERIFY(f->state->MibInputNames.empty());
    }

    void aFileThatCannotBeWrittenIsNamed() {
        const fs::path missing = f->dir / "gone" / "gateway.mib";
        f->files.answers.push_back(missing);
        press();
        QCOMPARE(f->prompts.shown.size(), size_t(1));
        QCOMPARE(f->prompts.shown[0].kind, std::string("error"));
        QVERIFY(QString::fromStdString(f->prompts.shown[0].text)
                    .startsWith("File \"" + QString::fromStdString(missing.string()) + "\": "));
    }
};

QTEST_MAIN(MibButtonTest)
#include "mib_button_test.moc"
