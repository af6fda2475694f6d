// The windows' warning for a file that had other names (hard links): shown once the write has returned to
// the event loop, for a write of any thread, and no longer after it is stopped.
#include "common/safe_write.h"
#include "common/separated_names_warning.h"
#include "tests/support/fake_platform.h"
#include "tests/support/numbered_texts.h"
#include "tests/support/temp_dir.h"

#include <QCoreApplication>
#include <QTest>

#include <filesystem>
#include <thread>

namespace fs = std::filesystem;
using namespace corvane;

class SeparatedNamesWarningTest : public QObject {
    Q_OBJECT
  private slots:
    void aFileWithOtherNamesIsWarnedAboutAfterItsWrite();
};

void SeparatedNamesWarningTest::aFileWithOtherNamesIsWarnedAboutAfterItsWrite() {
    testing::TempDir dir;
    testing::FakePrompts prompts;
    testing::NumberedTexts texts;
    showSeparatedNamesWarnings(prompts, texts);
    const fs::path file = dir.write("DALI_Access.xml", "old");
    fs::create_hard_link(file, dir / "kept.xml");
    writeFileAtomically(file, "new");
    QVERIFY(prompts.shown.empty()); // never while the write is under way
    QCoreApplication::processEvents();
    QCOMPARE(prompts.shown.size(), size_t(1));
    QCOMPARE(prompts.shown[0].kind, std::string("warning"));
    QCOMPARE(prompts.shown[0].text, "<1166>\n" + file.string());

    fs::create_hard_link(file, dir / "kept again.xml");
    std::thread([&] { writeFileAtomically(file, "from a thread"); }).join();
    writeFileAtomically(dir / "kept.xml", "one name only"); // its other names went with the first write
    QCoreApplication::processEvents();
    QCOMPARE(prompts.shown.size(), size_t(2));

    stopSeparatedNamesWarnings();
    fs::create_hard_link(file, dir / "a third.xml");
    writeFileAtomically(file, "untold");
    QCoreApplication::processEvents();
    QCOMPARE(prompts.shown.size(), size_t(2));
}

QTEST_MAIN(SeparatedNamesWarningTest)
#include "separated_names_warning_test.moc"
