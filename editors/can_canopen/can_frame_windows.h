#pragma once
// "Receive CAN Frames Set Access" and "Transmit CAN Frames Set Access": the raw CAN frames a gateway
// receives (CAN_Rec_Frames.xml) and sends (CAN_Send_Frames.xml), one table of 512 frames each. Every opening
// reloads the file; OK checks the enabled frames and writes it.
#include "app/app_state.h"
#include "common/table/table_editor_window.h"

namespace corvane {

class TFReceiveCAN : public TableEditorWindow {
    Q_OBJECT
  public:
    TFReceiveCAN(AppState& state, Platform& platform, QWidget* parent = nullptr);
};

class TFTransmitCAN : public TableEditorWindow {
    Q_OBJECT
  public:
    TFTransmitCAN(AppState& state, Platform& platform, QWidget* parent = nullptr);
};

} // namespace corvane
