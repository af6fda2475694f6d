/*
 * TFBoot stacks four full-width panels: title, address fields, update options and buttons. Their
 * texts come from catalogue numbers in Set_Lang, and FormShow fills the fields from the stored
 * choices. A click on Update first checks that the job's files exist and that no half-renamed
 * image set would be sent. It then echo-tests the typed address, stores the choices, writes the
 * job file, runs the updater process while showing the time waited, reports how it ended and
 * appends a deployment record. busy_ is set during the echo test and the updater wait, and it
 * blocks closing and a second start.
 */
#include "update/boot_window.h"
#include "common/utf8_path.h"

#include "common/field_parsers.h"
#include "common/file_error.h"
#include "image/image_set.h"
#include "update/background_echo_client.h"
#include "update/deployed_files.h"
#include "update/start_program.h"
#include "update/update_job_file.h"
#include "update/update_job_layout.h"
#include "update/updater_report.h"
#include "update/updater_wait_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace corvane {

namespace {

// Panels top to bottom; the window is as high as the four together.
constexpr int kClientWidth = 449;
// The heights sum to 230 (69 + 49 + 72 + 40), the client height set in the constructor and again
// in FormShow.
constexpr int kTitleHeight = 69;
constexpr int kAddressHeight = 49;
constexpr int kOptionsHeight = 72;
constexpr int kButtonHeight = 40;

// Field i starts at 232 + 50·i (232, 282, 332, 382) and is 41 wide. The dot label at left + 44
// sits in the 9-pixel gap before the next field.
constexpr int kAddressEditLeft = 232;
constexpr int kAddressEditStep = 50;
constexpr int kAddressEditWidth = 41;

// Catalogue texts of the window.
constexpr int kCaption = 802, kDescription = 803, kAddressLabel = 806, kOptionLabel = 814;
// kFirstOption and kFirstAddressHint each start a run of numbers: option texts 815–817
// (kOptionCount of them) and address hints 821–824, one per field.
constexpr int kFirstOption = 815, kReadBack = 818, kCancel = 819, kUpdate = 820, kFirstAddressHint = 821;
constexpr int kOptionsHint = 832, kReadBackHint = 833, kCancelHint = 834, kUpdateHint = 835;
constexpr int kDeviceNotFound = 836, kCheckAddress = 837;
constexpr int kFilesMissing = 838, kUpdaterEndedAfter = 839, kSeconds = 840, kUpdaterNotStarted = 841;
constexpr int kExitCode = 1565, kUpdaterFailedAfter = 1566, kReportLines = 1567, kNoExitCode = 1568;
// How many trailing lines of the updater's report the result box quotes.
constexpr int kReportLinesShown = 8;
constexpr int kUpdaterStillRunningAfter = 842, kNoLongerWaiting = 843;
constexpr int kImagesNotSent = 1165;
constexpr int kRecordKeptAs = 1620, kRecordStartedAnew = 1621, kRecordNotWritten = 1622;
// FormShow shows no selection for a stored option index at or above this count.
constexpr int kOptionCount = 3;

// Qt parent ownership deletes the panel with the window, so the raw pointer needs no delete.
QWidget* panel(QWidget* parent, const char* name, int top, int height) {
    auto* widget = new QWidget(parent);
    widget->setObjectName(name);
    widget->setGeometry(0, top, kClientWidth, height);
    return widget;
}

template <typename Widget> Widget* control(QWidget* parent, const char* name, QRect geometry) {
    auto* widget = new Widget(parent);
    widget->setObjectName(name);
    widget->setGeometry(geometry);
    return widget;
}

} // namespace

// The wait clock's event callback processes all pending Qt events. The echo wait and the updater
// wait both use it to keep the window painted. Set_Lang here finds no controls yet, so it sets
// only the title.
TFBoot::TFBoot(const UpdateEnvironment& environment, QWidget* parent)
    : CorvaneDialog(environment.dialog, parent),
      waitClock(realWaitClock([] { QCoreApplication::processEvents(QEventLoop::AllEvents); })),
      environment_(environment) {
    setObjectName("TFBoot");
    setClientSize(kClientWidth, kTitleHeight + kAddressHeight + kOptionsHeight + kButtonHeight);
    Set_Lang();
}

