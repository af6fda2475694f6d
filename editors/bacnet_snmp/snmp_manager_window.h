#pragma once
// "Set SNMP Manager Access": the requests of a gateway acting as SNMP manager (hidden in this product), one
// table stored in SNMP_Manager.xml. The SNMPv3 passwords show as bullets except while a cell is edited.
#include "app/app_state.h"
#include "common/table/table_editor_window.h"

namespace corvane {

class TFSNMPManagerAccess : public TableEditorWindow {
    Q_OBJECT
  public:
    TFSNMPManagerAccess(AppState& state, Platform& platform, QWidget* parent = nullptr);
};

} // namespace corvane
