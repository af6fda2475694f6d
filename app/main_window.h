#pragma once
// The configurator's home screen: the product title, the active configuration, the work as
// numbered steps, the icon buttons, the update link and the maker's web link.
#include "app/app_state.h"
#include "common/button_place.h"
#include "common/corvane_dialog.h"
#include "common/platform.h"

#include <QWidget>

#include <map>
#include <span>
#include <string>
#include <vector>

class QLabel;
class QPushButton;
class QTimer;

namespace corvane {

struct FileProblem;
enum class CheckedFiles;

class VersionChecker;

class TFCorvanoFirmWare : public QWidget {
    Q_OBJECT
  public:
    // The state must have gone through start-up: the catalogue is filled and the folders are known.
    TFCorvanoFirmWare(AppState& state, Platform& platform, QWidget* parent = nullptr);

    // The windows the main window opens, by object name (see the window registry).
    void attachWindow(const char* objectName, CorvaneDialog* window) { windows_[objectName] = window; }
    CorvaneDialog* window(const std::string& objectName) const;
    template <class Window> Window* window(const std::string& objectName) const {
        return qobject_cast<Window*>(window(objectName));
    }

    void Set_Lang();
    // Re-applies the catalogue to every window, in the fixed order.
    void Change_Language();
    // Writes Corvane.xml; a failure is shown naming the file. True when written.
    bool Save_Setting();
    void Create_New_Project();
    void Open_Project();
    void Show_Options();
    void Update_Device();
    void closeConfigurator();
    // Asks for the GSDML file's name and place and writes it (hidden in this product).
    void PROFINET_XML();
    // Asks for the EDS file's name and place and writes it (hidden in this product).
    void Build_EDS_File();
    // Asks where the SNMP MIB file goes and writes it from SNMP_Trap.xml (hidden in this product).
    void Build_MIB_File();

    // Enables Timer_Update exactly when internet access and the update check are both allowed;
    // a timer already running keeps its count.
    void applyUpdateTimerRule();
    QTimer* updateTimer() const { return Timer_Update; }

    // Shows or hides the notice that bin's images are missing or older than the configuration's files.
    void showImageFreshness();

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override; // clicks on L_Telvor
    void changeEvent(QEvent* event) override;                   // activation: the images may have changed

  private:
    // Asks before images the checks warn about are sent; true to send them.
    bool sendDespiteWarnings(const std::vector<FileProblem>& warnings);
    // True when the files a descriptor is made from pass their editors' checks; else shows every problem.
    bool descriptorSourcesPass(CheckedFiles sources, const char* descriptor);
    void layOut();
    void addTitle();
    void addStepButtons();
    void addIconButtons();
    void addStepLabels();
    void addConfigurationFrame();
    void addReportButton();
    void addLinks();
    void addStaleNotice();
    void applyButtonTexts(std::span<const ButtonPlace> places);
    void showConfigurationLabels();
    void Btn_Click(QObject* sender);
    void showEditor(const std::string& objectName);
    void Timer_UpdateTimer();
    void showUpdateLink(bool newerVersion);
    QString text(int index) const;

    AppState& state_;
    Platform& platform_;
    std::map<std::string, CorvaneDialog*> windows_;
    VersionChecker* checker_ = nullptr; // asks the maker's server off the window's thread

    QLabel* L_SW_Code = nullptr;
    QLabel* L_SW_Desc = nullptr;
    QLabel* L_Name_Conf = nullptr;
    QLabel* L_Name_Conf_L2 = nullptr;
    QLabel* LL_Update = nullptr;
    QLabel* L_Telvor = nullptr;
    QLabel* L_Stale_Images = nullptr;
    QPushButton* Btn_Report = nullptr;
    QTimer* Timer_Update = nullptr;
};

} // namespace corvane
