/*
 * Lists the configuration folders inside PROJECTS and lets the user pick one, duplicate, rename or
 * delete it, export it to an archive or restore one from an archive. Each showing reads the
 * folders again into sl_, fills the list and preselects the active configuration, or else the
 * first one. Clicks and arrow keys copy the current row into nameConf_, which the caller reads
 * after the dialog closes. Every operation that changes the folders ends in reloadSelecting, which
 * rereads the list and selects the affected name. askName and zipCodec are function members set in
 * the constructor, so they can be replaced.
 */
#include "app/open_conf_window.h"

#include "app/configuration_archive.h"
#include "app/configuration_list.h"
#include "app/settings_file.h"
#include "app/zip_module.h"
#include "common/dialog_panels.h"
#include "common/file_error.h"

#include <algorithm>

#include <QCoreApplication>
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
constexpr int kExport = 1637, kExportHint = 1638, kImport = 1639, kImportHint = 1640, kArchiveFiles = 1641;
constexpr int kExportTitle = 1642, kImportTitle = 1643, kExportFailed = 1644, kNothingRestored = 1645;
constexpr int kNameTakenAsk = 1653;

// Why an archive was not restored: the catalogue text, followed by the subject (a file, a format) where it
// names one.
struct RestoreRefusal {
    ArchiveError::Kind kind;
    int text;
    bool withSubject;
};
// Searched by kind in restore(); a kind missing from this table is shown by the error's subject
// alone.
constexpr RestoreRefusal kRestoreRefusals[] = {
    {ArchiveError::Kind::NotAnArchive, 1646, false}, {ArchiveError::Kind::NewerFormat, 1647, true},
    {ArchiveError::Kind::UnsafeEntry, 1648, true},   {ArchiveError::Kind::TooLarge, 1649, false},
    {ArchiveError::Kind::TooManyFiles, 1650, false}, {ArchiveError::Kind::MissingFile, 1651, true},
    {ArchiveError::Kind::AlteredFile, 1652, true},   {ArchiveError::Kind::InvalidName, 1654, true},
    {ArchiveError::Kind::WriteFailed, 1655, true},
};

