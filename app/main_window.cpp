/*
 * Builds and runs the configurator's fixed-size main window. The constructor places every label,
 * button, frame and link at fixed spots, then wires the update timer and the version checker, then
 * calls Set_Lang, which expects those controls to exist. Every step and icon button goes through
 * Btn_Click. Btn_Click looks the button's name up in the window registry and in the windowless
 * buttons, then runs a member action or an attached dialog, found by name in windows_. The update
 * check cycles: a timeout stops the timer, the checker answers through showUpdateLink, and that
 * restarts it.
 */
#include "app/main_window.h"

#include "app/configuration_check.h"
#include "app/flat_button.h"
#include "app/main_window_layout.h"
#include "app/maker_web.h"
#include "app/new_project_window.h"
#include "app/open_conf_window.h"
#include "app/report_actions.h"
#include "app/settings_file.h"
#include "app/shell_icons.h"
#include "app/version_checker.h"
#include "app/window_registry.h"
#include "common/corvane_dialog.h"
#include "common/decimal_separator.h"
#include "common/file_error.h"
#include "common/risk_question.h"
#include "common/table/interrupted_save.h"
#include "common/table/row_rules.h"
#include "common/text_util.h"
#include "descriptors/gsdml_save.h"
#include "descriptors/mib_save.h"
#include "descriptors/profinet_file_name_window.h"
#include "editors/can_canopen/eds_save.h"
#include "image/image_builder.h"
#include "image/image_freshness.h"
#include "update/boot_window.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <span>

namespace corvane {

namespace {

const QColor kGrey(128, 128, 128);

// Text or line colour through the palette: a style sheet per control would slow the start.
void paint(QWidget* widget, QPalette::ColorRole role, QColor colour) {
    // Copies the widget's current palette so that only this one role changes and every other role
    // keeps what it inherited.
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

// An 8-point grey label at a fixed spot; the caller sets its text and size, as Set_Lang does later
// for the step labels.
QLabel* greyLabel(QWidget* parent, const char* name, QPoint position, bool bold) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFont(programFont(8, bold));
    paint(label, QPalette::WindowText, kGrey);
    label->move(position);
    return label;
}

// A plain silver outline (a box, or a line when one pixel high).
QFrame* shape(QWidget* parent, const char* name, QRect geometry) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setGeometry(geometry);
    frame->setFrameStyle((geometry.height() == 1 ? QFrame::HLine : QFrame::Box) | QFrame::Plain);
    paint(frame, QPalette::WindowText, QColor(0xC0, 0xC0, 0xC0));
    return frame;
}

} // namespace

// layOut runs first so every control Set_Lang looks up by name already exists; the timer is
// created before applyUpdateTimerRule, which starts or stops it.
TFCorvanoFirmWare::TFCorvanoFirmWare(AppState& state, Platform& platform, QWidget* parent)
    : QWidget(parent, Qt::Window), state_(state), platform_(platform) {
    setObjectName("TFCorvanoFirmWare");
    layOut();
    Timer_Update = new QTimer(this);
    Timer_Update->setObjectName("Timer_Update");
    // Only the first check waits kFirstCheckMs; showUpdateLink switches to kLaterChecksMs after
    // each answer.
    Timer_Update->setInterval(kFirstCheckMs);
    connect(Timer_Update, &QTimer::timeout, this, &TFCorvanoFirmWare::Timer_UpdateTimer);
    checker_ = new VersionChecker(platform_.http, this);
    connect(checker_, &VersionChecker::finished, this, &TFCorvanoFirmWare::showUpdateLink);
    applyUpdateTimerRule();
    Set_Lang();
}

QString TFCorvanoFirmWare::text(int index) const {
    return QString::fromStdString(state_.Texts[index]);
}

