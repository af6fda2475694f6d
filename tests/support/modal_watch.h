#pragma once
// Watches for modal windows while a button runs: each one is recorded by its object name (a window's name,
// `TFKNXAccess`) and handed to `act` (default: closed with Cancel), so a test never hangs on an unexpected
// window.
#include <QApplication>
#include <QDialog>
#include <QStringList>
#include <QTimer>

#include <functional>

namespace corvane::testing {

class ModalWatch {
  public:
    explicit ModalWatch(std::function<void(QDialog*)> act = {}) : act_(std::move(act)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        timer_.start(5);
    }
    QStringList opened;

  private:
    void poll() {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || dialog == handled_) return;
        handled_ = dialog;
        // The next showing, even of the same window, is a new one.
        QObject::connect(
            dialog, &QDialog::finished, &timer_, [this] { handled_ = nullptr; }, Qt::SingleShotConnection);
        opened << dialog->objectName();
        if (act_)
            act_(dialog);
        else
            dialog->reject();
    }
    std::function<void(QDialog*)> act_;
    QTimer timer_;
    QDialog* handled_ = nullptr;
};

} // namespace corvane::testing
