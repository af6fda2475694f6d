#pragma once
// "KNX Set Access": edits the telegrams a gateway sends on the KNX bus (KNX_SetAccess.xml), with a hint
// over every column header.
#include "app/app_state.h"
#include "common/table/table_editor_window.h"

namespace corvane {

class TFKNXAccess : public TableEditorWindow {
    Q_OBJECT
  public:
    TFKNXAccess(AppState& state, Platform& platform, QWidget* parent = nullptr);
};

} // namespace corvane
