#pragma once
// The small modal notice shown while the external updater runs: it keeps the configurator painted,
// tells how long the updater has been running, and takes no input (no close box, Escape ignored).
#include <QDialog>

#include <chrono>
#include <string>

class QLabel;

namespace corvane {

class UpdaterWaitDialog : public QDialog {
    Q_OBJECT
  public:
    // `running`: the catalogue text telling that the updater runs, "%d" standing for the seconds.
    UpdaterWaitDialog(QWidget* parent, std::string running);
    void showWaited(std::chrono::milliseconds waited);

  protected:
    void reject() override {} // the wait ends only when the updater ends or the limit is reached
    void closeEvent(QCloseEvent* event) override;

  private:
    QLabel* label_ = nullptr;
    std::string running_;
};

} // namespace corvane
