#pragma once
// The one window of every table editor, built from its declaration: the title panel, the tables (on pages
// when there are several), the button bar with OK, Cancel and the row commands.
//
// Every showing resets the tables and loads the files; a file that cannot be loaded is reported and the
// window does not open, and rows a file holds beyond a table are reported once. Every problem the checks find
// is marked in its cell as the tables change, counted on the button bar and reached with F8 / Shift+F8. OK
// runs the checks of every file, shows the first problem, then its cell, and stays open; it asks before
// dropping rows below the first blank key cell, then writes every file and closes; Cancel, Escape and the
// close box ask before discarding changes, only when the tables differ from what was loaded. Every change
// (typing, a paste, a row command, a hook's) is one step of an undo history that lasts until the next load.
// The row commands act on the table of the page shown, at its
// current row, with the family of that table; Copy sets the table's copy flag, which Paste requires. Controls
// and tables are made on the first showing. What a window does beyond this lives in the hooks below,
// overridden by its class.
#include "common/corvane_dialog.h"
#include "common/dialog_panels.h"
#include "common/table/cell_search.h"
#include "common/table/editor_declaration.h"
#include "common/table/problem_marks.h"
#include "common/table/table_document.h"
#include "common/table/table_file.h"
#include "common/table/table_step.h"

#include <QKeySequence>
#include <QMenu>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QFrame;
class QLabel;
class QTabWidget;
class QUndoStack;

namespace corvane {

class FindBar;
class TableModel;
class TableView;

class TableEditorWindow : public CorvaneDialog {
    Q_OBJECT
  public:
    TableEditorWindow(const EditorDeclaration& declaration, const EditorEnvironment& environment,
                      QWidget* parent = nullptr);
    ~TableEditorWindow() override;

    void Set_Lang() override;

    // The editor's tables, counted across its files in file order.
    int tableCount() const { return document_.tableCount(); }
    TableGrid& grid(int table) { return document_.grid(table); }
    const TableSpec& tableSpec(int table) const { return document_.tableSpec(table); }
    TableModel* model(int table) const;
    TableView* view(int table) const; // null before the first showing
    const TableFileSpec& fileSpec(int file) const { return document_.file(file); }
    std::vector<TableGrid>& fileTables(int file) { return document_.fileTables(file); }
    // What the window edits, loads, checks and saves.
    const TableDocument& document() const { return document_; }

    int currentPage() const;
    void setCurrentPage(int page);
    // The table of the page shown and its current row (row 1 when no cell is current).
    int activeTable() const;
    int activeRow() const;

    // The header menu of a column (nullptr when it has none).
    std::unique_ptr<QMenu> headerMenu(int table, int col);

    // Asks before discarding changes (Cancel, Escape, the close box).
    void reject() override;
    // Whether a table differs from what the last showing loaded.
    bool changed() const { return document_.changed(); }

    // The problems the tables hold now, marked in their cells.
    const ProblemMarks& problems() const { return marks_; }
    // Shows a cell: its page, the cell current, scrolled into view and focused.
    void showCell(CellPlace place);
    // F8 and Shift+F8: the next or previous marked cell after the current one.
    void showNextProblem(bool backward);
    // Ctrl+F: the find bar over the tables (made on its first opening); Enter or F3 moves to the next match
    // in the table shown, Shift+F3 to the one before; Escape closes the bar.
    void openFind();
    void findNext(bool backward);

    // The steps made since the last load, undone with Ctrl+Z and made again with Ctrl+Y or Ctrl+Shift+Z.
    QUndoStack* undoStack();
    // A table's rows 1 … set from `rows` (the rows after them emptied) as one step of the history.
    void replaceRows(int table, const std::vector<TableRow>& rows, const QString& name);

    // A command of the tables' right-click menu that a layer above the framework brings (the spreadsheet's
    // export and import); it also answers its shortcut, and acts on the table of the page shown.
    struct TableCommand {
        int caption = -1; // catalogue text
        QKeySequence shortcut;
        std::function<void(TableEditorWindow& window, int table)> run;
    };
    void addTableCommand(TableCommand command);
    // The right-click menu of a table's cells: the commands added (nullptr when there are none).
    std::unique_ptr<QMenu> tableMenu(int table);

    const EditorEnvironment& environment() const { return environment_; }
    TableFileContext fileContext(std::vector<std::string>* notices = nullptr) const;

