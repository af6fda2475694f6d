#pragma once
// "Import BACnet EDE File": lists the objects of a BACnet device's EDE file and lets the engineer pick which
// to import for reading and for writing (writing only for commandable objects) and type the device's address.
// It edits no file: the BACnet access editor reads the choices after OK.
#include "common/corvane_dialog.h"
#include "common/table/table_grid.h"
#include "editors/bacnet_snmp/ede_file.h"

#include <filesystem>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;

namespace corvane {

class TableModel;
class TableView;

class TFImportEDEFile : public CorvaneDialog {
    Q_OBJECT
  public:
    // The columns of the object table.
    enum Column {
        ColNumber,
        ColImport,
        ColRead,
        ColWrite,
        ColName,
        ColObjectType,
        ColInstance,
        ColDescription,
        ColCommandable
    };

    explicit TFImportEDEFile(const EditorEnvironment& environment, QWidget* parent = nullptr);
    ~TFImportEDEFile() override;

    void Set_Lang() override;

    // The file to list and the BACnet type the address is checked for, before the dialog is shown.
    void prepare(const std::filesystem::path& edeFile, int bacnetType);

    // After OK: the objects of the file with the engineer's choices, and the device address (trimmed).
    const std::vector<TBACnet_Var>& objects() const { return List_EDE_Var; }
    std::string deviceAddress() const;

    TableView* objectTable() const { return ACG; }

  protected:
    void buildControls() override;
    bool loadForShowing() override;
    void showEvent(QShowEvent* event) override;

  private:
    void showObjects();
    void cellClicked(int row, int col);
    void setAllImported(bool imported);
    void Btn_OKClick();

    std::filesystem::path EDE_File;
    int App_BACnet_Type = 0;
    std::vector<TBACnet_Var> List_EDE_Var;

    TableGrid grid_;
    TableModel* model_ = nullptr;
    TableView* ACG = nullptr;
    QLabel* L_ID_IP = nullptr;
    QLineEdit* E_ID_IP = nullptr;
    QPushButton* Btn_OK = nullptr;
    QPushButton* Btn_Cancel = nullptr;
    QPushButton* Btn_SelectAll = nullptr;
    QPushButton* Btn_UnselectAll = nullptr;
    const TableOptions& tableOptions_;
};

} // namespace corvane
