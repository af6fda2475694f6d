#pragma once
// "DMX Default Value": edits the default value and mnemonic of every DMX channel
// (DMX_Default_Values.xml), as many as the communication settings give. No row commands: a row is a channel.
#include "app/app_state.h"
#include "common/table/table_editor_window.h"

namespace corvane {

class TFDMXDefVal : public TableEditorWindow {
    Q_OBJECT
  public:
    TFDMXDefVal(AppState& state, Platform& platform, QWidget* parent = nullptr);
};

} // namespace corvane
