#pragma once
// The one table view of every table window: columns sized (never narrower than their headers' texts) and
// hidden from the schema, Tahoma 8 pt with bold headers, and (when the window asks for them) a click on the
// row-number column selecting the row, Enter to the next cell and header double-click fitting under the
// user's option flags. In every table Delete empties the selected cells, Ctrl+C copies them as
// tab-separated text and Ctrl+V pastes such text from the system clipboard at the current cell.
#include "common/table/cell_search.h"
#include "common/table/table_delegate.h"
#include "common/table/table_model.h"
#include "common/table/table_navigation.h"
#include "common/table/table_options.h"

#include <QTableView>

namespace corvane {

class TableView : public QTableView {
    Q_OBJECT
  public:
    TableView(const TableOptions& options, QWidget* parent = nullptr);

    // Attaches the model and applies its column layout.
    void setTableModel(TableModel* model);
    // Applies the columns' widths and hidden flags again, after a window changed them. A column is at least
    // as wide as its header's whole text, whatever its declared width.
    void applyColumnLayout();
    // The width the header of `col` needs to show its whole text in the header's font.
    int headerWidth(int col) const;
    TableModel* tableModel() const { return model_; }
    TableDelegate* tableDelegate() const { return delegate_; }

    // A click on column 0 selecting the row; Enter to the next cell and header double-click fitting,
    // each under its option flag.
    void setSharedBehaviours(bool on) { sharedBehaviours_ = on; }

    // The table row of the current cell (1 …), or 0 when there is none.
    int currentTableRow() const;
    void setCurrentCell(int tableRow, int col);

    // The cells a search finds are highlighted; an inactive search highlights none.
    void setSearch(CellSearch search);
    bool highlights(const QModelIndex& index) const;

    // Grid_DblClickCell on the header: fits the column to its widest text.
    void fitColumn(int col);

  signals:
    // Right click on the header cell of `col`.
    void headerMenuRequested(int col, const QPoint& globalPos);
    // A paste that was refused or only partly made, worded for the user.
    void warning(const QString& text);
    // Around a paste or a Delete of cells: what changes in between is one step of the user's, named `name`.
    void stepStarting();
    void stepEnded(const QString& name);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    // Tab and Shift+Tab pass over the row number and hidden columns, going on in the next or previous row.
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

  private:
    // Grid_KeyPress for an Enter pressed on the current cell; true when it was consumed.
    bool jumpOnEnter();
    // Delete, Ctrl+C and Ctrl+V on the selected cells; true when the key was one of them.
    bool spreadsheetKey(QKeyEvent* event);
    // Space on a check box among several selected ones ticks or unticks them all, as the current one goes.
    bool toggleSelectedBoxes();
    std::vector<CellPosition> selectedCells() const;
    // The cells pasted.
    int pasteFromClipboard();
    QString stepName(int text, int cells) const;

    const TableOptions& options_;
    TableModel* model_ = nullptr;
    TableDelegate* delegate_;
    bool sharedBehaviours_ = false;
    CellSearch search_;
};

// Tahoma 8 pt where installed, a close sans-serif otherwise.
QFont tableFont(bool bold = false);

} // namespace corvane
