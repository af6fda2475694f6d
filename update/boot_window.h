#pragma once
// TFBoot, the update window: the device's IP address, what to update and read-back; the update
// button tests that the device answers echo requests, writes the job file and runs the updater.
#include "common/corvane_dialog.h"
#include "update/deployment_record.h"
#include "update/send_ping.h"
#include "update/start_program.h"
#include "update/update_environment.h"
#include "update/wait_clock.h"

#include <array>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QWidget;

namespace corvane {

class UpdaterWaitDialog;

class TFBoot : public CorvaneDialog {
    Q_OBJECT
  public:
    explicit TFBoot(const UpdateEnvironment& environment, QWidget* parent = nullptr);

    int Form_Type = 1; // 1 = update over Ethernet, the only mode of this product
    int ping_res = 0;  // 0 no echo yet, 1 reply with data, 2 reply without data

    // Time for the echo test and the wait for the updater; tests replace it with a scripted clock.
    WaitClock waitClock;
    // The date and time the deployment record gives an update; tests fix it.
    std::function<std::chrono::system_clock::time_point()> wallClock = [] {
        return std::chrono::system_clock::now();
    };

    void Set_Lang() override;
    void Btn_UpdateClick();
    // Cancel and the close box; refused while the echo test or the updater runs.
    void reject() override;

  protected:
    void buildControls() override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    UpdateChoices& choices() const { return environment_.choices; }
    void FormShow();
    std::string typedAddress() const;
    bool Send_Ping(const std::string& target);
    void reportNoAnswer(const PingOutcome& outcome);
    // True, after naming them, when files the job would name are missing.
    bool reportMissingFiles();
    bool reportMixedImages();
    bool writeJob();
    void runUpdater();
    // `report`: the updater's report, when this run wrote it.
    void reportUpdaterEnd(StartOutcome outcome, const std::filesystem::path& program, const Deployment& entry,
                          const std::optional<std::filesystem::path>& report);
    void reportUpdaterResult(std::optional<int> exitCode, const std::string& seconds,
                             const std::optional<std::filesystem::path>& report);
    void recordDeployment(const Deployment& entry);

    QWidget* P_Title = nullptr;
    QWidget* P_IP_Address = nullptr;
    QWidget* P_Options = nullptr;
    QWidget* P_Button = nullptr;
    QLabel* L_IP_Address = nullptr;
    std::array<QLineEdit*, 4> E_IP{};
    QLabel* L_Update_Option = nullptr;
    QComboBox* CB_Update_Options = nullptr;
    QCheckBox* CB_Update_Option_Read_Back = nullptr;
    QPushButton* Btn_Cancel = nullptr;
    QPushButton* Btn_Update = nullptr;

    UpdateEnvironment environment_;
    PingOutcome lastPing_;
    bool busy_ = false; // echo test or updater running: the window neither closes nor starts again
};

} // namespace corvane
