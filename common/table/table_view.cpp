#include "common/table/table_view.h"

#include "common/corvane_dialog.h"
#include "common/table/cell_clipboard.h"
#include "common/table/cell_length.h"
#include "common/table/row_rules.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStyleOptionHeader>

#include <algorithm>

namespace corvane {

namespace {

// Catalogue texts of the steps the table makes ("%d": the cells).
constexpr int kPasteCellsText = 1363;
constexpr int kDeleteCellsText = 1364;
constexpr int kToggleBoxesText = 1369;

} // namespace

QFont tableFont(bool bold) {
    // Without Tahoma the program's font is used as it is: asking for a missing family made the font
    // database search for a substitute and load a font of its own for each table font, where the
    // program's font (same family, size and hints) is already loaded by the windows' labels.
    static const bool tahoma = fontInstalled(QStringLiteral("Tahoma"));
    if (!tahoma) return programFont(8, bold);
    QFont font(QStringLiteral("Tahoma"));
    font.setStyleHint(QFont::SansSerif, QFont::PreferNoShaping);
    font.setPointSize(8);
    font.setBold(bold);
    return font;
}

TableView::TableView(const TableOptions& options, QWidget* parent)
    : QTableView(parent), options_(options), delegate_(new TableDelegate(this)) {
    setItemDelegate(delegate_);
    setFont(tableFont());
    horizontalHeader()->setFont(tableFont(true));
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(20);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows are one line high: a text too wide for its cell ends in an ellipsis rather than breaking after its
    // first dot or blank (an OID would show as "1....").
    setWordWrap(false);
    // Ranges as in a spreadsheet: Shift+arrows, Shift+click, a click on a column's header, Ctrl+A.
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                    QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);

    connect(horizontalHeader(), &QHeaderView::customContextMenuRequested, this, [this](const QPoint& pos) {
        emit headerMenuRequested(horizontalHeader()->logicalIndexAt(pos),
                                 horizontalHeader()->mapToGlobal(pos));
    });
    connect(horizontalHeader(), &QHeaderView::sectionDoubleClicked, this, [this](int col) {
        if (sharedBehaviours_ && options_.DoubleClickAutoSize) fitColumn(col);
    });
    // A click on the row-number column selects the whole row (not in a table without the shared
    // behaviours, such as the DALI channel table, whose column 0 is a label like any cell).
    connect(this, &QAbstractItemView::pressed, this, [this](const QModelIndex& index) {
        if (sharedBehaviours_ && index.column() == 0) {
            setSelectionBehavior(QAbstractItemView::SelectRows);
            selectRow(index.row());
            setSelectionBehavior(QAbstractItemView::SelectItems);
        }
    });
}

void TableView::setTableModel(TableModel* model) {
    if (model_) disconnect(model_, &QAbstractItemModel::headerDataChanged, this, nullptr);
    model_ = model;
    setModel(model);
    applyColumnLayout();
    // A header in another language may be longer: its column grows to it (and never shrinks, keeping a
    // width the user fitted).
    connect(model, &QAbstractItemModel::headerDataChanged, this, [this] {
        for (int col = 0; col < model_->grid().ColCount(); ++col)
            if (columnWidth(col) < headerWidth(col)) setColumnWidth(col, headerWidth(col));
    });
}

void TableView::applyColumnLayout() {
    if (!model_) return;
    const TableGrid& grid = model_->grid();
    for (int col = 0; col < grid.ColCount(); ++col) {
        setColumnWidth(col, std::max(grid.column(col).width, headerWidth(col)));
        setColumnHidden(col, grid.column(col).hidden);
    }
}

int TableView::headerWidth(int col) const {
    const QHeaderView* header = horizontalHeader();
    QStyleOptionHeader option;
    option.initFrom(header);
    option.section = col;
    option.text = model_->headerData(col, Qt::Horizontal, Qt::DisplayRole).toString();
    return header->style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), header).width();
}

int TableView::currentTableRow() const {
    QModelIndex current = currentIndex();
    return current.isValid() ? TableModel::tableRow(current) : 0;
}

void TableView::setCurrentCell(int tableRow, int col) {
    if (model_) setCurrentIndex(model_->cellIndex(tableRow, col));
}

void TableView::setSearch(CellSearch search) {
    search_ = std::move(search);
    viewport()->update();
}

bool TableView::highlights(const QModelIndex& index) const {
    return model_ && search_.active() && index.isValid() &&
           search_.matches(model_->grid(), TableModel::tableRow(index), index.column());
}

void TableView::fitColumn(int col) {
    resizeColumnToContents(col);
}

bool TableView::jumpOnEnter() {
    if (!sharedBehaviours_ || !model_) return false;
    QModelIndex current = currentIndex();
    CellPosition from{current.isValid() ? TableModel::tableRow(current) : 0,
                      current.isValid() ? current.column() : 0};
    KeyPressOutcome outcome = Grid_KeyPress(model_->grid(), from, kEnterKey, options_.EnableJumpFieldTables);
    if (outcome.moveTo) setCurrentCell(outcome.moveTo->row, outcome.moveTo->col);
    return outcome.consumed;
}

