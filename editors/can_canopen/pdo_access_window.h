#pragma once
// "Set PDO Access": the CANopen PDOs a gateway receives and sends (PDO_CANopen.xml), on two pages of 30 rows.
// Every opening reloads the file; OK checks both tables and writes it.
#include "app/app_state.h"
#include "common/table/table_editor_window.h"

namespace corvane {

class TFSet_PDO_Access : public TableEditorWindow {
    Q_OBJECT
  public:
    enum Page { ReceivePage, TransmitPage };

    TFSet_PDO_Access(AppState& state, Platform& platform, QWidget* parent = nullptr);

  protected:
    // Every opening shows the receive page first.
    void tablesLoaded() override { setCurrentPage(ReceivePage); }
};

} // namespace corvane
