#pragma once
// The open-configuration dialog: lists the configuration folders and returns the chosen name.
// It changes no shared state; the main window activates the choice.
#include "app/app_state.h"
#include "app/configuration_management.h"
#include "app/zip_codec.h"
#include "common/corvane_dialog.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QFrame;
class QListWidget;

namespace corvane {

struct DialogPanels;

class TFOpenConf : public CorvaneDialog {
    Q_OBJECT
  public:
    TFOpenConf(AppState& state, Platform& platform, QWidget* parent = nullptr);
    void Set_Lang() override;

    // The chosen configuration, kept from one use of the dialog to the next.
    const std::string& Name_Conf() const { return nameConf_; }
    const std::vector<std::string>& SL() const { return sl_; }

    // Asks for a configuration name (the label, the text offered); nullopt when the user cancels. A line-edit
    // box by default; tests script it.
    std::function<std::optional<std::string>(const QString& label, const std::string& offered)> askName;
    // The zip codec of Export… and Import…: the zip module beside the program, loaded on first use; throws
    // FileError when it cannot be. Tests replace it.
    std::function<const ZipCodec&()> zipCodec;

  protected:
    void buildControls() override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    AppState& state_;
    void Load_Existing_Configuration();
    void preselect();
    void ListBox1Click();
    void placeControls(QSize client);
    void Btn_DuplicateClick();
    void Btn_RenameClick();
    void Btn_DeleteClick();
    void Btn_ExportClick();
    void Btn_ImportClick();
    // Restores `archive`, asking for another name while the archived one is taken; the restored name, or
    // nothing once the user has been told why.
    std::optional<std::string> restore(const std::filesystem::path& archive);
    FileDialogs::Request archiveRequest(int title, const std::string& proposed) const;
    // Tells a failed operation with its catalogue message; true when it succeeded.
    bool reportOutcome(ManageOutcome outcome);
    // The list read again, `name` selected when listed.
    void reloadSelecting(const std::string& name);

    std::vector<std::string> sl_;
    std::string nameConf_;
    QFrame* P_Title = nullptr;
    QFrame* P_Buttons = nullptr;
    QLabel* Label1 = nullptr;
    QListWidget* ListBox1 = nullptr;
    QPushButton* Btn_OK = nullptr;
    QPushButton* Btn_Cancel = nullptr;
    QPushButton* Btn_Duplicate = nullptr;
    QPushButton* Btn_Rename = nullptr;
    QPushButton* Btn_Delete = nullptr;
    QPushButton* Btn_Export = nullptr;
    QPushButton* Btn_Import = nullptr;
};

} // namespace corvane
