// Every column header of every table window shows its whole text at the width the window opens with, in
// each shipped language: after a language change while the window has been opened once, and at its next
// opening.
#include "common/table/table_model.h"
#include "common/table/table_view.h"
#include "tests/support/configuration_windows.h"

#include <QHeaderView>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTest>

#include <filesystem>

using namespace corvane;

namespace {

// The header text of `col` as the header draws it in its column: elided when the column is too narrow.
QString drawnHeader(const TableView& view, int col) {
    const QHeaderView* header = view.horizontalHeader();
    QStyleOptionHeader option;
    option.initFrom(header);
    option.rect = QRect(0, 0, view.columnWidth(col), header->height());
    option.section = col;
    option.text = view.model()->headerData(col, Qt::Horizontal, Qt::DisplayRole).toString();
    const QRect label = header->style()->subElementRect(QStyle::SE_HeaderLabel, &option, header);
    return option.fontMetrics.elidedText(option.text, Qt::ElideRight, label.width());
}

} // namespace

class TableHeadersTest : public QObject {
    Q_OBJECT

    // The headers that do not show whole in the tables made so far (every window is the main window's child),
    // named by window, table and column.
    static QStringList cutHeaders(const testing::ConfigurationWindows& f) {
        QStringList cut;
        for (const TableView* view : f.windows->creationOrder().front()->findChildren<TableView*>())
            for (int col = 0; col < view->model()->columnCount(); ++col) {
                if (view->isColumnHidden(col)) continue;
                const QString whole = view->model()->headerData(col, Qt::Horizontal).toString();
                if (drawnHeader(*view, col) != whole)
                    cut << QStringLiteral("%1 %2 column %3 \"%4\" (%5 px)")
                               .arg(view->window()->objectName(), view->objectName())
                               .arg(col)
                               .arg(whole)
                               .arg(view->columnWidth(col));
            }
        return cut;
    }

  private slots:
    void everyHeaderShowsItsWholeTextInEveryLanguage() {
        testing::ConfigurationWindows f;
        std::filesystem::copy(CORVANE_LANGUAGE_DIR, f.dir / "LANGUAGE");
        for (const char* language : {"English", "Italiano", "English"}) {
            f.state->LanguageName = language;
            f.state->Texts.InitLanguage(f.state->LanguageDir, f.state->LanguageName);
            f.main().Change_Language();
            QStringList cut = cutHeaders(f); // the tables of the last opening, in the new language
            for (QWidget* window : f.windows->creationOrder()) {
                if (window == &f.main()) continue;
                window->show(); // a window that refuses to load stays hidden, its tables made
                window->hide();
            }
            QVERIFY(f.main().findChildren<TableView*>().size() >= 17); // a table at least per editor
            cut << cutHeaders(f);
            QVERIFY2(cut.isEmpty(),
                     qPrintable(QString::fromLatin1(language) + QStringLiteral(":\n") + cut.join('\n')));
        }
    }
};

QTEST_MAIN(TableHeadersTest)
#include "table_headers_test.moc"
