#pragma once
// The one item model of every table window, over a TableGrid: model row i is table row i + 1, model
// column c is table column c. Check-box columns show a box ("Y"/"N" in the cell), cells carry their
// colours and read-only marks, headers their catalogue texts and hints.
#include "common/table/table_grid.h"
#include "common/text_source.h"

#include <QAbstractTableModel>

#include <functional>

namespace corvane {

class TableModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    // The choices of a list cell, as a QStringList.
    static constexpr int ListRole = Qt::UserRole + 1;
    // The ColumnKind of the cell's column, as an int.
    static constexpr int KindRole = Qt::UserRole + 2;
    // The most characters a cell's editor takes (0: no limit), as an int.
    static constexpr int MaxLengthRole = Qt::UserRole + 3;
    // The message of the problem that marks the cell, as a QString; none when no problem does.
    static constexpr int ProblemRole = Qt::UserRole + 4;

    // Where the model learns which cells a problem marks: the message, or null.
    using ProblemLookup = std::function<const std::string*(int tableRow, int col)>;

    TableModel(TableGrid& grid, const TextSource& texts, QObject* parent = nullptr);

    TableGrid& grid() { return grid_; }
    const TableGrid& grid() const { return grid_; }
    const TextSource& texts() const { return texts_; }

    // Table position of a model index and back.
    static int tableRow(const QModelIndex& index) { return index.row() + 1; }
    QModelIndex cellIndex(int tableRow, int col) const { return index(tableRow - 1, col); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Tell the views that the grid changed underneath: table rows first … last (all when omitted),
    // or the header texts (after a language change).
    void rowsChanged(int firstTableRow = 1, int lastTableRow = -1);
    void headersChanged();
    // Remakes the grid in place (its rows, columns or headers change): the views start over.
    void replaceGrid(const std::function<void(TableGrid&)>& remake);
    void setProblemLookup(ProblemLookup lookup) { problems_ = std::move(lookup); }

  private:
    const std::string* problemAt(int tableRow, int col) const;

    TableGrid& grid_;
    const TextSource& texts_;
    ProblemLookup problems_;
};

} // namespace corvane
