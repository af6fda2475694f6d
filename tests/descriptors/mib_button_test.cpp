// The main window's hidden MIB button, offscreen, with the file dialog substituted: the dialog in the
// configuration folder, the question before replacing, the module written from SNMP_Trap.xml with the object
// names kept, and the files that stop it (those the trap editor refuses, as `corvane-cli mib` refuses them)
// with nothing written.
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
        fs::copy_file(kData / "checked" / "SNMP_Trap.xml", f->file(ProjectFile::SnmpTrap));
        f->files.answers.push_back(out());
        press();
        QVERIFY(f->prompts.shown.empty());
        QCOMPARE(testing::readFile(out()), testing::readFile(kData / "checked.mib"));
        QCOMPARE(f->state->MibInputNames, (std::vector<std::string>{"temp1", "name1"})); // enabled rows
        QCOMPARE(f->state->MibOutputNames, (std::vector<std::string>{"setpoint1"}));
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

    // A file the trap editor cannot open or whose rows it refuses stops the button before it asks where to
    // write, every problem named as check names it; the names stay those of the last module written. (The
    // writer's own refusals of what the editor passes are `corvane-cli mib --force`'s tests.)
    void filesTheEditorRefusesWriteNothing_data() {
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("problems");
        QTest::newRow("no write table") << "<SNMP_Trap><SNMP_Trap_Read/></SNMP_Trap>"
                                        << "SNMP_Trap.xml: has no \"SNMP_Trap_Write\" element";
        QTest::newRow("too many bytes")
            << "<SNMP_Trap><SNMP_Trap_Read><row Enable=\"Y\" Community_Name=\"public\" Type=\"String\" "
               "On_Timer=\"N\" Position=\"0\" Bit=\"0\" NumBits=\"20\" Description=\"level\" "
               "IP_Address=\"192.168.2.16\" "
               "Conversion=\"None\"/></SNMP_Trap_Read><SNMP_Trap_Write/></SNMP_Trap>"
            << "SNMP_Trap.xml: Error row 1!! [SNMP Read] Num Bytes must be between 1 and 16 for the Type "
               "String";
        QTest::newRow("names the writer would take")
            << QString::fromStdString(testing::readFile(kData / "mixed" / "SNMP_Trap.xml"))
            << "SNMP_Trap.xml: Error row 4!! [SNMP Read] Description must start with a lower-case letter "
               "followed "
               "by letters and digits\nSNMP_Trap.xml: Error!! The Descriptions must be all differents";
    }
    void filesTheEditorRefusesWriteNothing() {
        QFETCH(QString, content);
        QFETCH(QString, problems);
        f->dir.write("PROJECTS/Plant/SNMP_Trap.xml", content.toStdString());
        f->state->MibInputNames = {"earlier"};
        f->files.answers.push_back(out());
        press();
        QVERIFY(f->files.shown.empty());
        QCOMPARE(f->prompts.shown.size(), size_t(1));
        QCOMPARE(f->prompts.shown[0].kind, std::string("error"));
        QCOMPARE(QString::fromStdString(f->prompts.shown[0].text),
                 "No MIB written: the files it is made from have problems their windows refuse:\n" +
                     problems);
        QVERIFY(!fs::exists(out()));
        QCOMPARE(f->state->MibInputNames, std::vector<std::string>{"earlier"});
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
