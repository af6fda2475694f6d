#pragma once
// The small modal notice shown while the external updater runs: the title panel of every window, then how
// long the updater has been running against the time the configurator waits for it at most. It keeps the
// configurator painted and takes no input (no close box, Escape ignored).
#include "common/corvane_dialog.h"
#include "update/start_program.h"

#include <chrono>

namespace corvane {

class UpdaterWaitDialog : public CorvaneDialog {
    Q_OBJECT
  public:
    UpdaterWaitDialog(const DialogEnvironment& environment, QWidget* parent,
                      std::chrono::milliseconds limit = kUpdaterWaitLimit);
    // Shows the notice (at once, without waiting for a showing) with the time waited so far.
    void showWaited(std::chrono::milliseconds waited);

  protected:
    void reject() override {} // the wait ends only when the updater ends or the limit is reached
    void closeEvent(QCloseEvent* event) override;

  private:
    // Sets a label's text, the label and the notice growing to show it whole.
    void showText(QLabel* label, const std::string& text);

    QLabel* running_ = nullptr;
    QLabel* limit_ = nullptr;
    int limitSeconds_ = 0;
};

} // namespace corvane
