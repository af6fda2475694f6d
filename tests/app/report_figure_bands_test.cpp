// A figure cut into bands flowing over a document's pages: a band that a page break puts at a page's top is
// headed again by the figure's head rows, a band further down the page is not.
#include "app/gui_session.h"
#include "app/report_figure_bands.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>
#include <utility>
#include <vector>

namespace corvane {
namespace {

using Painted = std::vector<std::pair<int, int>>; // the rows asked for, as (top, bottom), on one page

constexpr int kRowHeight = 10;

// 30 rows of 10 units, recording what each page asks it to paint.
class RecordedFigure : public ReportFigure {
  public:
    RecordedFigure(std::size_t headRows, std::vector<Painted>& pages) : headRows_(headRows), pages_(pages) {}
    int width() const override { return 100; }
    std::size_t rows() const override { return 30; }
    std::size_t headRows() const override { return headRows_; }
    int bandTop(std::size_t row) const override { return static_cast<int>(row) * kRowHeight; }
    void paint(QPainter&, int top, int bottom) const override { pages_.back().emplace_back(top, bottom); }

  private:
    std::size_t headRows_;
    std::vector<Painted>& pages_;
};

std::vector<Painted> paintPages(std::size_t headRows) {
    const GuiSession gui;
    std::vector<Painted> pages;
    QTextDocument document;
    document.setDocumentMargin(0);
    document.setPageSize(QSizeF(100, 200)); // two bands of 8 rows and a bit
    auto* bands = new ReportFigureBands(std::make_unique<RecordedFigure>(headRows, pages), 100,
                                        QTextFormat::UserObject + 1, document);
    QTextCursor cursor(&document);
    bands->insert(cursor);
    bands->registerWith(document);
    // Laid out again now that the bands can be measured, as the report does.
    document.markContentsDirty(0, document.characterCount());
    ReportFigureBands::repeatHeads(document);
    QImage image(100, 200, QImage::Format_RGB32);
    for (int page = 0; page < document.pageCount(); ++page) {
        pages.emplace_back();
        QPainter painter(&image);
        painter.translate(0, -page * 200);
        document.drawContents(&painter, QRectF(0, page * 200, 100, 200));
    }
    return pages;
}

TEST(ReportFigureBands, RepeatTheHeadOnlyAtTheTopOfALaterPage) {
    const struct {
        const char* name;
        std::size_t headRows;
        std::vector<Painted> pages;
    } cases[] = {
        {"a table's titles", 1, {{{0, 80}, {80, 160}}, {{0, 10}, {160, 240}, {240, 300}}}},
        {"a picture without a head", 0, {{{0, 80}, {80, 160}}, {{160, 240}, {240, 300}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(paintPages(c.headRows), c.pages);
    }
}

} // namespace
} // namespace corvane
