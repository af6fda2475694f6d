/*
 * MatrixFigure draws the inputs-by-targets matrix as a ReportFigure. Its first row is a header
 * with the input title and rotated target names, followed by one row per input with a dot in each
 * column that input drives. Figure row 0 is the header and row i + 1 is input i, and bandTop turns
 * rows into figure units. paint draws only the header and the input rows reaching into the
 * requested range. The columns come from drivenTargets over the inputs.
 */
#include "app/report_matrix_painter.h"

#include "app/report_font.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace corvane {

namespace {

constexpr int kLabelWidth = 150;
constexpr int kCellWidth = 8;
constexpr int kHeaderHeight = 64;
constexpr int kRowHeight = 10;
constexpr int kFontSize = 7;
const QPen kGrid(QColor(0x99, 0x99, 0x99), 0.5);
const QColor kHeaderFill(0xe8, 0xe8, 0xe8);

QString qt(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

MatrixFigure::MatrixFigure(std::vector<DrivenInput> inputs, std::string inputTitle)
    : inputs_(std::move(inputs)), targets_(drivenTargets(inputs_)), inputTitle_(std::move(inputTitle)) {}

int MatrixFigure::width() const {
    // The +1 leaves room for the right border line: 3 targets give 150 + 24 + 1 = 175.
    return kLabelWidth + static_cast<int>(targets_.size()) * kCellWidth + 1;
}

int MatrixFigure::bandTop(std::size_t row) const {
    // Row 1 starts at 64 and row 3 at 84; row `rows` gives the figure's full height.
    return row == 0 ? 0 : kHeaderHeight + static_cast<int>(row - 1) * kRowHeight;
}

void MatrixFigure::paintHeader(QPainter& painter) const {
    // Subtracting 1 puts the right border on the last column's boundary.
    const QRectF header(0, 0, width() - 1, kHeaderHeight);
    painter.fillRect(header, kHeaderFill);
    painter.setPen(kGrid);
    painter.drawRect(header);
    for (std::size_t column = 0; column < targets_.size(); ++column) {
        const int left = kLabelWidth + static_cast<int>(column) * kCellWidth;
        painter.drawLine(left, 0, left, kHeaderHeight);
    }
    painter.setPen(Qt::black);
    painter.drawText(QRectF(2, 0, kLabelWidth - 4, kHeaderHeight - 2), Qt::AlignLeft | Qt::AlignBottom,
                     qt(inputTitle_));
    for (std::size_t column = 0; column < targets_.size(); ++column) {
        const int left = kLabelWidth + static_cast<int>(column) * kCellWidth;
        // The name reads upwards, its end at the column's foot.
        painter.save();
        // After the -90 rotation the baseline runs upwards, so the name starts at the column's
        // foot, 2 units above the header's bottom.
        painter.translate(left + kCellWidth - 1, kHeaderHeight - 2);
        painter.rotate(-90);
        painter.drawText(QPointF(0, 0), qt(targets_[column]));
        painter.restore();
    }
}

void MatrixFigure::paintInput(QPainter& painter, std::size_t index) const {
    const DrivenInput& input = inputs_[index];
    const int top = bandTop(index + 1);
    painter.setPen(kGrid);
    painter.drawRect(QRectF(0, top, width() - 1, kRowHeight));
    for (std::size_t column = 0; column < targets_.size(); ++column) {
        const int left = kLabelWidth + static_cast<int>(column) * kCellWidth;
        painter.drawLine(left, top, left, top + kRowHeight);
    }
    painter.setPen(Qt::black);
    painter.save();
    // The clip keeps a long label from running into the target cells.
    painter.setClipRect(QRectF(0, top, kLabelWidth, kRowHeight), Qt::IntersectClip);
    painter.drawText(QRectF(2, top, kLabelWidth - 4, kRowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     qt("R" + std::to_string(input.row) + " " + input.label));
    painter.restore();
    for (std::size_t column = 0; column < targets_.size(); ++column) {
        const int left = kLabelWidth + static_cast<int>(column) * kCellWidth;
        if (std::find(input.targets.begin(), input.targets.end(), targets_[column]) == input.targets.end())
            continue;
        QPainterPath dot;
        // The dot has radius 2.2 and is centred in its 8 by 10 cell.
        dot.addEllipse(QPointF(left + kCellWidth / 2.0, top + kRowHeight / 2.0), 2.2, 2.2);
        painter.fillPath(dot, Qt::black);
    }
}

void MatrixFigure::paint(QPainter& painter, int top, int bottom) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font = reportFont();
    font.setPixelSize(kFontSize);
    painter.setFont(font);
    // The header is drawn only when the range starts within its 64 units.
    if (top < kHeaderHeight) paintHeader(painter);
    for (std::size_t index = 0; index < inputs_.size(); ++index) {
        const int rowTop = bandTop(index + 1);
        // A row is drawn when it overlaps the range at all, so a row cut by a band edge is painted
        // in both bands.
        if (rowTop < bottom && rowTop + kRowHeight > top) paintInput(painter, index);
    }
    painter.restore();
}

} // namespace corvane