void TFCorvanoFirmWare::layOut() {
    setWindowTitle(QString::fromStdString(state_.AppCaption));
    // CustomizeWindowHint drops the default buttons, leaving only a title and a close button on a
    // window that cannot be resized.
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    applyProgramLook(this);

    addTitle();
    addConfigurationFrame();
    addStepLabels();
    addStepButtons();
    addIconButtons();
    addLinks();
    addStaleNotice();
    shape(this, "Shape1", QRect(10, 244 + 51, 674, 1));

    // The size is fixed before centring so rect() already has its final size; with no primary
    // screen the window stays where it was placed.
    setFixedSize(kMainClientWidth, kMainClientHeight);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TFCorvanoFirmWare::addTitle() {
    L_SW_Code = new QLabel(QString::fromStdString(state_.SoftwareCode), this);
    L_SW_Code->setObjectName("L_SW_Code");
    L_SW_Code->setFont(programFont(24));
    paint(L_SW_Code, QPalette::WindowText, kGrey);
    L_SW_Code->move(16, 8);
    L_SW_Code->adjustSize();
    L_SW_Desc = greyLabel(this, "L_SW_Desc", {16, 42}, true);
    L_SW_Desc->setText(QString::fromStdString(state_.SoftwareDescription));
    L_SW_Desc->adjustSize();
}

void TFCorvanoFirmWare::addConfigurationFrame() {
    shape(this, "Shape2", QRect(80, 70, 348, 36));
    L_Name_Conf = greyLabel(this, "L_Name_Conf", {87, 75}, false);
    L_Name_Conf_L2 = greyLabel(this, "L_Name_Conf_L2", {87, 88}, false);
    addReportButton();
}

// Its menu holds two actions; the report is gathered only when one is chosen.
void TFCorvanoFirmWare::addReportButton() {
    Btn_Report = new FlatButton(this);
    Btn_Report->setObjectName(kReportButton.name);
    Btn_Report->setGeometry(kReportButton.left, kReportButton.top, kReportButton.width, kReportButton.height);
    auto* menu = new QMenu(Btn_Report);
    menu->setObjectName("Menu_Report");
    // Both actions start without text; Set_Lang fills them by position, so the browser action must
    // stay first and the PDF action second.
    QAction* inBrowser = menu->addAction(QString());
    inBrowser->setObjectName("Act_Report_Browser");
    connect(inBrowser, &QAction::triggered, this, [this] { openReportInBrowser(state_, platform_); });
    QAction* asPdf = menu->addAction(QString());
    asPdf->setObjectName("Act_Report_Pdf");
    connect(asPdf, &QAction::triggered, this, [this] { saveReportAsPdf(state_, platform_); });
    Btn_Report->setMenu(menu);
}

void TFCorvanoFirmWare::addStepLabels() {
    for (const LabelPlace& place : kStepLabels) {
        QLabel* label = greyLabel(this, place.name, {place.left, place.top}, true);
        // Hidden places are still created, so that Set_Lang can find every step label by its name.
        label->setVisible(place.visible);
    }
}

void TFCorvanoFirmWare::addStepButtons() {
    for (const ButtonPlace& place : stepButtons()) {
        auto* button = new FlatButton(this);
        button->setObjectName(place.name);
        button->setGeometry(place.left, place.top, place.width, place.height);
        button->setVisible(place.visible);
        button->setCaptionLeft(QLatin1String(place.name) == QLatin1String("Btn_New"));
        // Each button hands itself to Btn_Click, which decides by object name and not through
        // sender().
        connect(button, &QPushButton::clicked, this, [this, button] { Btn_Click(button); });
    }
}

void TFCorvanoFirmWare::addIconButtons() {
    // Icons pair with kIconButtons by position, so that table must hold no more than three places,
    // in the order of these icons.
    const QIcon icons[] = {informationIcon(), optionsIcon(), closeIcon()};
    for (size_t i = 0; i < kIconButtons.size(); ++i) {
        const ButtonPlace& place = kIconButtons[i];
        auto* button = new FlatButton(this);
        button->setObjectName(place.name);
        button->setGeometry(place.left, place.top, place.width, place.height);
        button->setIcon(icons[i]);
        button->setIconSize(QSize(36, 36));
        connect(button, &QPushButton::clicked, this, [this, button] { Btn_Click(button); });
    }
}

void TFCorvanoFirmWare::addLinks() {
    LL_Update = new QLabel(this);
    LL_Update->setObjectName("LL_Update");
    LL_Update->setGeometry(208, 19, 294, 17);
    // Rich text lets the notice carry a link; a click comes back through linkActivated and opens
    // in the platform's URL opener.
    LL_Update->setTextFormat(Qt::RichText);
    LL_Update->setVisible(false);
    connect(LL_Update, &QLabel::linkActivated, this,
            [this](const QString& link) { platform_.urls->open(link.toStdString()); });

    L_Telvor = greyLabel(this, "L_Telvor", {565, 260}, true);
    L_Telvor->setText(kMakerHost);
    L_Telvor->adjustSize();
    L_Telvor->setCursor(Qt::PointingHandCursor);
    // The label holds no link itself: the window's eventFilter opens the home page when a mouse
    // button is released over it.
    L_Telvor->installEventFilter(this);
}

void TFCorvanoFirmWare::addStaleNotice() {
    L_Stale_Images = new QLabel(this);
    L_Stale_Images->setObjectName("L_Stale_Images");
    L_Stale_Images->setGeometry(kStaleNoticeLeft, kStaleNoticeTop, kStaleNoticeWidth, kStaleNoticeHeight);
    L_Stale_Images->setFont(programFont(8));
    L_Stale_Images->setWordWrap(true);
    L_Stale_Images->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    paint(L_Stale_Images, QPalette::WindowText, QColor(176, 64, 0));
    L_Stale_Images->setVisible(false);
}

// Re-reads every visible text from the catalogue; adjustSize after each new text fits the label to
// the new language. findChild must find each step label, which addStepLabels makes sure of.
void TFCorvanoFirmWare::Set_Lang() {
    for (const LabelPlace& place : kStepLabels) {
        auto* label = findChild<QLabel*>(place.name);
        label->setText(text(place.text));
        label->adjustSize();
    }
    applyButtonTexts(stepButtons());
    applyButtonTexts(kIconButtons);
    applyButtonTexts(std::span(&kReportButton, 1));
    Btn_Report->menu()->actions()[0]->setText(text(kTextReportInBrowser));
    Btn_Report->menu()->actions()[1]->setText(text(kTextReportAsPdf));
    showConfigurationLabels();
    showImageFreshness();
}

void TFCorvanoFirmWare::applyButtonTexts(std::span<const ButtonPlace> places) {
    for (const ButtonPlace& place : places) {
        auto* button = findChild<QPushButton*>(place.name);
        // kNoText marks a place that has no caption or no hint; the button then keeps whatever
        // caption or tooltip it already had.
        if (place.captionText != kNoText) button->setText(text(place.captionText));
        if (place.hintText != kNoText) button->setToolTip(text(place.hintText));
    }
}

void TFCorvanoFirmWare::showConfigurationLabels() {
    // With no project, the labels point to the first step and the report button is disabled.
    const bool active = state_.hasProject();
    L_Name_Conf->setText(text(active ? kTextOpenedConfiguration : kTextNoConfiguration));
    L_Name_Conf_L2->setText(active ? QString::fromStdString(state_.ProjectName) : text(kTextUseStep1));
    L_Name_Conf->adjustSize();
    L_Name_Conf_L2->adjustSize();
    Btn_Report->setEnabled(active);
}

// Null when no window was attached under that name; the callers then return without doing
// anything.
CorvaneDialog* TFCorvanoFirmWare::window(const std::string& objectName) const {
    auto found = windows_.find(objectName);
    return found == windows_.end() ? nullptr : found->second;
}

void TFCorvanoFirmWare::Change_Language() {
    Set_Lang();
    std::vector<const WindowRow*> rows;
    // Rows with a negative languageOrder are skipped; stable_sort keeps the registry's order among
    // equal orders, so two rows with order 2 are updated in the order the registry lists them.
    for (const WindowRow& row : windowRegistry())
        if (row.languageOrder >= 0) rows.push_back(&row);
    std::stable_sort(rows.begin(), rows.end(), [](const WindowRow* a, const WindowRow* b) {
        return a->languageOrder < b->languageOrder;
    });
    for (const WindowRow* row : rows)
        if (CorvaneDialog* dialog = window(row->name())) dialog->Set_Lang();
}

bool TFCorvanoFirmWare::Save_Setting() {
    try {
        // Only FileError is caught; after a failed save the window goes on running and shows the
        // error's text.
        writeSettingsFile(state_.AppDir / kSettingsFileName, state_);
        return true;
    } catch (const FileError& error) {
        platform_.prompts->error(error.what());
        return false;
    }
}

void TFCorvanoFirmWare::closeEvent(QCloseEvent* event) {
    // The result is ignored: the window closes even when the settings could not be written.
    Save_Setting();
    QWidget::closeEvent(event);
}

bool TFCorvanoFirmWare::eventFilter(QObject* watched, QEvent* event) {
    // The event is passed on afterwards, so the label still receives its own release.
    if (watched == L_Telvor && event->type() == QEvent::MouseButtonRelease)
        platform_.urls->open(homePageUrl());
    return QWidget::eventFilter(watched, event);
}

void TFCorvanoFirmWare::changeEvent(QEvent* event) {
    // Only gaining activation triggers the check; losing it does not.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) showImageFreshness();
    QWidget::changeEvent(event);
}

// Only the files' times are looked at, so this costs a few file look-ups and builds nothing.
void TFCorvanoFirmWare::showImageFreshness() {
    // With no project folder there are no images to compare, so the state counts as current and
    // the notice stays hidden.
    const ImageFreshness freshness =
        state_.ProjectDir.empty() ? ImageFreshness::Current : imageFreshness(state_.Files, state_.ProjectDir);
    if (freshness != ImageFreshness::Current) {
        // The text is set only when the notice is shown; a hidden notice keeps its last text.
        L_Stale_Images->setText(
            text(freshness == ImageFreshness::Missing ? kTextImagesMissing : kTextImagesOlder));
        L_Stale_Images->setToolTip(text(kTextImagesHint));
    }
    L_Stale_Images->setVisible(freshness != ImageFreshness::Current);
}

// The registry says what each button runs; every button but New, Open, Close, Info and Options needs an
// active configuration.
void TFCorvanoFirmWare::Btn_Click(QObject* sender) {
    const std::string name = sender->objectName().toStdString();
    const WindowRow* opens = nullptr;
    for (const WindowRow& row : windowRegistry())
        if (row.buttonName() && name == row.buttonName()) opens = &row;
    const ButtonAction* runs = nullptr;
    for (const ButtonAction& action : windowlessButtons())
        if (name == action.button) runs = &action;
    // A registry row decides the project rule ahead of a windowless action; a name found in
    // neither list needs a project.
    const bool withoutProject = opens ? opens->withoutProject : runs && runs->withoutProject;
    if (!withoutProject && state_.ProjectDir.empty()) {
        platform_.prompts->error(state_.Texts[kTextProjectNotValid]);
        return;
    }
    // Dispatch order: a windowless action first, then the row's own member action, then the editor
    // named by the row. With a project active, a name found nowhere only leads to the freshness
    // check.
    if (runs)
        (this->*runs->action)();
    else if (opens && opens->action)
        (this->*opens->action)();
    else if (opens)
        showEditor(opens->name());
    // An editor's OK, a build, another configuration: each may change what the images are behind.
    showImageFreshness();
}

// An editor loads its files when opened, refuses to open when one cannot be loaded, and saves them on OK.
void TFCorvanoFirmWare::showEditor(const std::string& objectName) {
    // exec is modal, so this returns only after the editor has closed.
    if (CorvaneDialog* editor = window(objectName)) editor->exec();
}

void TFCorvanoFirmWare::closeConfigurator() {
    close();
}

void TFCorvanoFirmWare::Show_Options() {
    CorvaneDialog* options = window("TFSoftOptions");
    // Settings are saved and the timer rule re-applied only on Accepted, the one case in which the
    // options may have changed them.
    if (options && options->exec() == QDialog::Accepted) {
        Save_Setting();
        applyUpdateTimerRule();
    }
}

void TFCorvanoFirmWare::Create_New_Project() {
    CorvaneDialog* newProject = window("TFNew_Project");
    if (!newProject || newProject->exec() != QDialog::Accepted) return;
    showConfigurationLabels(); // the dialog has activated the new configuration
}

void TFCorvanoFirmWare::Open_Project() {
    auto* openConf = window<TFOpenConf>("TFOpenConf");
    if (!openConf) return;
    // A name whose folder has gone (an empty list returns the previous choice) leaves no
    // configuration active rather than one without a folder.
    if (openConf->exec() == QDialog::Accepted) state_.activateProject(openConf->Name_Conf());
    showConfigurationLabels(); // also after Cancel: the dialog may have renamed the active configuration
}

void TFCorvanoFirmWare::Update_Device() {
    // Without an attached TFBoot nothing is checked or built.
    auto* boot = window<TFBoot>("TFBoot");
    if (!boot) return;
    // The images are rebuilt on every press, before the update window opens. A project file that
    // cannot be read or taken by the device, or an image that cannot be written, stops here: the
    // update window never offers stale images.
    const char separator = GetDecimalSeparator(platform_.regional);
    try {
        finishInterruptedSave(state_.Files); // a pair of DALI files a kill left half saved
    } catch (const FileError& error) {
        platform_.prompts->error(error.what());
        return;
    }
    // First the checks the editors' OK runs: an image never carries what a window would refuse.
    const std::vector<FileProblem> problems =
        checkConfiguration(state_.Files, state_.Texts, {separator}, CheckedFiles::ImageSources);
    // Any error stops the press before images are written; only warnings go on to the question
    // below.
    if (const FileProblem* problem = firstError(problems)) {
        platform_.prompts->error(describe(*problem));
        return;
    }
    // sendDespiteWarnings returns true at once when there are no warnings.
    if (!sendDespiteWarnings(problems)) return;
    try {
        WriteImageFiles(BuildImages(state_.Files, separator), state_.ProjectDir);
    } catch (const FileError& error) { // an ImageBuildError too
        platform_.prompts->error(error.what());
        return;
    }
    boot->Form_Type = 1; // Ethernet
    boot->exec();
}

// What the images would make the device do wrongly, as `corvane-cli check` prints it; Cancel is the default.
bool TFCorvanoFirmWare::sendDespiteWarnings(const std::vector<FileProblem>& warnings) {
    std::string lines;
    // count equals warnings.size() and picks the intro: one warning takes the single text, while
    // three take kWarningsBeforeSending with 3 filled in.
    int count = 0;
    for (const FileProblem& problem : warnings) {
        // Each problem starts with a newline, and the intro adds one more, so a blank line
        // separates the intro from the list.
        lines += '\n' + describe(problem);
        ++count;
    }
    if (count == 0) return true;
    const std::string intro = count == 1 ? state_.Texts[kWarningBeforeSending]
                                         : formatRowMessage(state_.Texts[kWarningsBeforeSending], count);
    return confirmRisk(*platform_.prompts, intro + '\n' + lines, state_.Texts[kSendAnyway],
                       state_.Texts[kCancelSending]);
}

void TFCorvanoFirmWare::PROFINET_XML() {
    auto* dialog = window<TFProfinetFileName>("TFProfinetFileName");
    // Cancel writes nothing; the GSDML is made from the active project's ParGen and DaliAccess
    // files.
    if (!dialog || dialog->exec() != QDialog::Accepted) return;
    SaveGsdmlFile(dialog->Name_File_XML(), state_.ProjectDir,
                  {state_.Files.path(ProjectFile::ParGen), state_.Files.path(ProjectFile::DaliAccess)},
                  state_.Texts, platform_);
}

// As `corvane-cli eds` and `mib` without --force: no descriptor is written from rows the editors refuse.
bool TFCorvanoFirmWare::descriptorSourcesPass(CheckedFiles sources, const char* descriptor) {
    const std::vector<FileProblem> problems =
        checkConfiguration(state_.Files, state_.Texts, {GetDecimalSeparator(platform_.regional)}, sources);
    // Warnings alone pass; only an error blocks the descriptor, and then every problem is listed,
    // warnings included.
    if (!firstError(problems)) return true;
    // The descriptor's name, for example EDS, fills the catalogue message's placeholder.
    std::string message = fillPlaceholders(state_.Texts[kDescriptorSourcesRefused], {descriptor});
    for (const FileProblem& problem : problems)
        message += '\n' + describe(problem);
    platform_.prompts->error(message);
    return false;
}

void TFCorvanoFirmWare::Build_EDS_File() {
    if (!descriptorSourcesPass(CheckedFiles::EdsSources, "EDS")) return;
    SaveEdsFile(state_.ProjectDir, state_.Files, EdsTimeNow(), state_.Texts, platform_);
}

void TFCorvanoFirmWare::Build_MIB_File() {
    if (!descriptorSourcesPass(CheckedFiles::MibSources, "MIB")) return;
    // The MIB's names come from the state's input and output name lists, not from the project
    // files.
    SaveMibFile(state_.ProjectDir, state_.Files.path(ProjectFile::SnmpTrap),
                {state_.MibInputNames, state_.MibOutputNames}, state_.Texts, platform_);
}

void TFCorvanoFirmWare::applyUpdateTimerRule() {
    const bool wanted = state_.EnableInternet && state_.EnableUpdateCheck;
    // Stopping discards the elapsed count, so the next start waits a full interval.
    if (!wanted)
        Timer_Update->stop();
    else if (!Timer_Update->isActive())
        Timer_Update->start();
}

void TFCorvanoFirmWare::Timer_UpdateTimer() {
    // Stopped while the check runs, so no second check starts before the answer arrives.
    Timer_Update->stop();
    // The answer comes back through showUpdateLink, which restarts the timer; a check still on its
    // way delivers its answer the same way.
    checker_->start();
}

// Called for every answer, newer or not; a false answer hides any earlier link.
void TFCorvanoFirmWare::showUpdateLink(bool newerVersion) {
    if (newerVersion) {
        LL_Update->setText(
            QString("<a href=\"%1\">%2</a>")
                .arg(QString::fromStdString(downloadPageUrl()), text(kTextNewVersion).toHtmlEscaped()));
    }
    LL_Update->setVisible(newerVersion);
    // Every answer switches to the later interval, so the first-check interval is used only once.
    Timer_Update->setInterval(kLaterChecksMs);
    // The options may have switched the check off while the answer was on its way.
    if (state_.EnableInternet && state_.EnableUpdateCheck) Timer_Update->start();
}

} // namespace corvane