  protected:
    void buildControls() override;
    bool loadForShowing() override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    // Hooks of the windows.
    // The file's declaration as this window shows it (a list that follows the window's state).
    virtual void adjustSpec(int file, TableFileSpec& spec) { (void)file, (void)spec; }
    // After every load, before the window is shown.
    virtual void tablesLoaded() {}
    // Every time another page is shown, and on showing.
    virtual void pageChanged() {}
    // A choice picked from a list cell (already stored).
    virtual void listPicked(int table, int row, int col, const std::string& text) {
        (void)table, (void)row, (void)col, (void)text;
    }
    // A check box of a cell was clicked (already stored).
    virtual void cellToggled(int table, int row, int col) { (void)table, (void)row, (void)col; }
    // Entries of the header menu of a column: caption and action.
    struct HeaderMenuEntry {
        std::string caption;
        std::function<void()> action;
    };
    virtual std::vector<HeaderMenuEntry> headerMenuEntries(int table, int col) {
        (void)table, (void)col;
        return {};
    }
    // A click on an extra button.
    virtual void extraButtonClicked(const std::string& name) { (void)name; }
    // What the delete question adds about a row (what refers to it).
    virtual std::string deleteRowDetail(int table, int row) {
        (void)table, (void)row;
        return {};
    }
    // A row command moved the rows of a table: row `row` deleted (the rows below moved up), or an empty row
    // inserted at `row` (the rows from it moved down). What the hook changes joins the command's step.
    enum class RowMove { Deleted, Inserted };
    virtual void rowsMoved(int table, int row, RowMove move) { (void)table, (void)row, (void)move; }
    // Paste Row overwrote a row (within the paste's step).
    virtual void rowPasted(int table, int row) { (void)table, (void)row; }

    // Tell the view of a table that its rows changed (after a hook changed cells).
    void refreshTable(int table, int firstRow = 1, int lastRow = -1);
    QPushButton* button(const std::string& name) const;

  private:
    void makeTables();
    void buildPages();
    void buildButtons();
    void connectTable(int table);
    void placeControls();
    void showPageButtons();
    // Rows first … last of a table changed: a step of the history, and the marks checked again.
    void tableChanged(int table, int first, int last);
    void pushStep(const QString& name);
    void pushStep(const std::string& name);
    void endStep(const QString& name);
    // Every change `action` makes is one step, named `name` (or after a button).
    void runStep(const QString& name, const std::function<void()>& action);
    void runStep(EditorButtonRole role, const std::function<void()>& action);
    void continueStep(const std::function<void()>& action);
    void showProblemCount();
    void placeProblemCount();
    void placeFindBar();
    void searchChanged();
    void closeFind();
    CellSearch searchFor(int table) const;

    void Btn_OKClick();
    bool Controllo_dati();
    bool mayDropRowsBelowGaps();
    void tellOverlongCells();
    bool saveFiles();
    void Btn_DelRowClick();
    void Btn_InsRowClick();
    void Btn_CopyRowClick();
    void Btn_PasteRowClick();

    QString textOf(const EditorText& text) const;
    TableFileSpec declaredSpec(int file, std::vector<std::string>* notices);

    const EditorDeclaration& declaration_;
    EditorEnvironment environment_;
    TableDocument document_; // its grids stay where they are for the models
    std::vector<TableModel*> models_;
    std::vector<TableView*> views_;
    std::vector<bool> copied_; // per table: a row was copied since the window was shown
    ProblemMarks marks_;
    bool following_ = false; // the marks and the history follow the tables (from the end of a load)
    StepRecorder steps_;
    std::vector<TableStep> pendingSteps_; // changes of the step being made
    int grouping_ = 0;                    // steps being made, one inside the other
    bool continuing_ = false;             // the step made answers the one before it
    bool applyingStep_ = false;           // an undo or redo sets rows
    QUndoStack* undoStack_ = nullptr;     // made on the first step
    FindBar* findBar_ = nullptr;          // made on the first Ctrl+F

    QTabWidget* pages_ = nullptr;
    QLabel* problemCount_ = nullptr;
    DialogPanels panels_;
    std::map<std::string, QPushButton*> buttons_;
    std::vector<TableCommand> commands_;
};

} // namespace corvane
