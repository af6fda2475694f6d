/*
 * Paints a DiagramLayout with QPainter, using the same drawing constants as the SVG so that the
 * printed picture matches the HTML one. paintDiagram sets the font and antialiasing, draws only
 * the boxes and arrows reaching into the given vertical range, and restores the painter state
 * afterwards.
 */
#include "app/report_diagram_painter.h"

#include "app/report_font.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace corvane {

namespace {

QColor colour(std::string_view name) {
    // The name is passed with its size because a string_view need not end in a null.
    return QColor(QLatin1String(name.data(), static_cast<qsizetype>(name.size())));
}

void paintBox(QPainter& painter, const DiagramBox& box) {
    painter.setPen(QPen(colour(kDiagramBoxLine), 1));
    painter.setBrush(colour(box.fill));
    painter.drawRoundedRect(QRectF(box.x, box.y, box.width, box.height), kDiagramCorner, kDiagramCorner);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(box.x + kDiagramTextLeft, box.y + kDiagramTextBaseline),
                     QString::fromStdString(box.text));
}

// The line ends under the tip of its head, as an SVG marker draws it.
void paintArrow(QPainter& painter, const DiagramArrow& arrow) {
    const QPointF from(arrow.x1, arrow.y1);
    const QPointF tip(arrow.x2, arrow.y2);
    painter.setPen(QPen(colour(kDiagramArrowLine), 1));
    painter.drawLine(from, tip);
    const QPointF along = tip - from;
    const qreal length = std::hypot(along.x(), along.y());
    // A zero-length arrow keeps its line but gets no head, which avoids dividing by zero.
    if (length <= 0) return;
    const QPointF unit = along / length;
    const QPointF across(-unit.y(), unit.x());
    // The head's base is 6 units back along the line, with 3 units on each side of it.
    const QPointF base = tip - unit * kDiagramArrowHead;
    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(base + across * (kDiagramArrowHead / 2.0));
    head.lineTo(base - across * (kDiagramArrowHead / 2.0));
    head.closeSubpath();
    painter.fillPath(head, colour(kDiagramArrowLine));
}

} // namespace

void paintDiagram(QPainter& painter, const DiagramLayout& layout, int top, int bottom) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font = reportFont();
    font.setPixelSize(kDiagramFontSize);
    painter.setFont(font);
    for (const DiagramBox& box : layout.boxes)
        if (box.y < bottom && box.y + box.height > top) paintBox(painter, box);
    for (const DiagramArrow& arrow : layout.arrows)
        if (std::min(arrow.y1, arrow.y2) < bottom && std::max(arrow.y1, arrow.y2) + 1 > top)
            paintArrow(painter, arrow);
    painter.restore();
}

} // namespace corvane