void TFBoot::buildControls() {
    // addTitleLabels makes L_SW_Code and L_SW_Desc, which are then moved into the title panel so
    // they take its coordinates.
    P_Title = panel(this, "P_Title", 0, kTitleHeight);
    addTitleLabels();
    L_SW_Code->setParent(P_Title);
    L_SW_Desc->setParent(P_Title);

    P_IP_Address = panel(this, "P_IP_Address", kTitleHeight, kAddressHeight);
    L_IP_Address = control<QLabel>(P_IP_Address, "L_IP_Address", QRect(16, 16, 210, 17));
    static const char* const kEditNames[] = {"E_IP1", "E_IP2", "E_IP3", "E_IP4"};
    for (std::size_t i = 0; i < E_IP.size(); ++i) {
        const int left = kAddressEditLeft + static_cast<int>(i) * kAddressEditStep;
        E_IP[i] = control<QLineEdit>(P_IP_Address, kEditNames[i], QRect(left, 14, kAddressEditWidth, 21));
        E_IP[i]->setText("0");
        // The filter routes each key press through eventFilter, where a typed dot moves to the
        // next field.
        E_IP[i]->installEventFilter(this);
        // Only three dots are needed, one between each pair of fields.
        if (i < 3)
            control<QLabel>(P_IP_Address, "L_Dot", QRect(left + kAddressEditWidth + 3, 18, 4, 17))
                ->setText(".");
    }

    P_Options = panel(this, "P_Options", kTitleHeight + kAddressHeight, kOptionsHeight);
    L_Update_Option = control<QLabel>(P_Options, "L_Update_Option", QRect(16, 4, 382, 17));
    CB_Update_Options = control<QComboBox>(P_Options, "CB_Update_Options", QRect(16, 22, 382, 22));
    CB_Update_Option_Read_Back =
        control<QCheckBox>(P_Options, "CB_Update_Option_Read_Back", QRect(16, 49, 382, 19));
    // This is only the default, because FormShow overwrites it from the stored choices on every
    // show.
    CB_Update_Option_Read_Back->setChecked(true);

    P_Button = panel(this, "P_Button", kTitleHeight + kAddressHeight + kOptionsHeight, kButtonHeight);
    // The geometry is given relative to P_Button, which is why the buttons are reparented right
    // after.
    Btn_Update = addButton("Btn_Update", QRect(95, 6, 228, 28));
    Btn_Cancel = addButton("Btn_Cancel", QRect(331, 6, 110, 28));
    Btn_Update->setParent(P_Button);
    Btn_Cancel->setParent(P_Button);
    connect(Btn_Update, &QPushButton::clicked, this, &TFBoot::Btn_UpdateClick);
    // Cancel goes through reject, so it is refused while busy_ is set.
    connect(Btn_Cancel, &QPushButton::clicked, this, &TFBoot::reject);

    // Tab order: address, options, buttons.
    QWidget* order[] = {E_IP[0],    E_IP[1],           E_IP[2],
                        E_IP[3],    CB_Update_Options, CB_Update_Option_Read_Back,
                        Btn_Update, Btn_Cancel};
    // Each adjacent pair is chained, so the eight widgets take seven setTabOrder calls.
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);
    // The second call, now that the controls exist, fills all their texts.
    Set_Lang();
}

