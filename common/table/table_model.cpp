/*
 * Presents a TableGrid to Qt views as a flat table whose model row r is table row r + 1, so every
 * method turns an index into a table row through tableRow before it asks the grid. data answers
 * the standard roles and four custom ones from the grid's cells, the column's spec and the text
 * catalogue. setData writes only where flags allows editing or ticking. rowsChanged,
 * headersChanged and replaceGrid are called by owners that changed the grid directly, so that
 * views refresh or reset.
 */
#include "common/table/table_model.h"
#include "common/table/cell_length.h"

#include <QColor>
#include <QStringList>

namespace corvane {

namespace {

// Converts from std::string, taken as UTF-8.
QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

QStringList toStringList(const std::vector<std::string>& values) {
    QStringList list;
    list.reserve(static_cast<qsizetype>(values.size()));
    for (const std::string& value : values)
        list.push_back(qs(value));
    return list;
}

} // namespace

TableModel::TableModel(TableGrid& grid, const TextSource& texts, QObject* parent)
    : QAbstractTableModel(parent), grid_(grid), texts_(texts) {}

int TableModel::rowCount(const QModelIndex& parent) const {
    // Only the invisible root has children, as a flat table needs.
    return parent.isValid() ? 0 : grid_.dataRows();
}

int TableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : grid_.ColCount();
}

QVariant TableModel::data(const QModelIndex& index, int role) const {
    // checkIndex rejects an index from another model or outside the current row and column counts.
    if (!index.isValid() || !checkIndex(index)) return {};
    int row = tableRow(index), col = index.column();
    const ColumnSpec& column = grid_.column(col);
    bool check = isCheck(column);
    switch (role) {
    case Qt::DisplayRole:
        // A check column shows only its box, so the cell's text is hidden here but still given to
        // EditRole.
        if (check) return {};
        if (column.masked)
            return QString(static_cast<qsizetype>(qs(grid_.text(row, col)).size()), QChar(0x2022));
        return qs(grid_.text(row, col));
    case Qt::EditRole:
        return qs(grid_.text(row, col));
    case Qt::CheckStateRole:
        if (!check) return {};
        return grid_.checked(row, col) ? Qt::Checked : Qt::Unchecked;
    case Qt::BackgroundRole:
        // The row-number column always takes the fixed cell colour, whatever colour the grid holds
        // for that cell.
        if (column.kind == ColumnKind::RowNumber) return QColor(static_cast<QRgb>(kFixedCellColour));
        return QColor(static_cast<QRgb>(grid_.colour(row, col)));
    case Qt::TextAlignmentRole:
        return column.centred ? QVariant(Qt::AlignCenter) : QVariant(int(Qt::AlignLeft | Qt::AlignVCenter));
    case ListRole:
        return toStringList(grid_.listFor(row, col));
    case KindRole:
        return static_cast<int>(column.kind);
    case ProblemRole:
        if (const std::string* message = problemAt(row, col)) return qs(*message);
        return {};
    case Qt::ToolTipRole: {
        // A problem's message says more about the cell than its hint.
        if (const std::string* message = problemAt(row, col)) return qs(*message);
        // A column without a hint function gives no tooltip, and an empty hint is turned into no
        // tooltip as well.
        if (!column.cellHint) return {};
        const std::string hint = column.cellHint(grid_, row, texts_);
        return hint.empty() ? QVariant() : QVariant(qs(hint));
    }
    case MaxLengthRole:
        return cellLengthLimit(column);
    default:
        return {};
    }
}

bool TableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // Asking flags first refuses writes to row-number and read-only columns and to read-only
    // cells.
    if (!index.isValid() || !checkIndex(index) ||
        !(flags(index) & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable)))
        return false;
    int row = tableRow(index), col = index.column();
    if (role == Qt::CheckStateRole && isCheck(grid_.column(col)))
        grid_.setChecked(row, col, value.value<Qt::CheckState>() == Qt::Checked);
    else if (role == Qt::EditRole)
        grid_.setText(row, col, value.toString().toStdString());
    else
        return false;
    emit dataChanged(index, index);
    return true;
}

Qt::ItemFlags TableModel::flags(const QModelIndex& index) const {
    if (!index.isValid() || !checkIndex(index)) return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    int row = tableRow(index), col = index.column();
    ColumnKind kind = grid_.column(col).kind;
    if (kind == ColumnKind::RowNumber || kind == ColumnKind::ReadOnly || grid_.readOnly(row, col))
        return flags;
    return flags | (kind == ColumnKind::Check ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable);
}

QVariant TableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= grid_.ColCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    const ColumnSpec& column = grid_.column(section);
    switch (role) {
    case Qt::DisplayRole:
        // A non-negative headerIndex picks a catalogue text, which follows the language, and
        // otherwise the fixed headerText is shown.
        return column.headerIndex >= 0 ? qs(texts_[column.headerIndex]) : qs(column.headerText);
    case Qt::ToolTipRole:
        // Section 0, the row-number column, never gets a header hint.
        return section >= 1 && column.hintIndex >= 0 ? QVariant(qs(texts_[column.hintIndex])) : QVariant();
    default:
        return {};
    }
}

const std::string* TableModel::problemAt(int tableRow, int col) const {
    // With no lookup set, no cell is marked.
    return problems_ ? problems_(tableRow, col) : nullptr;
}

void TableModel::rowsChanged(int firstTableRow, int lastTableRow) {
    // With no data rows there is no valid index to name, so nothing is emitted.
    if (grid_.dataRows() == 0) return;
    // A negative last means up to the last row; with 10 data rows the defaults 1 and -1 cover
    // model rows 0 to 9.
    if (lastTableRow < 0) lastTableRow = grid_.dataRows();
    emit dataChanged(cellIndex(firstTableRow, 0), cellIndex(lastTableRow, grid_.ColCount() - 1));
}

void TableModel::replaceGrid(const std::function<void(TableGrid&)>& remake) {
    // The reset brackets the remake so that views drop every index before rows and columns change
    // count.
    beginResetModel();
    remake(grid_);
    endResetModel();
}

void TableModel::headersChanged() {
    emit headerDataChanged(Qt::Horizontal, 0, grid_.ColCount() - 1);
}

} // namespace corvane
