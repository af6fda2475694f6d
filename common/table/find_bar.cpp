/*
 * Builds the find bar's widgets in a single row and turns their changes and keys into three
 * signals: searchChanged on any edit of the text or of either box, nextWanted with a direction,
 * and closed on Escape. The getters read the widgets directly, so they give the current state
 * whenever a signal fires.
 */
#include "common/table/find_bar.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace corvane {

FindBar::FindBar(QWidget* parent)
    : QWidget(parent), text_(new QLineEdit(this)), matchCase_(new QCheckBox(this)),
      problemRows_(new QCheckBox(this)), noMatch_(new QLabel(this)) {
    setObjectName(QStringLiteral("FindBar"));
    text_->setObjectName(QStringLiteral("E_Find"));
    matchCase_->setObjectName(QStringLiteral("CB_MatchCase"));
    problemRows_->setObjectName(QStringLiteral("CB_ProblemRows"));
    // A filled window background keeps the table cells under the bar from showing through.
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 3, 6, 3);
    // Stretch 1 gives the text field all the spare width.
    layout->addWidget(text_, 1);
    layout->addWidget(matchCase_);
    layout->addWidget(problemRows_);
    layout->addWidget(noMatch_);
    // Stays hidden until showNoMatch receives a non-empty text.
    noMatch_->hide();
    connect(text_, &QLineEdit::textChanged, this, &FindBar::searchChanged);
    connect(matchCase_, &QCheckBox::toggled, this, &FindBar::searchChanged);
    connect(problemRows_, &QCheckBox::toggled, this, &FindBar::searchChanged);
}

void FindBar::setTexts(const QString& find, const QString& matchCase, const QString& problemRows) {
    text_->setPlaceholderText(find);
    matchCase_->setText(matchCase);
    problemRows_->setText(problemRows);
}

void FindBar::open() {
    show();
    raise();
    text_->setFocus();
    // Selecting the old text lets typing replace the previous search.
    text_->selectAll();
}

void FindBar::showNoMatch(const QString& text) {
    noMatch_->setText(text);
    noMatch_->setVisible(!text.isEmpty());
}

QString FindBar::text() const {
    return text_->text();
}

bool FindBar::matchCase() const {
    return matchCase_->isChecked();
}

bool FindBar::problemRowsOnly() const {
    return problemRows_->isChecked();
}

// The bar takes its keys before the window: Enter would press the window's default button, Escape close it.
void FindBar::keyPressEvent(QKeyEvent* event) {
    // Shift reverses the direction for Enter and F3 alike.
    const bool back = event->modifiers().testFlag(Qt::ShiftModifier);
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_F3:
        emit nextWanted(back);
        return;
    case Qt::Key_Escape:
        // Hides before emitting, so handlers of closed see the bar already hidden.
        hide();
        emit closed();
        return;
    default:
        // Every other key goes to the base handler.
        QWidget::keyPressEvent(event);
    }
}

} // namespace corvane
