/*
 * A dialog that builds a GSDML file name from a fixed prefix, the user's text and a date part that
 * is fixed when the window is constructed. The constructor sets only the caption through Set_Lang,
 * because the controls do not exist yet. buildControls creates the labels, the edit and both
 * buttons, then calls Set_Lang again so that every control gets its catalogue text. OK, or Return
 * in the edit, passes the user part and the date to composeGsdmlFileName. It then either stores
 * the name and accepts, or shows a refusal and stays open.
 */
#include "descriptors/profinet_file_name_window.h"

#include "descriptors/gsdml_file_name.h"

#include "common/dialog_panels.h"
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>

#include <QLineEdit>
#include <QPushButton>

namespace corvane {

namespace {

// Client size, used both by setClientSize and by the panel layout in buildControls.
constexpr int kWidth = 540;
constexpr int kHeight = 205;
// The x where the edit starts; the first fixed label must end kGap pixels before it.
constexpr int kUserPartLeft = 179;
constexpr int kGap = 3;

// Catalogue texts of the window.
constexpr int kCaption = 1000, kDescription = 1001, kOk = 1002, kCancel = 1003, kSelectName = 1004;
constexpr int kFixedPart = 1005, kUserPart = 1006, kFixedPart2 = 1007, kUserPartHint = 1008;
constexpr int kOkHint = 1009, kCancelHint = 1010;

// A fixed part of the name ends before the next control: a font wider than Verdana is made smaller for
// it, so the whole part shows.
void fitWithin(QLabel* label, int width) {
    QFont font = label->font();
    // Shrinks the font in half-point steps while the text is too wide, and takes no further step
    // once the size is at or below 6 points, so very long text may still overflow.
    while (QFontMetrics(font).horizontalAdvance(label->text()) > width && font.pointSizeF() > 6)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    label->setFont(font);
}

// The label is owned by parent through Qt's parent-child tree and is only named and placed; its
// size is left to the label.
QLabel* label(QWidget* parent, const char* name, QPoint position) {
    auto* created = new QLabel(parent);
    created->setObjectName(name);
    created->move(position);
    return created;
}

} // namespace

TFProfinetFileName::TFProfinetFileName(const DialogEnvironment& environment, QWidget* parent)
    : CorvaneDialog(environment, parent), datePart_(gsdmlDatePart(localDateToday())) {
    setObjectName("TFProfinetFileName");
    setClientSize(kWidth, kHeight);
    // At this point controlsBuilt() is still false, so only the window title is set.
    Set_Lang();
}

// A dozen controls, made on the window's first showing.
void TFProfinetFileName::buildControls() {
    const DialogPanels panels = addDialogPanels(this);
    panels.place({kWidth, kHeight});
    QFrame* buttons = panels.buttons;
    addTitleLabels();

    Label1 = label(this, "Label1", {16, 70});
    Label2 = label(this, "Label2", {16, 107});
    L_XML_Fix1 = label(this, "L_XML_Fix1", {16, 126});
    // The prefix is passed with its explicit length, so kGsdmlFixedPart need not be
    // null-terminated.
    L_XML_Fix1->setText(QString::fromUtf8(kGsdmlFixedPart.data(), qsizetype(kGsdmlFixedPart.size())));
    Label4 = label(this, "Label4", {kUserPartLeft, 107});
    E_XML_User = new QLineEdit(this);
    E_XML_User->setObjectName("E_XML_User");
    E_XML_User->setGeometry(kUserPartLeft, 123, 267, 21);
    // Return runs the same check as OK, so a refused user part keeps the dialog open whichever way
    // it was confirmed.
    connect(E_XML_User, &QLineEdit::returnPressed, this, &TFProfinetFileName::Btn_OKClick);
    Label5 = label(this, "Label5", {447, 107});
    L_XML_Fix2 = label(this, "L_XML_Fix2", {447, 126});
    L_XML_Fix2->setText(QString::fromStdString(datePart_));
    // Room for each fixed part: the prefix gets 179 - 3 - 16 = 160 pixels before the edit, and the
    // date gets 540 - 3 - 447 = 90 pixels before the right edge.
    fitWithin(L_XML_Fix1, kUserPartLeft - kGap - L_XML_Fix1->x());
    fitWithin(L_XML_Fix2, kWidth - kGap - L_XML_Fix2->x());
    for (QLabel* fixed : {L_XML_Fix1, L_XML_Fix2})
        fitWhenShown(fixed);

    Btn_OK = addButton("Btn_OK", QRect(16, 6, 110, 28));
    Btn_Cancel = addButton("Btn_Cancel", QRect(134, 6, 110, 28));
    // After reparenting, the rects (16,6) and (134,6) are relative to the panels' button frame,
    // not the window.
    Btn_OK->setParent(buttons);
    Btn_Cancel->setParent(buttons);
    connect(Btn_OK, &QPushButton::clicked, this, &TFProfinetFileName::Btn_OKClick);
    connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    Set_Lang();
}

void TFProfinetFileName::Set_Lang() {
    setWindowTitle(text(kCaption));
    if (!controlsBuilt()) return; // the controls take their texts when they are made
    // The two fixed-part labels are left out here because their texts are name parts, not
    // catalogue texts.
    const std::pair<QLabel*, int> labels[] = {{L_SW_Desc, kDescription},
                                              {Label1, kSelectName},
                                              {Label2, kFixedPart},
                                              {Label4, kUserPart},
                                              {Label5, kFixedPart2}};
    for (const auto& [target, index] : labels) {
        target->setText(text(index));
        fitWhenShown(target);
    }
    E_XML_User->setToolTip(text(kUserPartHint));
    Btn_OK->setText(text(kOk));
    Btn_OK->setToolTip(text(kOkHint));
    Btn_Cancel->setText(text(kCancel));
    Btn_Cancel->setToolTip(text(kCancelHint));
}

void TFProfinetFileName::showEvent(QShowEvent* event) {
    // Focus moves to the edit on every showing, so the user can type at once.
    E_XML_User->setFocus();
    CorvaneDialog::showEvent(event);
}

void TFProfinetFileName::Btn_OKClick() {
    // composeGsdmlFileName gives no value for a refused user part, and the message then comes from
    // the shared texts() catalogue.
    const std::optional<std::string> name = composeGsdmlFileName(E_XML_User->text().toStdString(), datePart_);
    if (!name) {
        prompts().error(texts()[kTextUserPartRefused]);
        return;
    }
    // The name changes only on an accepted OK, so Cancel leaves the previously composed name in
    // place.
    Name_File_XML_ = *name;
    accept();
}

} // namespace corvane
