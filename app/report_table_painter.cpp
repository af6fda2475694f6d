/*
 * Paints a ReportTable as fixed-height rows, without laying out its cells as text. The constructor
 * measures every title and cell once and turns each column's widest text, plus padding and up to
 * kWidestColumn, into the edges in lefts_. width, bandTop and paint all read those edges. Row 0 is
 * the titles and row n is the n-th table row, each kRowHeight units high, so paint draws only the
 * rows whose band meets the range it is asked for.
 */
#include "app/report_table_painter.h"

#include "app/report_font.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace corvane {

namespace {

constexpr int kFontSize = 13; // 10 pt, as the document's text
constexpr int kRowHeight = 18;
constexpr int kPadding = 4;
constexpr int kWidestColumn = 260;
const QPen kLine(QColor(0x99, 0x99, 0x99), 1);
const QColor kTitleFill(0xe8, 0xe8, 0xe8);

QFont tableFont(bool bold) {
    QFont font = reportFont(bold);
    font.setPixelSize(kFontSize);
    return font;
}

} // namespace

TableFigure::TableFigure(ReportTable table)
    : table_(std::move(table)), font_(tableFont(false)), titleFont_(tableFont(true)) {
    const QFontMetricsF plain(font_);
    const QFontMetricsF bold(titleFont_);
    std::vector<qreal> widths(table_.titles.size(), 0);
    for (std::size_t column = 0; column < widths.size(); ++column)
        widths[column] = bold.horizontalAdvance(QString::fromStdString(table_.titles[column]));
    for (const std::vector<std::string>& row : table_.rows)
        for (std::size_t column = 0; column < row.size() && column < widths.size(); ++column)
            widths[column] =
                std::max(widths[column], plain.horizontalAdvance(QString::fromStdString(row[column])));
    int left = 0;
    for (const qreal width : widths) {
        lefts_.push_back(left);
        // Example: a widest text of 37.2 units becomes ceil 38 plus 8 padding, 46; one measuring
        // 300 becomes 308, cut to 260, and its longer cells are elided when painted.
        left += std::min(kWidestColumn, static_cast<int>(std::ceil(width)) + 2 * kPadding);
    }
    lefts_.push_back(left);
}

int TableFigure::width() const {
    // The extra unit leaves room for the 1-wide right border drawn along lefts_.back().
    return lefts_.back() + 1;
}

int TableFigure::bandTop(std::size_t row) const {
    return static_cast<int>(row) * kRowHeight;
}

void TableFigure::paintRow(QPainter& painter, const std::vector<std::string>& cells, int top,
                           bool titles) const {
    const QRectF line(0, top, lefts_.back(), kRowHeight);
    if (titles) painter.fillRect(line, kTitleFill);
    painter.setPen(kLine);
    painter.drawRect(line);
    // Only the inner dividers are drawn here: the first and last edges are the sides of the
    // rectangle above.
    for (std::size_t column = 1; column + 1 < lefts_.size(); ++column)
        painter.drawLine(lefts_[column], top, lefts_[column], top + kRowHeight);
    painter.setPen(Qt::black);
    painter.setFont(titles ? titleFont_ : font_);
    const QFontMetricsF metrics(painter.font());
    // lefts_ has one entry per title plus one, so a row's cells beyond the titles are skipped, and
    // a short row leaves its last columns blank.
    for (std::size_t column = 0; column < cells.size() && column + 1 < lefts_.size(); ++column) {
        const qreal room = lefts_[column + 1] - lefts_[column] - 2 * kPadding;
        const QString text = metrics.elidedText(QString::fromStdString(cells[column]), Qt::ElideRight, room);
        painter.drawText(QRectF(lefts_[column] + kPadding, top, room, kRowHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, text);
    }
}

void TableFigure::paint(QPainter& painter, int top, int bottom) const {
    painter.save();
    // The titles are band 0, so they are drawn only when the painted range begins inside the first
    // kRowHeight units.
    if (top < kRowHeight) paintRow(painter, table_.titles, 0, true);
    for (std::size_t row = 0; row < table_.rows.size(); ++row) {
        const int rowTop = bandTop(row + 1);
        // A row is drawn when its band overlaps [top, bottom): with top 36 and bottom 90, the
        // bands at 36, 54 and 72 are drawn, while those at 18 and 90 are not.
        if (rowTop < bottom && rowTop + kRowHeight > top) paintRow(painter, table_.rows[row], rowTop, false);
    }
    painter.restore();
}

} // namespace corvane
