#include "update/updater_wait_dialog.h"

#include "common/table/row_rules.h"

#include <QCloseEvent>
#include <QLabel>

#include <algorithm>

namespace corvane {

namespace {

// Catalogue texts: the description under the product code, the time waited ("%d s of %d s") and what
// happens at the limit ("%d": its seconds).
constexpr int kUpdaterRunsText = 1830, kWaitedText = 1831, kLimitText = 1832;

constexpr int kTitleHeight = 69;
constexpr int kMargin = 16;
constexpr int kLineHeight = 20;
constexpr int kMinimumWidth = 320;

} // namespace

UpdaterWaitDialog::UpdaterWaitDialog(const DialogEnvironment& environment, QWidget* parent,
                                     std::chrono::milliseconds limit)
    : CorvaneDialog(environment, parent),
      limitSeconds_(static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(limit).count())) {
    setObjectName("UpdaterWait");
    setWindowTitle("Ethernet_Update");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowModality(Qt::ApplicationModal);
    addTitleLabels();
    running_ = new QLabel(this);
    running_->setObjectName("L_Updater_Running");
    running_->move(kMargin, kTitleHeight + 8);
    limit_ = new QLabel(this);
    limit_->setObjectName("L_Updater_Limit");
    limit_->move(kMargin, kTitleHeight + 8 + kLineHeight);
    setFixedSize(kMinimumWidth, kTitleHeight + 8 + 2 * kLineHeight + kMargin);
    L_SW_Code->adjustSize();
    showText(L_SW_Desc, texts()[kUpdaterRunsText]);
    showText(limit_, formatRowMessage(texts()[kLimitText], limitSeconds_));
    // As wide as the longest time it will show, so that it does not grow while the seconds count.
    showText(running_, formatRowMessage(texts()[kWaitedText], limitSeconds_, limitSeconds_));
}

void UpdaterWaitDialog::showWaited(std::chrono::milliseconds waited) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(waited).count();
    showText(running_, formatRowMessage(texts()[kWaitedText], static_cast<int>(seconds), limitSeconds_));
    if (!isVisible()) show();
}

void UpdaterWaitDialog::showText(QLabel* label, const std::string& text) {
    label->setText(QString::fromStdString(text));
    label->adjustSize();
    const int width = std::max(this->width(), label->geometry().right() + 1 + kMargin);
    if (width > this->width()) setFixedWidth(width);
}

void UpdaterWaitDialog::closeEvent(QCloseEvent* event) {
    event->ignore();
}

} // namespace corvane
