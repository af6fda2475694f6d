#include "app/open_conf_window.h"

#include "app/configuration_list.h"
#include "app/settings_file.h"
#include "common/dialog_panels.h"
#include "common/file_error.h"

#include <algorithm>

#include <QFrame>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>

namespace corvane {

namespace {
constexpr int kWidth = 377;
constexpr int kHeight = 351;
constexpr int kListTop = 94;
constexpr int kListRightMargin = 26; // the list is 335 wide at the first size
constexpr int kListBottomMargin = 8; // above the button panel
constexpr int kButtonWidth = 110;
constexpr int kButtonGap = 8;
// The row of Duplicate, Rename, Delete under the list.
constexpr int kToolHeight = 24;
constexpr int kToolWidth = 80;
constexpr int kToolGap = 6;

// Catalogue texts of the configuration management.
constexpr int kDuplicate = 1623, kDuplicateHint = 1624, kRename = 1625, kRenameHint = 1626, kDelete = 1627;
constexpr int kDeleteHint = 1628, kCopyName = 1629, kNewName = 1630, kDeleteQuestion = 1631;
constexpr int kDeleteQuestionEnd = 1632, kActiveNotDeleted = 1633, kFileSystemFailed = 1634, kNoLonger = 1635;
constexpr int kSettingsNotWritten = 1636;

// The catalogue message of a failed operation; the name rules share the new-configuration dialog's.
int messageOf(ManageOutcome outcome) {
    switch (outcome) {
    case ManageOutcome::EmptyName:
        return messageText(NewConfigurationOutcome::EmptyName);
    case ManageOutcome::AlreadyExists:
        return messageText(NewConfigurationOutcome::AlreadyExists);
    case ManageOutcome::Refused:
        return messageText(NewConfigurationOutcome::Refused);
    case ManageOutcome::NotFound:
        return kNoLonger;
    case ManageOutcome::Active:
        return kActiveNotDeleted;
    case ManageOutcome::Failed:
        return kFileSystemFailed;
    case ManageOutcome::Done:
        break;
    }
    return -1;
}
} // namespace

TFOpenConf::TFOpenConf(AppState& state, Platform& platform, QWidget* parent)
    : CorvaneDialog(state.dialogEnvironment(platform), parent), state_(state) {
    setObjectName("TFOpenConf");
    // Resizable, unlike the other dialogs: the list grows with the window.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setMinimumSize(2 * kButtonWidth + kButtonGap + 32, kListTop + kButtonPanelHeight + 40);
    resize(kWidth, kHeight);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    askName = [this](const QString& label, const std::string& offered) -> std::optional<std::string> {
        bool ok = false;
        const QString typed = QInputDialog::getText(this, windowTitle(), label, QLineEdit::Normal,
                                                    QString::fromStdString(offered), &ok);
        if (!ok) return std::nullopt;
        return typed.toStdString();
    };
    Set_Lang();
}

// The panels, the list and the buttons, made on the window's first showing.
void TFOpenConf::buildControls() {
    const DialogPanels panels = addDialogPanels(this);
    P_Title = panels.title;
    P_Buttons = panels.buttons;
    addTitleLabels();

    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Label1->move(16, 70);
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName("ListBox1");
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(ListBox1, &QListWidget::itemClicked, this, &TFOpenConf::ListBox1Click);
    // A selection moved with the arrow keys is a choice too, as a click is.
    connect(ListBox1, &QListWidget::currentRowChanged, this, &TFOpenConf::ListBox1Click);

    Btn_OK = new QPushButton(P_Buttons);
    Btn_OK->setObjectName("Btn_OK");
    Btn_Cancel = new QPushButton(P_Buttons);
    Btn_Cancel->setObjectName("Btn_Cancel");
    for (QPushButton* button : {Btn_OK, Btn_Cancel})
        button->setAutoDefault(false);
    Btn_OK->setDefault(true); // Enter opens the selected configuration
    connect(Btn_OK, &QPushButton::clicked, this, &QDialog::accept);
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] {
        ListBox1Click();
        accept();
    });
    connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);

    Btn_Duplicate = new QPushButton(this);
    Btn_Duplicate->setObjectName("Btn_Duplicate");
    Btn_Rename = new QPushButton(this);
    Btn_Rename->setObjectName("Btn_Rename");
    Btn_Delete = new QPushButton(this);
    Btn_Delete->setObjectName("Btn_Delete");
    for (QPushButton* button : {Btn_Duplicate, Btn_Rename, Btn_Delete})
        button->setAutoDefault(false);
    connect(Btn_Duplicate, &QPushButton::clicked, this, &TFOpenConf::Btn_DuplicateClick);
    connect(Btn_Rename, &QPushButton::clicked, this, &TFOpenConf::Btn_RenameClick);
    connect(Btn_Delete, &QPushButton::clicked, this, &TFOpenConf::Btn_DeleteClick);
    placeControls(size());
    Set_Lang();
}

