/*
 * The communication settings dialog: two collapsible boxes of line edits and check boxes, one
 * control per ParGenKey, loaded from and saved to the configuration's ParGen.xml. The controls are
 * built once, on the first showing. loadForShowing then fills them from the file, and showEvent
 * clears the change flag and lays the boxes out. Every edit or toggle reruns the error and warning
 * rules and marks the fields at fault. OK checks errors, asks about warnings, writes the file and
 * accepts, while Cancel asks before dropping changes.
 */
#include "settings/par_gen_window.h"

#include "common/file_error.h"
#include "common/problem_mark.h"
#include "common/risk_question.h"
#include "settings/caption_box.h"
#include "settings/par_gen_check.h"
#include "settings/par_gen_layout.h"
#include "settings/par_gen_warnings.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>

#include <algorithm>

namespace corvane {

namespace {

using namespace par_gen_geometry;
using K = ParGenKey;

enum class BoxId { Ethernet, Dali };

// One row per key: the control that shows it, where, and its catalogue texts (-1: none).
struct FieldInfo {
    K key;
    const char* objectName;
    BoxId box;
    QRect geometry; // inside the box
    int captionIndex;
    int hintIndex;
};

// Returns the byte field in column 0..3 of the row whose fields start at `top`. The column indexes
// kByteFieldLefts, so it must stay below 4.
constexpr QRect byteField(int column, int top) {
    return {kByteFieldLefts[column], top, kByteFieldWidth, kFieldHeight};
}

// buildDaliBox makes one control per row and stores it at the row's key, so every key needs
// exactly one row. Only the four check-box rows have a captionIndex, and Set_Lang relies on that
// when it casts to QCheckBox.
const FieldInfo kFields[kParGenKeyCount] = {
    {K::IP1, "E_IP1", BoxId::Ethernet, byteField(0, kIpFieldTop), -1, 427},
    {K::IP2, "E_IP2", BoxId::Ethernet, byteField(1, kIpFieldTop), -1, 428},
    {K::IP3, "E_IP3", BoxId::Ethernet, byteField(2, kIpFieldTop), -1, 429},
    {K::IP4, "E_IP4", BoxId::Ethernet, byteField(3, kIpFieldTop), -1, 430},
    {K::SUB1, "E_SM1", BoxId::Ethernet, byteField(0, kMaskFieldTop), -1, 431},
    {K::SUB2, "E_SM2", BoxId::Ethernet, byteField(1, kMaskFieldTop), -1, 432},
    {K::SUB3, "E_SM3", BoxId::Ethernet, byteField(2, kMaskFieldTop), -1, 433},
    {K::SUB4, "E_SM4", BoxId::Ethernet, byteField(3, kMaskFieldTop), -1, 434},
    {K::EN_GAT,
     "CB_ModTCPs_EN_GAT",
     BoxId::Ethernet,
     {16, kGatewayCheckTop, kGatewayCheckWidth, kCheckHeight},
     407,
     435},
    {K::GAT1, "E_GAT1", BoxId::Ethernet, byteField(0, kGatewayFieldTop), -1, 436},
    {K::GAT2, "E_GAT2", BoxId::Ethernet, byteField(1, kGatewayFieldTop), -1, 437},
    {K::GAT3, "E_GAT3", BoxId::Ethernet, byteField(2, kGatewayFieldTop), -1, 438},
    {K::GAT4, "E_GAT4", BoxId::Ethernet, byteField(3, kGatewayFieldTop), -1, 439},
    {K::ConsolePort,
     "E_DALI_Console_Port",
     BoxId::Dali,
     {kDaliFieldLeft, kConsolePortTop, kDaliFieldWidth, kFieldHeight},
     -1,
     465},
    {K::SwitchOff,
     "CB_DALI_SwitchOff",
     BoxId::Dali,
     {kDaliLabelLeft, kSwitchOffTop, kDaliCheckWidth, kCheckHeight},
     553,
     555},
    {K::TimeOut,
     "E_DALI_TimeOut",
     BoxId::Dali,
     {kDaliFieldLeft, kTimeOutFieldTop, kDaliFieldWidth, kFieldHeight},
     -1,
     556},
    {K::DisableScan,
     "CB_DALI_Disable_Scan",
     BoxId::Dali,
     {kDaliLabelLeft, kDisableScanTop, kDaliCheckWidth, kCheckHeight},
     1290,
     1291},
    {K::EnableDali2,
     "CB_DALI_En_DALI2",
     BoxId::Dali,
     {kDaliLabelLeft, kEnableDali2Top, kDaliCheckWidth, kCheckHeight},
     1292,
     1293},
};

// The fields the '.' key walks through, in order.
constexpr K kAddressKeys[12] = {K::IP1,  K::IP2,  K::IP3,  K::IP4,  K::SUB1, K::SUB2,
                                K::SUB3, K::SUB4, K::GAT1, K::GAT2, K::GAT3, K::GAT4};

// Tab order: the Ethernet box with its check box last, then the DALI box top to bottom.
constexpr K kTabOrder[kParGenKeyCount] = {
    K::IP1,    K::IP2,         K::IP3,       K::IP4,     K::SUB1,        K::SUB2,
    K::SUB3,   K::SUB4,        K::GAT1,      K::GAT2,    K::GAT3,        K::GAT4,
    K::EN_GAT, K::ConsolePort, K::SwitchOff, K::TimeOut, K::DisableScan, K::EnableDali2};

// These are catalogue indices of the window's fixed texts, looked up through text() in Set_Lang
// and in the prompts.
constexpr int kEthernetCaption = 468, kDaliCaption = 463;
constexpr int kIpLabel = 405, kMaskLabel = 406, kPortLabel = 408, kPortHint = 440;
constexpr int kConsolePortLabel = 464, kTimeOutLabel = 554;
constexpr int kCollapseHint = 409, kExpandHint = 410;
constexpr int kCaption = 400, kDescription = 401, kOk = 402, kCancel = 403, kOkHint = 425, kCancelHint = 426;
constexpr int kExitWithoutSaving = 424;

// Each label is owned by its Qt parent, the box or the dialog, which deletes it along with itself.
QLabel* addLabel(QWidget* parent, const char* objectName, QPoint position) {
    auto* label = new QLabel(parent);
    label->setObjectName(objectName);
    label->move(position);
    return label;
}

// The box is made as a CaptionBox but returned as its QGroupBox base, which is all the callers
// use.
QGroupBox* addBox(QWidget* parent, const char* objectName) {
    auto* box = new CaptionBox(parent);
    box->setObjectName(objectName);
    return box;
}

// NoFocus keeps the arrows out of the Tab chain. Every toggle sits at the same spot in its box, so
// each collapse and expand pair overlaps, with only one of the two shown at a time.
QToolButton* addToggle(QWidget* parent, const QString& objectName, Qt::ArrowType arrow) {
    auto* button = new QToolButton(parent);
    button->setObjectName(objectName);
    button->setArrowType(arrow);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setGeometry(kToggleLeft, kToggleTop, kToggleSize, kToggleSize);
    return button;
}

} // namespace

// Only the window title can be set now; Set_Lang stops after it because the controls do not exist
// yet. The starting size is that of both boxes expanded: 312 by 512.
TFParGen::TFParGen(const EditorEnvironment& environment, QWidget* parent)
    : CorvaneDialog(environment.dialog, parent), files_(environment.files) {
    setObjectName("TFParGen");
    setClientSize(kClientWidth, parGenLayout(true, true).clientHeight);
    Set_Lang();
}

// Some forty controls, made on the window's first showing.
void TFParGen::buildControls() {
    addTitleLabels();
    buildEthernetBox();
    buildDaliBox();
    buildButtons();
    setTabOrder();
    // Filling the fields fires their change signals, which reach showProblems before L_Problems
    // exists; its null check turns those calls into no-ops.
    showValues(defaultParGenValues()); // until a load fills them
    // Both boxes stay hidden until Move_GroupBoxs shows and places them, which needs the toggles
    // from Collapse_Expand_Creation.
    GB_Modbus_TCP_Slave_.group->hide();
    GB_DALI_.group->hide();
    Collapse_Expand_Creation();
    Move_GroupBoxs();
    L_Problems = addLabel(this, "L_Problems", {0, kProblemsTop});
    L_Problems->hide();
    // Set_Lang runs last because every control now exists, and its closing showProblems call marks
    // the default values.
    Set_Lang();
}

void TFParGen::buildEthernetBox() {
    Box& box = GB_Modbus_TCP_Slave_;
    box.group = addBox(this, "GB_Modbus_TCP_Slave");
    box.group->setGeometry(kBoxLeft, kEthernetTop, kBoxWidth, kEthernetExpandedHeight);
    L_ModTCPs_IP = addLabel(box.group, "L_ModTCPs_IP", {16, kIpLabelTop});
    L_ModTCPs_SM = addLabel(box.group, "L_ModTCPs_SM", {16, kMaskLabelTop});
    // Only the IP label reaches into the caption line (top 24 in a 26-pixel collapsed box), so
    // collapsing hides it.
    box.captionLineControls = {L_ModTCPs_IP};
    // Makes nine dots, three between the four byte fields of each row.
    for (int row : {kIpFieldTop, kMaskFieldTop, kGatewayFieldTop})
        for (int column = 0; column < 3; ++column) {
            QLabel* dot = addLabel(box.group, "", {kDotLefts[column], row + kDotOffset});
            dot->setText(".");
        }
    // The Modbus port of sibling gateways: kept hidden in this product.
    L_ModTCPs_Port = addLabel(box.group, "L_ModTCPs_Port", {16, kGatewayFieldTop});
    E_PORT = new QLineEdit(box.group);
    E_PORT->setObjectName("E_PORT");
    L_ModTCPs_Port->hide();
    E_PORT->hide();
}

void TFParGen::buildDaliBox() {
    Box& box = GB_DALI_;
    box.group = addBox(this, "GB_DALI");
    // The box is placed as if the Ethernet box were expanded; Move_GroupBoxs sets its final place.
    box.group->setGeometry(kBoxLeft, kEthernetTop + kEthernetExpandedHeight + kBoxGap, kBoxWidth,
                           kDaliExpandedHeight);
    L_DALI_Console_Port = addLabel(box.group, "L_DALI_Console_Port", {kDaliLabelLeft, kConsoleLabelTop});
    L_DALI_TimeOut = addLabel(box.group, "L_DALI_TimeOut", {kDaliLabelLeft, kTimeOutLabelTop});

    // This loop makes the controls of both boxes, so buildEthernetBox must run first to provide
    // the Ethernet box as a parent. Each control reports to both On_Change and showProblems.
    for (const FieldInfo& info : kFields) {
        QWidget* parentBox = info.box == BoxId::Ethernet ? GB_Modbus_TCP_Slave_.group : GB_DALI_.group;
        QWidget* field = nullptr;
        if (parGenKeyInfo(info.key).isFlag) {
            auto* checkBox = new QCheckBox(parentBox);
            connect(checkBox, &QCheckBox::toggled, this, &TFParGen::On_Change);
            connect(checkBox, &QCheckBox::toggled, this, &TFParGen::showProblems);
            field = checkBox;
        } else {
            auto* lineEdit = new QLineEdit(parentBox);
            connect(lineEdit, &QLineEdit::textChanged, this, &TFParGen::On_Change);
            connect(lineEdit, &QLineEdit::textChanged, this, &TFParGen::showProblems);
            field = lineEdit;
        }
        field->setObjectName(info.objectName);
        field->setGeometry(info.geometry);
        fields_[static_cast<std::size_t>(info.key)] = field;
    }
    // This loop needs fields_ filled above. The filter lets eventFilter catch '.' in the twelve
    // address edits.
    for (std::size_t i = 0; i < addressFields_.size(); ++i) {
        addressFields_[i] = edit(kAddressKeys[i]);
        addressFields_[i]->installEventFilter(this);
    }
    // The console port row (tops 21 and 24) reaches into the caption line, so it is hidden on
    // collapse.
    box.captionLineControls = {L_DALI_Console_Port, edit(K::ConsolePort)};
}

void TFParGen::buildButtons() {
    // Both buttons start at top 0; Move_GroupBoxs moves them below the DALI box.
    Btn_OK = addButton("Btn_OK", {kOkLeft, 0, kButtonWidth, kButtonHeight});
    Btn_Cancel = addButton("Btn_Cancel", {kCancelLeft, 0, kButtonWidth, kButtonHeight});
    connect(Btn_OK, &QPushButton::clicked, this, &TFParGen::Btn_OKClick);
    connect(Btn_Cancel, &QPushButton::clicked, this, &TFParGen::reject);
}

void TFParGen::setTabOrder() {
    // Chains the 18 fields in kTabOrder, then OK, then Cancel. The gateway check box comes after
    // the gateway fields, not before them.
    for (std::size_t i = 0; i + 1 < kParGenKeyCount; ++i)
        QWidget::setTabOrder(fields_[static_cast<std::size_t>(kTabOrder[i])],
                             fields_[static_cast<std::size_t>(kTabOrder[i + 1])]);
    QWidget::setTabOrder(fields_[static_cast<std::size_t>(kTabOrder[kParGenKeyCount - 1])], Btn_OK);
    QWidget::setTabOrder(Btn_OK, Btn_Cancel);
}

void TFParGen::Collapse_Expand_Creation() {
    int index = 0;
    for (Box* box : {&GB_Modbus_TCP_Slave_, &GB_DALI_}) {
        const QString suffix = index++ == 0 ? "Modbus_TCP_Slave" : "DALI";
        // `visible` means expanded: both boxes start expanded, with the collapse arrow shown.
        box->visible = true;
        box->collapse = addToggle(box->group, "Btn_" + suffix + "_Collapse", Qt::UpArrow);
        box->expand = addToggle(box->group, "Btn_" + suffix + "_Expande", Qt::DownArrow);
        box->collapse->show();
        box->expand->hide();
        // The lambdas keep a pointer to a Box member of the dialog, so it is valid for as long as
        // the buttons exist.
        connect(box->collapse, &QToolButton::clicked, this, [this, box] { Btn_GB_Collapse(*box); });
        connect(box->expand, &QToolButton::clicked, this, [this, box] { Btn_GB_Expande(*box); });
    }
}

void TFParGen::Move_GroupBoxs() {
    // With both boxes expanded, DALI's top is 266, the buttons' top is 471 and the client height
    // is 512. With Ethernet collapsed they are 102, 307 and 348. setFixedSize then makes the
    // window that size, so it shrinks and grows with the boxes.
    const ParGenLayout layout = parGenLayout(GB_Modbus_TCP_Slave_.visible, GB_DALI_.visible);
    GB_Modbus_TCP_Slave_.group->show();
    GB_Modbus_TCP_Slave_.group->setGeometry(kBoxLeft, kEthernetTop, kBoxWidth, layout.ethernetHeight);
    L_ModTCPs_Port->hide();
    E_PORT->hide();
    GB_DALI_.group->show();
    GB_DALI_.group->setGeometry(kBoxLeft, layout.daliTop, kBoxWidth, layout.daliHeight);
    Btn_OK->move(kOkLeft, layout.buttonsTop);
    Btn_Cancel->move(kCancelLeft, layout.buttonsTop);
    setFixedSize(kClientWidth, layout.clientHeight);
}

// Hides the caption-line controls, swaps the arrows, takes the box's fields out of focus and
// relays the window out. Btn_GB_Expande undoes each of these steps.
void TFParGen::Btn_GB_Collapse(Box& box) {
    for (QWidget* control : box.captionLineControls)
        control->hide();
    box.collapse->hide();
    box.expand->show();
    box.visible = false;
    setBoxControlsFocusable(box, false);
    Move_GroupBoxs();
}

void TFParGen::Btn_GB_Expande(Box& box) {
    for (QWidget* control : box.captionLineControls)
        control->show();
    box.collapse->show();
    box.expand->hide();
    box.visible = true;
    setBoxControlsFocusable(box, true);
    Move_GroupBoxs();
}

// The controls of a collapsed box lie clipped below its caption line: keep Tab and '.' out of them.
void TFParGen::setBoxControlsFocusable(Box& box, bool focusable) {
    // Only the controls in fields_ change their policy; labels and toggles keep their own. On
    // expanding they get StrongFocus.
    for (const FieldInfo& info : kFields) {
        QWidget* field = fields_[static_cast<std::size_t>(info.key)];
        if (field->parentWidget() == box.group)
            field->setFocusPolicy(focusable ? Qt::StrongFocus : Qt::NoFocus);
    }
    // Focus left inside a collapsed box would sit on a clipped control, so it moves to OK.
    if (!focusable && box.group->isAncestorOf(focusWidget())) Btn_OK->setFocus();
}

void TFParGen::showEvent(QShowEvent* event) {
    CorvaneDialog::showEvent(event);
    // Spontaneous show events, such as restoring a minimised window, skip FormShow, so they
    // neither clear the change flag nor relay out the window.
    if (!event->spontaneous()) FormShow();
}

bool TFParGen::loadForShowing() {
    ensureControlsBuilt();
    // Nothing of an earlier showing or another configuration may stay in a field.
    showValues(defaultParGenValues());
    try {
        // A missing file yields nullopt and so the defaults. A read that throws leaves the
        // defaults from the line above, shows the error and returns false.
        showValues(windowValues(readParGenFile(files_.path(ProjectFile::ParGen))));
    } catch (const std::exception& error) {
        prompts().error(error.what());
        return false;
    }
    return true;
}

// The fields were filled by loadForShowing(); the fill is no change of the user's.
void TFParGen::FormShow() {
    // The fill in loadForShowing emits the fields' change signals. Clearing the flag after it
    // leaves only edits made while the window is shown for reject() to ask about.
    Is_Change = false;
    Move_GroupBoxs();
    // A window whose top lies above y 0 is moved down to 0, keeping its x.
    if (y() < 0) move(x(), 0);
}

ParGenValues TFParGen::values() const {
    ParGenValues values;
    // Check boxes are read back as "1" or "0" through setFlag, and edits as their text converted
    // to std::string.
    for (const ParGenKeyInfo& info : parGenKeys()) {
        if (info.isFlag)
            values.setFlag(info.key, check(info.key)->isChecked());
        else
            values[info.key] = edit(info.key)->text().toStdString();
    }
    return values;
}

void TFParGen::showValues(const ParGenValues& values) {
    // A check box is checked only when its key's text is exactly "1".
    for (const ParGenKeyInfo& info : parGenKeys()) {
        if (info.isFlag)
            check(info.key)->setChecked(values.flag(info.key));
        else
            edit(info.key)->setText(QString::fromStdString(values[info.key]));
    }
}

// A field's error, else every warning about the value it starts, one a line.
QString TFParGen::fieldProblem(ParGenKey key, const std::vector<const ParGenRule*>& broken,
                               const std::vector<const ParGenWarningRule*>& warnings) const {
    // An error wins: the first broken rule on this key gives the whole text, and warnings are not
    // listed. Warnings are filed under the first field of an address (SUB1, IP1 or GAT1), so the
    // other byte fields never show one.
    for (const ParGenRule* rule : broken)
        if (rule->key == key) return text(rule->messageIndex);
    QStringList lines;
    for (const ParGenWarningRule* rule : warnings)
        if (rule->field == key) lines << text(rule->messageIndex);
    return lines.join(u'\n');
}

void TFParGen::showProblems() {
    // Calls that arrive while the controls are being built, before L_Problems exists, do nothing.
    if (!L_Problems) return;
    const ParGenValues current = values();
    const std::vector<const ParGenRule*> broken = brokenParGenRules(current);
    const std::vector<const ParGenWarningRule*> warnings = brokenParGenWarningRules(current);
    // Every field is passed to markField, including those without a problem (an empty text), with
    // its hint for the tooltip.
    for (const FieldInfo& info : kFields)
        markField(fields_[static_cast<std::size_t>(info.key)], fieldProblem(info.key, broken, warnings),
                  text(info.hintIndex));
    // The count is of rules, not fields: a field with two warnings counts twice.
    const int count = static_cast<int>(broken.size() + warnings.size());
    L_Problems->setVisible(count > 0);
    L_Problems->setText(problemCountText(texts(), count));
    L_Problems->adjustSize();
    // The label's x is 304 minus its width, so its right edge meets the boxes' right edge at 8 +
    // 296.
    L_Problems->move(kBoxLeft + kBoxWidth - L_Problems->width(), kProblemsTop); // at the right end
}

bool TFParGen::Controllo_Dati() {
    // Only the first failing rule's message is shown, so the user fixes one message at a time.
    const std::vector<int> failing = failingParGenRules(values());
    if (failing.empty()) return true;
    prompts().error(texts()[failing.front()]);
    return false;
}

// Settings that are most likely mistakes are saved only when "Save anyway" is chosen; Cancel is the default.
bool TFParGen::confirmWarnings() {
    // Builds each warning on its own line, then a blank line, then the question. The buttons take
    // the kSaveAnyway text and the window's own Cancel text.
    const std::vector<std::string> warnings = checkParGenWarnings(values(), texts());
    if (warnings.empty()) return true;
    std::string question;
    for (const std::string& warning : warnings)
        question += warning + '\n';
    return confirmRisk(prompts(), question + '\n' + texts()[kSaveDespiteWarnings], texts()[kSaveAnyway],
                       texts()[kCancel]);
}

void TFParGen::Btn_OKClick() {
    // Errors come first, so warnings are asked about only once every field is in range. A refusal
    // at either step leaves the window open and writes nothing.
    if (!Controllo_Dati() || !confirmWarnings()) return;
    try {
        writeParGenFile(files_.path(ProjectFile::ParGen), values());
    } catch (const std::exception& error) {
        prompts().error(error.what()); // the window stays open with the user's values
        return;
    }
    // The dialog closes only after the file was written.
    accept();
}

void TFParGen::reject() {
    // Both Escape and Cancel reach here. The question comes only while the window is shown and
    // something changed since FormShow, and declining it keeps the window open.
    if (isVisible() && Is_Change && !prompts().confirm(texts()[kExitWithoutSaving])) return;
    CorvaneDialog::reject();
}

bool TFParGen::eventFilter(QObject* watched, QEvent* event) {
    // Only a key press producing "." is taken over; every other event goes on to the base filter.
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->text() != ".")
        return CorvaneDialog::eventFilter(watched, event);
    // '.' is never typed into an address field: it moves on to the next one, selecting its text.
    QLineEdit* next = nextAddressField(watched);
    // The next field is skipped when it cannot take focus, as when its box is collapsed. The '.'
    // is consumed either way, also in GAT4, which has no next field.
    if (next && next->isEnabled() && next->isVisible() && next->focusPolicy() != Qt::NoFocus) {
        next->setFocus(Qt::TabFocusReason);
        next->selectAll();
    }
    return true;
}

