#pragma once
// "PROFINET XML File Name": composes the name of the GSDML file from two fixed parts around the user's.
#include "common/corvane_dialog.h"

#include <string>

class QLineEdit;

namespace corvane {

class TFProfinetFileName : public CorvaneDialog {
    Q_OBJECT
  public:
    // The date part of the name is the date the window is created, at start.
    explicit TFProfinetFileName(const DialogEnvironment& environment, QWidget* parent = nullptr);
    void Set_Lang() override;

    // The name composed by the last OK.
    const std::string& Name_File_XML() const { return Name_File_XML_; }

    // Composes the name and closes with OK; a user part no file name may hold is refused with a message.
    void Btn_OKClick();

  protected:
    void buildControls() override;
    void showEvent(QShowEvent* event) override;

  private:
    std::string datePart_; // L_XML_Fix2
    std::string Name_File_XML_;

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* L_XML_Fix1 = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* E_XML_User = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* L_XML_Fix2 = nullptr;
    QPushButton* Btn_OK = nullptr;
    QPushButton* Btn_Cancel = nullptr;
};

} // namespace corvane