void TFOpenConf::Set_Lang() {
    setWindowTitle(text(200));
    if (!controlsBuilt()) return; // the controls take their texts when they are made
    L_SW_Desc->setText(text(201));
    fitWhenShown(L_SW_Desc);
    Label1->setText(text(202));
    fitWhenShown(Label1);
    ListBox1->setToolTip(text(205));
    Btn_OK->setText(text(203));
    Btn_OK->setToolTip(text(206));
    Btn_Cancel->setText(text(204));
    Btn_Cancel->setToolTip(text(207));
    Btn_Duplicate->setText(text(kDuplicate));
    Btn_Duplicate->setToolTip(text(kDuplicateHint));
    Btn_Rename->setText(text(kRename));
    Btn_Rename->setToolTip(text(kRenameHint));
    Btn_Delete->setText(text(kDelete));
    Btn_Delete->setToolTip(text(kDeleteHint));
}

void TFOpenConf::resizeEvent(QResizeEvent* event) {
    if (controlsBuilt()) placeControls(event->size());
    CorvaneDialog::resizeEvent(event);
}

// The list and the button panel follow the window's size.
void TFOpenConf::placeControls(QSize client) {
    DialogPanels{P_Title, P_Buttons}.place(client);
    const int toolTop = client.height() - kButtonPanelHeight - kListBottomMargin - kToolHeight;
    ListBox1->setGeometry(16, kListTop, client.width() - 16 - kListRightMargin,
                          toolTop - kToolGap - kListTop);
    int toolLeft = 16;
    for (QPushButton* button : {Btn_Duplicate, Btn_Rename, Btn_Delete}) {
        button->setGeometry(toolLeft, toolTop, kToolWidth, kToolHeight);
        toolLeft += kToolWidth + kToolGap;
    }
    const int cancelLeft = client.width() - 16 - kButtonWidth;
    Btn_Cancel->setGeometry(cancelLeft, 6, kButtonWidth, 28);
    Btn_OK->setGeometry(cancelLeft - kButtonGap - kButtonWidth, 6, kButtonWidth, 28);
}

void TFOpenConf::showEvent(QShowEvent* event) {
    Load_Existing_Configuration();
    ListBox1->clear();
    for (const std::string& name : sl_)
        ListBox1->addItem(QString::fromStdString(name));
    preselect();
    CorvaneDialog::showEvent(event);
}

void TFOpenConf::Load_Existing_Configuration() {
    sl_ = listConfigurations(state_.ProjectsDir);
}

void TFOpenConf::preselect() {
    const int active = Search_Open_Conf(sl_, currentConfigurationName(state_.ProjectsDir, state_.ProjectDir));
    const int chosen = active >= 0 ? active : (sl_.empty() ? -1 : 0);
    if (chosen < 0) return; // an empty list keeps the previous choice
    ListBox1->setCurrentRow(chosen);
    nameConf_ = sl_[static_cast<size_t>(chosen)];
}

void TFOpenConf::ListBox1Click() {
    if (const QListWidgetItem* item = ListBox1->currentItem()) nameConf_ = item->text().toStdString();
}

bool TFOpenConf::reportOutcome(ManageOutcome outcome) {
    if (outcome == ManageOutcome::Done) return true;
    prompts().error(texts()[messageOf(outcome)]);
    return false;
}

void TFOpenConf::reloadSelecting(const std::string& name) {
    Load_Existing_Configuration();
    ListBox1->clear();
    for (const std::string& listed : sl_)
        ListBox1->addItem(QString::fromStdString(listed));
    const auto found = std::find(sl_.begin(), sl_.end(), name);
    if (found != sl_.end())
        ListBox1->setCurrentRow(static_cast<int>(found - sl_.begin()));
    else
        preselect();
    ListBox1Click();
}

void TFOpenConf::Btn_DuplicateClick() {
    const QListWidgetItem* item = ListBox1->currentItem();
    if (!item) return;
    const std::string name = item->text().toStdString();
    const std::optional<std::string> newName = askName(text(kCopyName), name);
    if (!newName) return;
    if (reportOutcome(copyConfiguration(state_.ProjectsDir, name, *newName))) reloadSelecting(*newName);
}

// The active configuration keeps being the active one under its new name, in Corvane.xml too.
void TFOpenConf::Btn_RenameClick() {
    const QListWidgetItem* item = ListBox1->currentItem();
    if (!item) return;
    const std::string name = item->text().toStdString();
    const std::optional<std::string> newName = askName(text(kNewName), name);
    if (!newName) return;
    if (!reportOutcome(renameConfiguration(state_.ProjectsDir, name, *newName))) return;
    if (state_.ProjectName == name) state_.activateProject(*newName);
    try {
        followRename(state_.AppDir, name, *newName);
    } catch (const FileError& error) {
        prompts().error(texts()[kSettingsNotWritten] + error.what());
    }
    reloadSelecting(*newName);
}

void TFOpenConf::Btn_DeleteClick() {
    const QListWidgetItem* item = ListBox1->currentItem();
    if (!item) return;
    const std::string name = item->text().toStdString();
    if (name == state_.ProjectName) {
        prompts().error(texts()[kActiveNotDeleted]);
        return;
    }
    if (!prompts().confirm(texts()[kDeleteQuestion] + name + texts()[kDeleteQuestionEnd])) return;
    if (reportOutcome(removeConfiguration(state_.ProjectsDir, name, state_.ProjectName)))
        reloadSelecting(state_.ProjectName);
}

} // namespace corvane