QLineEdit* TFParGen::nextAddressField(const QObject* field) const {
    // A linear search in '.' order; the last address field and any unknown object give null.
    for (std::size_t i = 0; i + 1 < addressFields_.size(); ++i)
        if (addressFields_[i] == field) return addressFields_[i + 1];
    return nullptr;
}

// The casts are correct only for the matching kind of key: edit for text keys, check for check-box
// keys.
QLineEdit* TFParGen::edit(K key) const {
    return static_cast<QLineEdit*>(fields_[static_cast<std::size_t>(key)]);
}
QCheckBox* TFParGen::check(K key) const {
    return static_cast<QCheckBox*>(fields_[static_cast<std::size_t>(key)]);
}

// Called from the constructor before the controls exist and again at the end of buildControls. Any
// later call retranslates every control in place.
void TFParGen::Set_Lang() {
    setWindowTitle(text(kCaption));
    if (!controlsBuilt()) return; // the controls take their texts when they are made
    L_SW_Desc->setText(text(kDescription));
    fitWhenShown(L_SW_Desc);
    Btn_OK->setText(text(kOk));
    Btn_Cancel->setText(text(kCancel));
    Btn_OK->setToolTip(text(kOkHint));
    Btn_Cancel->setToolTip(text(kCancelHint));
    GB_Modbus_TCP_Slave_.group->setTitle(text(kEthernetCaption));
    GB_DALI_.group->setTitle(text(kDaliCaption));
    const std::pair<QLabel*, int> labels[] = {{L_ModTCPs_IP, kIpLabel},
                                              {L_ModTCPs_SM, kMaskLabel},
                                              {L_ModTCPs_Port, kPortLabel},
                                              {L_DALI_Console_Port, kConsolePortLabel},
                                              {L_DALI_TimeOut, kTimeOutLabel}};
    for (auto [label, index] : labels) {
        label->setText(text(index));
        fitWhenShown(label);
    }
    E_PORT->setToolTip(text(kPortHint));
    for (const FieldInfo& info : kFields) {
        QWidget* field = fields_[static_cast<std::size_t>(info.key)];
        field->setToolTip(text(info.hintIndex));
        // Only check-box rows carry a captionIndex, so this cast meets only QCheckBox controls.
        if (info.captionIndex >= 0) static_cast<QCheckBox*>(field)->setText(text(info.captionIndex));
    }
    for (Box* box : {&GB_Modbus_TCP_Slave_, &GB_DALI_}) {
        box->collapse->setToolTip(text(kCollapseHint));
        box->expand->setToolTip(text(kExpandHint));
    }
    showProblems(); // the marks' tooltips and the count in the new language
}

} // namespace corvane
