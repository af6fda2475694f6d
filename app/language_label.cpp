/*
 * A focusable label that emits picked on an unmodified Space, Return or Enter and draws a dotted
 * frame while it has focus; the constructor's margin keeps the text clear of that frame.
 */
#include "app/language_label.h"

#include <QKeyEvent>
#include <QPainter>

namespace corvane {

namespace {
constexpr int kFocusMargin = 2; // room for the frame around the name
}

LanguageLabel::LanguageLabel(QWidget* parent) : QLabel(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setMargin(kFocusMargin);
}

void LanguageLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus()) return;
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void LanguageLabel::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // Masking off the keypad flag lets the keypad's Enter count as unmodified, while Shift+Space
    // and the like go on to QLabel.
    if ((event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
        (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
        emit picked();
        return;
    }
    QLabel::keyPressEvent(event);
}

} // namespace corvane
