#pragma once
// "Set Modbus Access": edits the read and write requests of a gateway acting as Modbus master on a serial
// line (ModbusM_SetAccess.xml), one page each; every opening shows the read page first. No button of this
// product opens it.
#include "app/app_state.h"
#include "common/table/table_editor_window.h"

namespace corvane {

class TFSetAccess : public TableEditorWindow {
    Q_OBJECT
  public:
    enum Page { ReadPage, WritePage };

    TFSetAccess(AppState& state, Platform& platform, QWidget* parent = nullptr);

  protected:
    void tablesLoaded() override;
};

} // namespace corvane