// The catalogue message of a failed operation; the name rules share the new-configuration dialog's.
int messageOf(ManageOutcome outcome) {
    switch (outcome) {
    case ManageOutcome::EmptyName:
        return messageText(NewConfigurationOutcome::EmptyName);
    case ManageOutcome::AlreadyExists:
        return messageText(NewConfigurationOutcome::AlreadyExists);
    case ManageOutcome::Refused:
        return messageText(NewConfigurationOutcome::Refused);
    case ManageOutcome::SameButForCase:
        return messageText(NewConfigurationOutcome::SameButForCase);
    case ManageOutcome::NotFound:
        return kNoLonger;
    case ManageOutcome::Active:
        return kActiveNotDeleted;
    case ManageOutcome::Failed:
        return kFileSystemFailed;
    // reportOutcome returns before asking for a message when the outcome is Done, so the -1 below
    // is not used as an index there.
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
    // The narrowest width, 2 × 110 + 8 + 32 = 260, still fits OK and Cancel side by side with
    // margins; the lowest height keeps room between the list's top and the button panel.
    setMinimumSize(2 * kButtonWidth + kButtonGap + 32, kListTop + kButtonPanelHeight + 40);
    resize(kWidth, kHeight);
    // Centred on the primary screen's usable area; without a primary screen the window keeps its
    // default position.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    // The default prompt offers the current name as its starting text; Cancel gives nullopt, while
    // an accepted empty text comes back as an empty string for the name rules to reject.
    askName = [this](const QString& label, const std::string& offered) -> std::optional<std::string> {
        bool ok = false;
        const QString typed = QInputDialog::getText(this, windowTitle(), label, QLineEdit::Normal,
                                                    QString::fromStdString(offered), &ok);
        if (!ok) return std::nullopt;
        return typed.toStdString();
    };
    // Called each time an archive is written or read; the program folder is passed as UTF-16, so a
    // folder name outside ASCII reaches the filesystem path intact.
    zipCodec = []() -> const ZipCodec& {
        return loadZipModule(std::filesystem::path(QCoreApplication::applicationDirPath().toStdU16String()));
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
    // With auto-default off, focusing a button does not make it the default, so Enter keeps
    // meaning OK.
    for (QPushButton* button : {Btn_OK, Btn_Cancel})
        button->setAutoDefault(false);
    Btn_OK->setDefault(true); // Enter opens the selected configuration
    connect(Btn_OK, &QPushButton::clicked, this, &QDialog::accept);
    // ListBox1Click runs first so nameConf_ holds the double-clicked row before accept closes the
    // dialog.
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
    Btn_Export = new QPushButton(this);
    Btn_Export->setObjectName("Btn_Export");
    Btn_Import = new QPushButton(this);
    Btn_Import->setObjectName("Btn_Import");
    for (QPushButton* button : {Btn_Duplicate, Btn_Rename, Btn_Delete, Btn_Export, Btn_Import})
        button->setAutoDefault(false);
    connect(Btn_Export, &QPushButton::clicked, this, &TFOpenConf::Btn_ExportClick);
    connect(Btn_Import, &QPushButton::clicked, this, &TFOpenConf::Btn_ImportClick);
    connect(Btn_Duplicate, &QPushButton::clicked, this, &TFOpenConf::Btn_DuplicateClick);
    connect(Btn_Rename, &QPushButton::clicked, this, &TFOpenConf::Btn_RenameClick);
    connect(Btn_Delete, &QPushButton::clicked, this, &TFOpenConf::Btn_DeleteClick);
    // Placed once for the size set in the constructor; every later size comes through resizeEvent.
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
    Btn_Export->setText(text(kExport));
    Btn_Export->setToolTip(text(kExportHint));
    Btn_Import->setText(text(kImport));
    Btn_Import->setToolTip(text(kImportHint));
}

void TFOpenConf::resizeEvent(QResizeEvent* event) {
    // resize() in the constructor can send a resize event before the controls exist, so placing
    // waits until buildControls has made them.
    if (controlsBuilt()) placeControls(event->size());
    CorvaneDialog::resizeEvent(event);
}

// The list and the button panel follow the window's size.
void TFOpenConf::placeControls(QSize client) {
    DialogPanels{P_Title, P_Buttons}.place(client);
    // Two rows under the list: the operations inside PROJECTS, then the archive's way in and out.
    QPushButton* const rows[2][3] = {{Btn_Duplicate, Btn_Rename, Btn_Delete},
                                     {Btn_Export, Btn_Import, nullptr}};
    // The two tool rows of 24 pixels with a 6-pixel gap take 54 pixels above an 8-pixel margin
    // over the button panel, and the list ends 6 pixels above the first row.
    const int rowsTop = client.height() - kButtonPanelHeight - kListBottomMargin - 2 * kToolHeight - kToolGap;
    ListBox1->setGeometry(16, kListTop, client.width() - 16 - kListRightMargin,
                          rowsTop - kToolGap - kListTop);
    // Columns start at 16, 102 and 188 and the second row is 30 pixels lower; the null slot leaves
    // the place beside Import empty.
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 3; ++column)
            if (QPushButton* button = rows[row][column])
                button->setGeometry(16 + column * (kToolWidth + kToolGap),
                                    rowsTop + row * (kToolHeight + kToolGap), kToolWidth, kToolHeight);
    // Cancel keeps 16 pixels from the right edge and OK sits 8 pixels to its left: at width 377
    // Cancel starts at 251 and OK at 133.
    const int cancelLeft = client.width() - 16 - kButtonWidth;
    Btn_Cancel->setGeometry(cancelLeft, 6, kButtonWidth, 28);
    Btn_OK->setGeometry(cancelLeft - kButtonGap - kButtonWidth, 6, kButtonWidth, 28);
}

void TFOpenConf::showEvent(QShowEvent* event) {
    // The folders are read again on every showing, so folders added or removed outside the dialog
    // appear.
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
    // A negative index means the active configuration is not in the list; the first entry is then
    // chosen.
    const int active = Search_Open_Conf(sl_, currentConfigurationName(state_.ProjectsDir, state_.ProjectDir));
    const int chosen = active >= 0 ? active : (sl_.empty() ? -1 : 0);
    if (chosen < 0) return; // an empty list keeps the previous choice
    ListBox1->setCurrentRow(chosen);
    nameConf_ = sl_[static_cast<size_t>(chosen)];
}

void TFOpenConf::ListBox1Click() {
    // clear() leaves no current row, and the row-change signal that follows finds no item, so
    // nameConf_ keeps the last choice instead of being emptied.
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
    // When the name is not found in the list read again, the usual preselection chooses instead.
    const auto found = std::find(sl_.begin(), sl_.end(), name);
    if (found != sl_.end())
        ListBox1->setCurrentRow(static_cast<int>(found - sl_.begin()));
    else
        preselect();
    // Called directly so nameConf_ follows the selection even when setCurrentRow left the row
    // unchanged and emitted no signal.
    ListBox1Click();
}

void TFOpenConf::Btn_DuplicateClick() {
    const QListWidgetItem* item = ListBox1->currentItem();
    if (!item) return;
    const std::string name = item->text().toStdString();
    // The selected name is offered as the starting text; the answer is trimmed, and a refused name
    // gets the same messages as in the new-configuration dialog.
    const std::optional<std::string> typed = askName(text(kCopyName), name);
    if (!typed) return;
    const std::string newName = configurationName(*typed);
    if (reportOutcome(copyConfiguration(state_.ProjectsDir, name, newName))) reloadSelecting(newName);
}

// The active configuration keeps being the active one under its new name, in Corvane.xml too.
void TFOpenConf::Btn_RenameClick() {
    const QListWidgetItem* item = ListBox1->currentItem();
    if (!item) return;
    const std::string name = item->text().toStdString();
    const std::optional<std::string> typed = askName(text(kNewName), name);
    if (!typed) return;
    const std::string newName = configurationName(*typed);
    if (!reportOutcome(renameConfiguration(state_.ProjectsDir, name, newName))) return;
    // State moves to the new name only after the folder rename has succeeded, and only when the
    // renamed configuration was the active one.
    if (state_.ProjectName == name) state_.activateProject(newName);
    try {
        // A settings file that cannot be updated is reported but does not undo the folder rename;
        // the list is reloaded in either case.
        followRename(state_.AppDir, name, newName);
    } catch (const FileError& error) {
        prompts().error(texts()[kSettingsNotWritten] + error.what());
    }
    reloadSelecting(newName);
}

void TFOpenConf::Btn_DeleteClick() {
    const QListWidgetItem* item = ListBox1->currentItem();
    if (!item) return;
    const std::string name = item->text().toStdString();
    // Refused before the confirmation, so the user is never asked to confirm a deletion that
    // cannot happen; removeConfiguration is given the active name as well.
    if (name == state_.ProjectName) {
        prompts().error(texts()[kActiveNotDeleted]);
        return;
    }
    // The question is made of the opening catalogue text, the name and the closing catalogue text.
    if (!prompts().confirm(texts()[kDeleteQuestion] + name + texts()[kDeleteQuestionEnd])) return;
    if (reportOutcome(removeConfiguration(state_.ProjectsDir, name, state_.ProjectName)))
        reloadSelecting(state_.ProjectName);
}

FileDialogs::Request TFOpenConf::archiveRequest(int title, const std::string& proposed) const {
    // The filter takes the form "description (*ext)|*ext"; substr(1) removes the first character
    // of kArchiveExtension for the default extension, while the pattern keeps the whole extension.
    return {texts()[title], state_.AppDir,
            texts()[kArchiveFiles] + " (*" + std::string(kArchiveExtension) + ")|*" +
                std::string(kArchiveExtension),
            std::string(kArchiveExtension.substr(1)), proposed};
}

void TFOpenConf::Btn_ExportClick() {
    const QListWidgetItem* item = ListBox1->currentItem();
    // Without a current row or a file dialog service, the button does nothing and shows no
    // message.
    if (!item || !platform_.files) return;
    const std::string name = item->text().toStdString();
    const auto chosen =
        platform_.files->saveFile(archiveRequest(kExportTitle, name + std::string(kArchiveExtension)));
    if (!chosen) return;
    try {
        // zipCodec() can itself throw FileError when the module cannot be loaded, and that case
        // gets the same export message as a failed write.
        writeConfigurationArchive(zipCodec(), state_.ProjectsDir / name, *chosen);
    } catch (const FileError& error) {
        prompts().error(texts()[kExportFailed] + error.what());
    }
}

void TFOpenConf::Btn_ImportClick() {
    if (!platform_.files) return;
    const auto chosen = platform_.files->openFile(archiveRequest(kImportTitle, ""));
    if (!chosen) return;
    // The list is reloaded only when something was restored; restore has already shown why when it
    // returns nothing.
    if (const auto restored = restore(*chosen)) reloadSelecting(*restored);
}

std::optional<std::string> TFOpenConf::restore(const std::filesystem::path& archive) {
    // Each pass retries the whole restore with the current name; only NameTaken starts another
    // pass, and every other error ends the loop.
    std::string name; // first the archived name
    for (;;) {
        try {
            return restoreConfigurationFile(zipCodec(), archive, state_.ProjectsDir, name);
        } catch (const ArchiveError& error) {
            if (error.kind() == ArchiveError::Kind::NameTaken) {
                // The taken name is offered as the starting text; cancelling ends the restore
                // without a further message.
                const auto typed = askName(text(kNameTakenAsk), error.subject());
                if (!typed) return std::nullopt;
                // An empty answer is reported and the restore is tried again with the previous
                // name.
                if (configurationName(*typed).empty())
                    prompts().error(texts()[messageText(NewConfigurationOutcome::EmptyName)]);
                else
                    name = configurationName(*typed);
                continue;
            }
            const auto refusal =
                std::find_if(std::begin(kRestoreRefusals), std::end(kRestoreRefusals),
                             [&](const RestoreRefusal& known) { return known.kind == error.kind(); });
            // A known kind shows its catalogue text, followed by the subject where the table asks
            // for it; an unknown kind shows only the subject. For MissingFile, text 1651 is
            // followed by the subject.
            std::string reason =
                refusal == std::end(kRestoreRefusals) ? error.subject() : texts()[refusal->text];
            if (refusal != std::end(kRestoreRefusals) && refusal->withSubject) reason += error.subject();
            prompts().error(texts()[kNothingRestored] + reason);
            return std::nullopt;
        } catch (const FileError& error) {
            prompts().error(texts()[kNothingRestored] + error.what());
            return std::nullopt;
        }
    }
}

} // namespace corvane
