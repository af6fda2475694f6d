#pragma once
// "Set Modbus TCP Master Access": edits the read and write requests of a gateway acting as Modbus TCP
// master (ModbusTCPM_SetAccess.xml), one page each; every opening shows the read page first.
#include "app/app_state.h"
#include "common/table/table_editor_window.h"

namespace corvane {

class TFModbus_TCP_Master_Set_Access : public TableEditorWindow {
    Q_OBJECT
  public:
    enum Page { ReadPage, WritePage };

    TFModbus_TCP_Master_Set_Access(AppState& state, Platform& platform, QWidget* parent = nullptr);

  protected:
    void tablesLoaded() override;
};

} // namespace corvane
