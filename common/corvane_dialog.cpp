/*
 * Gives every modal window its shared look and the order in which it opens. The controls come from
 * buildControls() once, on the first showing or on request, and loadForShowing() then decides
 * whether the window opens at all. exec() loads by itself and marks the load as done, so the
 * setVisible call made inside QDialog::exec does not load a second time. Labels are sized to their
 * text only when the window shows: fitWhenShown queues them and showEvent sizes the queue.
 * programFont picks one font family for the whole run.
 */
#include "common/corvane_dialog.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace corvane {

namespace {

const QColor kTitleGrey(128, 128, 128);

// The installed font families, asked of the font database once.
const QStringList& installedFamilies() {
    // Filled on the first call only, so a font installed while the program runs is not seen.
    static const QStringList families = QFontDatabase::families();
    return families;
}

void paintText(QWidget* widget, QColor colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

} // namespace

bool fontInstalled(const QString& family) {
    return installedFamilies().contains(family);
}

QFont programFont(int pointSize, bool bold) {
    // Chosen on the first call and kept: the first installed of the four names, else the system's
    // general font. With only DejaVu Sans installed, for example, every font the program makes
    // uses it.
    static const QString family = [] {
        for (const char* name : {"Verdana", "DejaVu Sans", "Liberation Sans", "Arial"})
            if (fontInstalled(QString::fromLatin1(name))) return QString::fromLatin1(name);
        return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    }();
    QFont font(family, pointSize);
    font.setBold(bold);
    // Latin texts are laid out without the shaper, as Windows draws its controls' texts (no kerning):
    // the same widths as there, and no shaping work at start-up.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

CorvaneDialog::CorvaneDialog(const DialogEnvironment& environment, QWidget* parent)
    : QDialog(parent), texts_(environment.texts), softwareCode_(environment.softwareCode),
      platform_(environment.platform) {
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    applyProgramLook(this);
}

void CorvaneDialog::setVisible(bool visible) {
    if (visible) ensureControlsBuilt();
    // Only a change from hidden to shown loads, and not when exec() has just loaded. A refused
    // load leaves the window hidden, with Rejected as its result.
    if (visible && !isVisible() && !loaded_ && !loadForShowing()) {
        setResult(QDialog::Rejected);
        return;
    }
    // Cleared on every call, so the next showing loads afresh; the flag from exec() serves only
    // the one showing that QDialog::exec starts.
    loaded_ = false;
    QDialog::setVisible(visible);
}

void CorvaneDialog::ensureControlsBuilt() {
    if (controlsBuilt_) return;
    // Set before buildControls() runs, so a call back to ensureControlsBuilt from inside it does
    // not build a second time.
    controlsBuilt_ = true;
    buildControls();
}

int CorvaneDialog::exec() {
    ensureControlsBuilt();
    // Loading here rather than through setVisible lets a refusal return Rejected at once, without
    // entering QDialog::exec's event loop.
    if (!loadForShowing()) {
        setResult(Rejected);
        return Rejected;
    }
    loaded_ = true; // the showing that follows keeps what was loaded
    return QDialog::exec();
}

void applyProgramLook(QWidget* window) {
    window->setFont(programFont());
    QPalette background = window->palette();
    background.setColor(QPalette::Window, QColor(kWindowColour));
    window->setPalette(background);
    window->setAutoFillBackground(true);
}

QString CorvaneDialog::text(int index) const {
    return QString::fromStdString(texts_[index]);
}

void CorvaneDialog::addTitleLabels(QPoint codePos, QPoint descPos) {
    L_SW_Code = new QLabel(QString::fromStdString(softwareCode_), this);
    L_SW_Code->setObjectName("L_SW_Code");
    L_SW_Code->setFont(programFont(24));
    paintText(L_SW_Code, kTitleGrey); // a palette: a style sheet per label would slow the start
    L_SW_Code->move(codePos);
    fitWhenShown(L_SW_Code);

    L_SW_Desc = new QLabel(this);
    L_SW_Desc->setObjectName("L_SW_Desc");
    L_SW_Desc->setFont(programFont(8, true));
    paintText(L_SW_Desc, kTitleGrey);
    L_SW_Desc->move(descPos);
}

void CorvaneDialog::fitWhenShown(QLabel* label) {
    if (isVisible()) {
        label->adjustSize();
        return;
    }
    // Each label is queued once, however often it is asked for.
    for (const QPointer<QLabel>& waiting : labelsToFit_)
        if (waiting == label) return;
    labelsToFit_.emplace_back(label);
}

void CorvaneDialog::fitWaitingLabels() {
    for (const QPointer<QLabel>& label : labelsToFit_)
        if (label) label->adjustSize();
    labelsToFit_.clear();
}

void CorvaneDialog::showEvent(QShowEvent* event) {
    // The labels are sized before the base showEvent, so they already have their size when first
    // painted.
    fitWaitingLabels();
    QDialog::showEvent(event);
}

void fitLabel(QLabel* label) {
    // window() is the label's top-level widget. A label in a CorvaneDialog that is not yet showing
    // waits in that dialog's queue; any other label is sized now.
    if (auto* dialog = qobject_cast<CorvaneDialog*>(label->window()))
        dialog->fitWhenShown(label);
    else
        label->adjustSize();
}

QPushButton* CorvaneDialog::addButton(const char* objectName, QRect geometry) {
    auto* button = new QPushButton(this);
    button->setObjectName(objectName);
    button->setGeometry(geometry);
    // Without auto-default, a button that merely has focus does not become the one that Enter
    // presses.
    button->setAutoDefault(false);
    return button;
}

void CorvaneDialog::setClientSize(int width, int height) {
    setFixedSize(width, height);
    // The window is centred only when a primary screen exists. With 400 by 300 on an area centred
    // at (960, 520), for example, it moves to (760, 370).
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(width / 2, height / 2));
    }
}

} // namespace corvane
