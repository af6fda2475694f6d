// The SNMP manager window, offscreen, reached through the main window's hidden button: its look, the
// passwords shown as bullets except while edited, the typing limit of the user, a refused OK, a row command
// and the file OK writes with the passwords as typed.
#include "common/table/table_file.h"
#include "common/table/table_model.h"
#include "common/table/table_view.h"
#include "editors/bacnet_snmp/snmp_manager_file.h"
#include "tests/support/configuration_windows.h"

#include <QChar>
#include <QDialog>
#include <QLineEdit>
#include <QModelIndex>
#include <QPushButton>
#include <QSize>
#include <QTabWidget>
#include <QTest>

#include <filesystem>

using namespace corvane;
namespace fs = std::filesystem;
using C = SnmpManagerColumn;

// Each slot gets a fresh ConfigurationWindows from init() with the golden SNMP_Manager.xml copied
// in, and cleanup() drops it, so no test sees another's changes.
class SnmpManagerWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testing::ConfigurationWindows> f;
    // CORVANE_SNMP_TEST_DATA is a build definition naming the folder of the test data.
    const fs::path kGolden = fs::path(CORVANE_SNMP_TEST_DATA) / "SNMP_Manager.xml";

    // The grid is found by object name, so renaming it in the window breaks every test here.
    static TableView* table(QDialog* window) { return window->findChild<TableView*>("ACG_SNMP"); }
    static TableGrid& grid(QDialog* window) { return table(window)->tableModel()->grid(); }
    static QPushButton* button(QDialog* window, const char* name) {
        return window->findChild<QPushButton*>(name);
    }
    // The line editor of a cell, opened as a double click opens it.
    static QLineEdit* editCell(QDialog* window, int row, C cell) {
        TableView* view = table(window);
        const QModelIndex index = view->tableModel()->cellIndex(row, column(cell));
        // The cell is made current first so that the editor opens on it, as a double click would.
        view->setCurrentIndex(index);
        view->edit(index);
        // The open editor is a child of the view, so the first line editor found is this cell's.
        return view->findChild<QLineEdit*>();
    }
    fs::path managerFile() const { return f->file(ProjectFile::SnmpManager); }

  private slots:
    void init() {
        f = std::make_unique<testing::ConfigurationWindows>();
        // With its default options, copy_file fails if the target already exists.
        fs::copy_file(kGolden, managerFile());
    }
    void cleanup() { f.reset(); }

    void looksAsDesignedAndHidesThePasswords() {
        const QStringList opened = f->press("Btn_SNMP_Manager_Access", [](QDialog* window) {
            QCOMPARE(window->windowTitle(), QString("Set SNMP Manager Access"));
            QCOMPARE(window->size(), QSize(1230, 337));
            // The manager window has a single table and no tabs.
            QVERIFY(!window->findChild<QTabWidget*>());
            TableModel* model = table(window)->tableModel();
            QCOMPARE(model->rowCount(), 512);
            QCOMPARE(model->columnCount(), 23);
            QCOMPARE(model->headerData(22, Qt::Horizontal, Qt::DisplayRole).toString(), QString("Mnemonic"));
            QCOMPARE(model->headerData(19, Qt::Horizontal, Qt::ToolTipRole).toString(),
                     QString("Select the SNMPv3 Security Level"));
            QCOMPARE(model->grid().column(5).width, 100);
            const QModelIndex authPass = model->cellIndex(2, column(C::AuthPass));
            // Row 2's Auth Pass shows one bullet (U+2022) per character. Its 15 characters give 15
            // bullets, and the Priv Pass "pr1v pass" gives 9.
            QCOMPARE(model->data(authPass, Qt::DisplayRole).toString(), QString(15, QChar(0x2022)));
            QCOMPARE(model->data(model->cellIndex(2, column(C::PrivPass)), Qt::DisplayRole).toString(),
                     QString(9, QChar(0x2022)));
            QLineEdit* editor = editCell(window, 2, C::AuthPass);
            QVERIFY(editor);
            // While edited, the same cell shows the password as stored, special characters
            // included, with normal echo.
            QCOMPARE(editor->text(), QString("s3cr<t & \"more\""));
            QCOMPARE(editor->echoMode(), QLineEdit::Normal);
            window->reject();
        });
        // Only this window opened, and rejecting it unchanged showed no prompt.
        QCOMPARE(opened, QStringList{"TFSNMPManagerAccess"});
        QVERIFY(f->prompts.shown.empty());
    }

    void theUserTakesAtMost15Characters() {
        f->press("Btn_SNMP_Manager_Access", [](QDialog* window) {
            QLineEdit* editor = editCell(window, 4, C::User);
            QVERIFY(editor);
            QTest::keyClicks(editor, "a-user-name-longer-than-fifteen");
            // Typing stops at 15 characters: "a-user-name-lon" is the first 15 of the typed text.
            QCOMPARE(editor->text(), QString("a-user-name-lon"));
            window->reject();
        });
    }

    void aRefusedOkNamesTheRowAndWritesNothing() {
        bool openAfterOk = false;
        std::string refusal;
        f->press("Btn_SNMP_Manager_Access", [&](QDialog* window) {
            // The OID is set on the grid directly, without an editor, so OK is the first step to
            // check row 3.
            grid(window).setText(3, column(C::Oid), "");
            button(window, "Btn_OK")->click();
            // Read before reject(): a refused OK leaves the window open.
            openAfterOk = window->isVisible();
            refusal = f->prompts.lastText();
            window->reject(); // asks before dropping the change: the prompts answer Yes
        });
        QVERIFY(openAfterOk);
        QCOMPARE(refusal, std::string("Error row 3!! OID string is missing"));
        // The file matches the golden one byte for byte, so nothing was written.
        QCOMPARE(testing::readFile(managerFile()), testing::readFile(kGolden));
    }

    void okWritesTheRowsWithThePasswordsAsTyped() {
        f->press("Btn_SNMP_Manager_Access", [](QDialog* window) {
            table(window)->setCurrentCell(1, 2);
            // Row 1 is current, and its number is the one the delete prompt names.
            button(window, "Btn_DelRow")->click(); // the prompts answer Yes
            button(window, "Btn_OK")->click();
        });
        // OK itself asks nothing, so the delete prompt is the only one shown.
        QCOMPARE(f->prompts.shown.size(), size_t(1));
        QCOMPARE(f->prompts.shown[0].text, std::string("Are you sure to delete the Row number 1"));
        const std::string written = testing::readFile(managerFile());
        // The first row written is the golden's former row 2, disabled and at 192.168.1.11.
        QVERIFY(written.starts_with("<SNMP_Agent_Access><row Enable=\"N\" IP_Address=\"192.168.1.11\""));
        // The passwords are written as typed, with <, & and quotes escaped only in the XML.
        QVERIFY(written.find("Auth_Pass=\"s3cr&lt;t &amp; &quot;more&quot;\" Priv_Pass=\"pr1v pass\"") !=
                std::string::npos);
        std::vector<TableGrid> tables;
        // Reloading the written file reads two rows from its single table.
        QCOMPARE(loadTableFile(snmpManagerFile(), managerFile(), tables).rowsRead, std::vector<int>{2});
    }
};

QTEST_MAIN(SnmpManagerWindowTest)
#include "snmp_manager_window_test.moc"
