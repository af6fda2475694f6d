#pragma once
// "Set BACnet Access": the BACnet objects the gateway reads (page "BACnet Read", each value going to a DALI
// channel) and writes (page "BACnet Write", each value coming from a DALI channel or the DALI-2 data array),
// stored in BACnet_Master_Access.xml. Every opening takes the BACnet type from the communication settings and
// the DALI-2 positions from DALI2_Access.xml; Import EDE copies objects chosen from a device's EDE file.
#include "common/table/table_editor_window.h"

#include <filesystem>
#include <string>

namespace corvane {

class TFImportEDEFile;

class TFBACnetAccess : public TableEditorWindow {
    Q_OBJECT
  public:
    enum Page { ReadPage, WritePage };
    enum Table { ReadTable, WriteTable };

    // On a screen too small for the declared width the window takes a narrower one.
    TFBACnetAccess(const EditorDeclaration& declaration, const EditorEnvironment& environment,
                   QWidget* parent = nullptr);

    // The EDE dialog the import goes through: the one created at start beside this window, else one of its
    // own.
    TFImportEDEFile* importDialog();

  protected:
    void tablesLoaded() override;
    void extraButtonClicked(const std::string& name) override;

  private:
    void Btn_Import_CSVClick();
    std::filesystem::path edeDialogFolder() const;

    TFImportEDEFile* importDialog_ = nullptr;
    int App_BACnet_Type = 0;
    std::filesystem::path LastEdeFolder; // the folder of the last EDE file chosen in this run
};

extern const EditorDeclaration kBacnetAccessEditor;

} // namespace corvane
