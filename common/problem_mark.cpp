/*
 * Marks a field that has a problem with a child frame widget, found again by its object name, that
 * paints a two-pixel outline over the field. markField creates the frame on the field's first
 * problem, sizes it to the field, raises it above the field's other children and puts the message
 * in the tooltip. An empty message hides the frame and restores the hint, so isFieldMarked, which
 * reads the frame's visibility, follows the last markField call.
 */
#include "common/problem_mark.h"

#include <QPainter>
#include <QPalette>
#include <QWidget>

namespace corvane {

namespace {

constexpr int kProblemsText = 1360;   // "%d problems"
constexpr int kOneProblemText = 1361; // "1 problem"
const char* const kFrameName = "ProblemFrame";

// Drawn over the field it frames; the mouse, the tooltip and the typing go through it to the field.
class ProblemFrame : public QWidget {
  public:
    explicit ProblemFrame(QWidget* field) : QWidget(field) {
        setObjectName(kFrameName);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(QPen(problemColour(palette()), 2));
        painter.setBrush(Qt::NoBrush);
        // Inset by one pixel so that the two-pixel pen, centred on the outline, stays inside the
        // frame's own rectangle.
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
};

QWidget* frameOf(const QWidget* field) {
    return field->findChild<QWidget*>(kFrameName, Qt::FindDirectChildrenOnly);
}

} // namespace

QColor problemColour(const QPalette& palette) {
    return palette.color(QPalette::Base).lightness() >= 128 ? QColor(200, 0, 0) : QColor(255, 110, 110);
}

void markField(QWidget* field, const QString& message, const QString& hint) {
    QWidget* frame = frameOf(field);
    if (message.isEmpty()) {
        if (frame) frame->hide();
        field->setToolTip(hint);
        return;
    }
    if (!frame) frame = new ProblemFrame(field);
    frame->setGeometry(field->rect());
    frame->raise();
    frame->show();
    field->setToolTip(message);
}

bool isFieldMarked(const QWidget* field) {
    const QWidget* frame = frameOf(field);
    return frame && !frame->isHidden();
}

QString problemCountText(const TextSource& texts, int count) {
    if (count == 1) return QString::fromStdString(texts[kOneProblemText]);
    // For a count of 3, every "%d" in the catalogue text becomes "3"; counts of 0 and negative
    // counts also take this plural path.
    return QString::fromStdString(texts[kProblemsText]).replace(QStringLiteral("%d"), QString::number(count));
}

} // namespace corvane