void TFBoot::Set_Lang() {
    setWindowTitle(text(kCaption));
    if (!controlsBuilt()) return; // the controls take their texts when they are made
    L_SW_Desc->setText(text(kDescription));
    fitWhenShown(L_SW_Desc);
    L_IP_Address->setText(text(kAddressLabel));
    L_Update_Option->setText(text(kOptionLabel));
    // The list is cleared before refilling so that a language change replaces the items instead of
    // appending them. This drops the selection, which FormShow restores.
    CB_Update_Options->clear();
    for (int i = 0; i < kOptionCount; ++i)
        CB_Update_Options->addItem(text(kFirstOption + i));
    CB_Update_Options->setCurrentIndex(0);
    CB_Update_Option_Read_Back->setText(text(kReadBack));
    Btn_Cancel->setText(text(kCancel));
    Btn_Update->setText(text(kUpdate));
    for (std::size_t i = 0; i < E_IP.size(); ++i)
        E_IP[i]->setToolTip(text(kFirstAddressHint + static_cast<int>(i)));
    CB_Update_Options->setToolTip(text(kOptionsHint));
    CB_Update_Option_Read_Back->setToolTip(text(kReadBackHint));
    Btn_Cancel->setToolTip(text(kCancelHint));
    Btn_Update->setToolTip(text(kUpdateHint));
}

// FormShow runs before the base show so that texts and stored values are in place when the window
// appears.
void TFBoot::showEvent(QShowEvent* event) {
    FormShow();
    CorvaneDialog::showEvent(event);
}

void TFBoot::FormShow() {
    Set_Lang();
    L_SW_Code->setText(QString::fromStdString(softwareCode_));
    L_SW_Code->adjustSize();
    P_IP_Address->show();
    P_Options->show();
    setClientSize(kClientWidth, kTitleHeight + kAddressHeight + kOptionsHeight + kButtonHeight);

    // The fields show the last address only when it is a valid dotted address; otherwise they keep
    // what they held (their "0" at the first show, later whatever was typed).
    std::string parts[4];
    if (!choices().LastIpAddress.empty() &&
        SplitIpAddress(choices().LastIpAddress, parts[0], parts[1], parts[2], parts[3]))
        for (std::size_t i = 0; i < E_IP.size(); ++i)
            E_IP[i]->setText(QString::fromStdString(parts[i]));

    // A stored index of 0–2 selects that option, and 3 or more becomes -1, no selection.
    CB_Update_Options->setCurrentIndex(
        choices().UpdateOptionIndex < kOptionCount ? choices().UpdateOptionIndex : -1);
    CB_Update_Option_Read_Back->setChecked(choices().UpdateReadBack);
    E_IP[0]->setFocus();
}

// "." in an address byte jumps to the next byte and is never typed.
bool TFBoot::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->text() == ".") {
        for (std::size_t i = 0; i < E_IP.size(); ++i) {
            if (watched != E_IP[i]) continue;
            // The next field must be enabled and visible. In the last field, or when the next one
            // is unavailable, the dot is still swallowed.
            if (i < 3 && E_IP[i + 1]->isEnabled() && E_IP[i + 1]->isVisible()) {
                E_IP[i + 1]->setFocus();
                E_IP[i + 1]->selectAll();
            }
            // Returning true consumes the key press, so the dot never reaches the field.
            return true;
        }
    }
    return CorvaneDialog::eventFilter(watched, event);
}

void TFBoot::reject() {
    // While busy_ is set, Cancel and the close box do nothing.
    if (!busy_) CorvaneDialog::reject();
}

std::string TFBoot::typedAddress() const {
    std::string address;
    for (std::size_t i = 0; i < E_IP.size(); ++i)
        address += (i ? "." : "") + E_IP[i]->text().toStdString();
    return address;
}

void TFBoot::Btn_UpdateClick() {
    // Events are processed during the echo test and the updater wait, so a click can arrive while
    // busy. Such a click is ignored.
    if (busy_) return;
    // The updater would meet a missing file only half-way through the device; nothing is asked of
    // the device until every file is there.
    if (reportMissingFiles() || reportMixedImages()) return;
    // The fields stay editable while the test runs; the job names the address that answered.
    const std::string target = typedAddress();
    if (!Send_Ping(target)) {
        reportNoAnswer(lastPing_);
        return;
    }
    // The choices change only after the device answered. A failed test leaves the last address as
    // it was.
    choices().LastIpAddress = target;
    choices().UpdateOptionIndex = CB_Update_Options->currentIndex();
    choices().UpdateReadBack = CB_Update_Option_Read_Back->isChecked();
    // writeJob builds its job from choices, so the choices must be stored first.
    if (writeJob()) runUpdater();
}

