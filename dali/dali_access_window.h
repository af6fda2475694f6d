#pragma once
// "DALI Access": edits the DALI side of the active configuration on three pages — which of the 64 DALI
// channels are present with their options (DALI_Access.xml), the DALI-2 input rules and the functions
// they run (DALI2_Access.xml). Every opening reloads both files; OK checks the rules and writes both.
#include "common/table/table_editor_window.h"

#include <memory>
#include <string>
#include <vector>

namespace corvane {

class TFDALI_Access : public TableEditorWindow {
    Q_OBJECT
  public:
    enum Page { SelectDevicePage, SetAccessPage, FunctionsPage };
    // The tables across both files: the channels, then the functions and the rules of DALI2_Access.xml.
    enum Table { ChannelTable, FunctionTable, RuleTable };

    TFDALI_Access(const EditorDeclaration& declaration, const EditorEnvironment& environment,
                  QWidget* parent = nullptr);

    void Set_Lang() override;

    // The header menu of a channel-table column (Min-Max Value, Recall Level); nullptr for others.
    using TableEditorWindow::headerMenu;
    std::unique_ptr<QMenu> headerMenu(int col) { return headerMenu(ChannelTable, col); }

  protected:
    void adjustSpec(int file, TableFileSpec& spec) override;
    void tablesLoaded() override;
    void pageChanged() override;
    void listPicked(int table, int row, int col, const std::string& text) override;
    std::vector<HeaderMenuEntry> headerMenuEntries(int table, int col) override;
    void extraButtonClicked(const std::string& name) override;
    // Every Next Function and rule Function cell keeps naming the same function when function rows move.
    std::string deleteRowDetail(int table, int row) override;
    void rowsMoved(int table, int row, RowMove move) override;
    void rowPasted(int table, int row) override;

  private:
    void Compile_Function();
    void setChannelColumn(int col, const std::string& text);

    std::vector<std::string> SelFunct;
};

extern const EditorDeclaration kDaliAccessEditor;

} // namespace corvane
