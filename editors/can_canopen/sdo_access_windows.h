#pragma once
// "Set SDO Client Access" and "Set SDO Server Access": the SDO requests a gateway sends as client
// (SDO_Client_CANopen.xml, 256 rows a page) and the object dictionary entries it serves as server
// (SDO_Server_CANopen.xml, 500 rows a page), each on a read and a write page. Every opening reloads the file;
// OK checks both tables and writes it.
#include "app/app_state.h"
#include "common/table/table_editor_window.h"

namespace corvane {

class TFSet_SDO_Client_Access : public TableEditorWindow {
    Q_OBJECT
  public:
    enum Page { ReadPage, WritePage };

    TFSet_SDO_Client_Access(AppState& state, Platform& platform, QWidget* parent = nullptr);

  protected:
    // Every opening shows the read page first.
    void tablesLoaded() override { setCurrentPage(ReadPage); }
};

class TFSet_SDO_Server_Access : public TableEditorWindow {
    Q_OBJECT
  public:
    enum Page { ReadPage, WritePage };

    TFSet_SDO_Server_Access(AppState& state, Platform& platform, QWidget* parent = nullptr);

  protected:
    // Every opening shows the read page first.
    void tablesLoaded() override { setCurrentPage(ReadPage); }
};

} // namespace corvane