bool TFBoot::Send_Ping(const std::string& target) {
    // busy_ and the disabled button cover the whole test, because events are processed while it
    // runs.
    busy_ = true;
    Btn_Update->setEnabled(false);
    if (platform_.echo) {
        // Wrapping the platform client moves each echo wait onto a helper thread while waitClock's
        // callback keeps the window responsive.
        BackgroundEchoClient echo(*platform_.echo, waitClock.processEvents);
        lastPing_ = corvane::Send_Ping(echo, target, waitClock);
    } else {
        lastPing_ = PingOutcome{};
    }
    Btn_Update->setEnabled(true);
    busy_ = false;
    // The public ping_res mirrors the outcome's result as an int.
    ping_res = static_cast<int>(lastPing_.ping_res);
    return lastPing_.reachable;
}

void TFBoot::reportNoAnswer(const PingOutcome& outcome) {
    // A forbidden echo is reported first with the system's detail. A reply with no data is only a
    // warning, and anything else asks the user to check the address.
    if (outcome.notPermitted)
        prompts().error(outcome.detail); // the address is not to blame: the system forbids echo requests
    else if (outcome.ping_res == PingResult::NoData)
        prompts().warning(texts()[kDeviceNotFound]);
    else
        prompts().error(texts()[kCheckAddress]);
}

bool TFBoot::reportMissingFiles() {
    // The job comes from the fields, not the choices, because the choices are updated only after
    // the echo test.
    const UpdateJob job{environment_.masterDir, environment_.projectDir, typedAddress(),
                        CB_Update_Options->currentIndex(), CB_Update_Option_Read_Back->isChecked()};
    const std::vector<std::filesystem::path> missing = missingJobFiles(job);
    if (missing.empty()) return false;
    std::string message = texts()[kFilesMissing];
    for (const std::filesystem::path& file : missing)
        message += "\n" + pathText(file);
    prompts().error(message);
    return true;
}

// A build killed between renaming its images is finished here; images of two builds are never sent.
bool TFBoot::reportMixedImages() {
    // Images are settled only when the selected option sends the configuration. Otherwise they are
    // left untouched.
    if (!optionIncludes(CB_Update_Options->currentIndex(), JobContent::Configuration)) return false;
    try {
        // A FileError here means the image set could not be made whole. It is reported, and the
        // update stops.
        settleImageSet(environment_.projectDir);
        return false;
    } catch (const FileError& error) {
        prompts().error(texts()[kImagesNotSent] + "\n" + error.what());
        return true;
    }
}

bool TFBoot::writeJob() {
    // The choices were just set from the fields that answered, so the job names the address that
    // replied.
    const UpdateJob job{environment_.masterDir, environment_.projectDir, choices().LastIpAddress,
                        choices().UpdateOptionIndex, choices().UpdateReadBack};
    try {
        // A FileError while writing the job is shown, and the updater is not run.
        Compile_XML_Parameter(job, environment_.appDir);
        return true;
    } catch (const FileError& error) {
        prompts().error(error.what());
        return false;
    }
}