void TableView::keyPressEvent(QKeyEvent* event) {
    bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter in a cell's editor ends the edit, and closing the editor moves on: the key itself moves nothing.
    if (enter && state() == QAbstractItemView::EditingState) return;
    if (enter && jumpOnEnter()) return;
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier && toggleSelectedBoxes())
        return;
    if (spreadsheetKey(event)) return;
    QTableView::keyPressEvent(event);
}

QModelIndex TableView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    if ((action != MoveNext && action != MovePrevious) || !model_ || !currentIndex().isValid())
        return QTableView::moveCursor(action, modifiers);
    const TableGrid& grid = model_->grid();
    std::vector<int> columns;
    for (int col = 0; col < grid.ColCount(); ++col)
        if (!grid.column(col).hidden && grid.column(col).kind != ColumnKind::RowNumber)
            columns.push_back(col);
    if (columns.empty()) return currentIndex();
    int row = currentTableRow();
    const int col = currentIndex().column();
    if (action == MoveNext) {
        auto next = std::upper_bound(columns.begin(), columns.end(), col);
        if (next != columns.end()) return model_->cellIndex(row, *next);
        return model_->cellIndex(row < grid.dataRows() ? row + 1 : 1, columns.front());
    }
    auto before = std::lower_bound(columns.begin(), columns.end(), col);
    if (before != columns.begin()) return model_->cellIndex(row, *std::prev(before));
    return model_->cellIndex(row > 1 ? row - 1 : grid.dataRows(), columns.back());
}

bool TableView::toggleSelectedBoxes() {
    const QModelIndex current = currentIndex();
    if (!model_ || !current.isValid() || state() == QAbstractItemView::EditingState) return false;
    if (!isCheck(model_->grid().column(current.column()))) return false;
    std::vector<QModelIndex> boxes;
    for (const QModelIndex& index : selectionModel()->selectedIndexes())
        if (isCheck(model_->grid().column(index.column())) && (index.flags() & Qt::ItemIsUserCheckable))
            boxes.push_back(index);
    if (boxes.size() < 2) return false; // one box toggles as it always did
    const bool tick = current.data(Qt::CheckStateRole).value<Qt::CheckState>() != Qt::Checked;
    emit stepStarting();
    for (const QModelIndex& box : boxes)
        model_->setData(box, tick ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
    emit stepEnded(stepName(kToggleBoxesText, static_cast<int>(boxes.size())));
    return true;
}

std::vector<CellPosition> TableView::selectedCells() const {
    std::vector<CellPosition> cells;
    for (const QModelIndex& index : selectionModel()->selectedIndexes())
        cells.push_back({TableModel::tableRow(index), index.column()});
    if (cells.empty() && currentIndex().isValid())
        cells.push_back({currentTableRow(), currentIndex().column()});
    return cells;
}

bool TableView::spreadsheetKey(QKeyEvent* event) {
    if (!model_ || state() == QAbstractItemView::EditingState) return false;
    if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier) {
        const std::vector<CellPosition> cells = selectedCells();
        emit stepStarting();
        if (emptyCells(model_->grid(), cells)) model_->rowsChanged();
        emit stepEnded(stepName(kDeleteCellsText, static_cast<int>(cells.size())));
        return true;
    }
    if (event->matches(QKeySequence::Copy)) {
        QGuiApplication::clipboard()->setText(
            QString::fromStdString(copyCells(model_->grid(), selectedCells())));
        return true;
    }
    if (event->matches(QKeySequence::Paste)) {
        emit stepStarting();
        const int pasted = pasteFromClipboard();
        emit stepEnded(stepName(kPasteCellsText, pasted));
        return true;
    }
    return false;
}

int TableView::pasteFromClipboard() {
    const QModelIndex current = currentIndex();
    if (!current.isValid()) return 0;
    const int row = TableModel::tableRow(current);
    const std::string text = QGuiApplication::clipboard()->text().toStdString();
    const PasteOutcome outcome = pasteCells(model_->grid(), {row, current.column()}, text);
    const TextSource& texts = model_->texts();
    if (outcome.pastEnd) {
        emit warning(
            QString::fromStdString(formatRowMessage(texts[kPastePastEndText], model_->grid().dataRows())));
        return 0;
    }
    model_->rowsChanged(row, outcome.lastRow);
    if (outcome.leftOut > 0)
        emit warning(QString::fromStdString(formatRowMessage(texts[kPasteLeftOutText], outcome.leftOut)));
    if (!outcome.cut.empty())
        emit warning(QString::fromStdString(cutCellsMessage(model_->grid(), outcome.cut, texts)));
    return outcome.pasted;
}

QString TableView::stepName(int text, int cells) const {
    return QString::fromStdString(formatRowMessage(model_->texts()[text], cells));
}

void TableView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    // Enter inside an editor ends the edit and moves one cell: with the option set like Enter on the cell,
    // else down.
    if (hint == QAbstractItemDelegate::SubmitModelCache && model_) {
        QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
        if (sharedBehaviours_ && options_.EnableJumpFieldTables) {
            jumpOnEnter();
        } else if (const int row = currentTableRow(); row > 0 && row < model_->grid().dataRows()) {
            setCurrentCell(row + 1, currentIndex().column());
        }
        return;
    }
    QTableView::closeEditor(editor, hint);
}

} // namespace corvane