// The updater runs in its own process; the configurator stays painted and shows the time waited,
// but takes no input until the updater ends or the limit is reached.
void TFBoot::runUpdater() {
    // Without a process runner the updater is not started, and nothing is reported or recorded.
    if (!platform_.processes) return;
    busy_ = true;
    const std::filesystem::path program = environment_.appDir / kUpdaterProgramName;
    // The files are digested as they are when the updater is given them.
    const UpdateJob job{environment_.masterDir, environment_.projectDir, choices().LastIpAddress,
                        choices().UpdateOptionIndex, choices().UpdateReadBack};
    // The entry is made before the start, so its digests describe the files as the updater
    // receives them, dated by wallClock.
    Deployment entry = startedDeployment(job, wallClock());
    const std::filesystem::path report = environment_.appDir / kUpdaterReportName;
    // The report is quoted only when it exists afterwards and its state differs from before. This
    // keeps a report left by an earlier run from being shown as this run's.
    const auto reportBefore = reportWritten(report);
    const std::chrono::milliseconds start = waitClock.now();
    StartOutcome outcome = StartOutcome::NotStarted;
    {
        UpdaterWaitDialog notice(environment_.dialog, this);
        outcome = Start_Program(
            *platform_.processes, program, environment_.appDir, waitClock,
            [&](std::chrono::milliseconds waited) {
                notice.showWaited(waited);
                waitClock.processEvents();
            },
            kUpdaterWaitLimit, &entry.exitCode);
    }
    // busy_ is cleared before the result boxes, so the window can close again once they are
    // dismissed.
    busy_ = false;
    entry.ran = waitClock.now() - start;
    const auto reportAfter = reportWritten(report);
    const bool reportWrittenNow = reportAfter && reportAfter != reportBefore;
    reportUpdaterEnd(outcome, program, entry, reportWrittenNow ? std::optional(report) : std::nullopt);
    // An updater that never started gets an error box but no record entry.
    if (outcome == StartOutcome::NotStarted) return;
    entry.end = outcome == StartOutcome::Ended ? UpdaterEnd::Ended : UpdaterEnd::StillRunning;
    recordDeployment(entry);
}

void TFBoot::recordDeployment(const Deployment& entry) {
    try {
        // A path here means a damaged record was set aside and a fresh one begun, and the warning
        // names where the old one went.
        if (const auto keptAs = appendDeployment(environment_.projectDir, entry))
            prompts().warning(texts()[kRecordKeptAs] + keptAs->string() + texts()[kRecordStartedAnew]);
    } catch (const FileError& error) {
        // A failed record write is reported after the update result has already been shown.
        prompts().error(texts()[kRecordNotWritten] + error.what());
    }
}

// The updater has ended: its exit code and the last lines of the report it wrote, as an information box when
// every operation went well (exit code 0), else as an error box.
void TFBoot::reportUpdaterResult(std::optional<int> exitCode, const std::string& seconds,
                                 const std::optional<std::filesystem::path>& report) {
    // Comparing the optional with 0 is true only when a code exists and is 0. A missing exit code
    // counts as failure.
    const bool succeeded = exitCode == 0;
    // For 12 s and code 0 this is the ended text, "12", the seconds text, a line break, then the
    // exit-code text and "0".
    std::string message = texts()[succeeded ? kUpdaterEndedAfter : kUpdaterFailedAfter] + seconds +
                          texts()[kSeconds] + '\n' +
                          (exitCode ? texts()[kExitCode] + std::to_string(*exitCode) : texts()[kNoExitCode]);
    if (report)
        message += "\n\n" + texts()[kReportLines] + pathText(*report) + ":\n" +
                   lastReportLines(*report, kReportLinesShown);
    if (succeeded)
        prompts().information(message);
    else
        prompts().error(message);
}

// The user waited for the updater in another window: this one tells how it went.
void TFBoot::reportUpdaterEnd(StartOutcome outcome, const std::filesystem::path& program,
                              const Deployment& entry, const std::optional<std::filesystem::path>& report) {
    // Adding 500 before dividing rounds to the nearest second: 1499 ms gives "1", and 1500 ms
    // gives "2".
    const std::string seconds = std::to_string((entry.ran.count() + 500) / 1000);
    switch (outcome) {
    case StartOutcome::Ended:
        reportUpdaterResult(entry.exitCode, seconds, report);
        break;
    case StartOutcome::StillRunning:
        prompts().warning(texts()[kUpdaterStillRunningAfter] + seconds + texts()[kNoLongerWaiting]);
        break;
    case StartOutcome::NotStarted:
        prompts().error(texts()[kUpdaterNotStarted] + pathText(program));
        break;
    }
}

} // namespace corvane
