/*
 * Shows what importing parsed spreadsheet text into one table would do, and lets the user apply it
 * or cancel. The dialog keeps the parsed text and rebuilds the preview from it whenever the mode
 * switches between replacing the content and merging by the key column. PreviewModel reads that
 * preview to show one line per result row, with its name, its status and its cells, and shades the
 * changed ones. An import that is refused leaves no preview: its message goes to the unplaced list
 * and Apply stays disabled. The summary and the cut and problem lists are refilled from the same
 * preview on each rebuild.
 */
#include "spreadsheet/import_preview_dialog.h"

#include "common/table/cell_length.h"
#include "common/table/row_key.h"
#include "common/text_util.h"

#include <QAbstractTableModel>
#include <QBrush>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace corvane {

namespace {

enum Text {
    kCaption = 1321,
    kReplace = 1322,
    kMergeBy = 1323,
    kWas = 1327,
    kSummary = 1328,
    kUnplacedHeading = 1329,
    kLine = 1330,
    kProblemsHeading = 1331,
    kRowProblem = 1332,
    kApply = 1333,
    kCancel = 1320,
    kNone = 1336,
    kRowTitle = 1337,
    kStatusTitle = 1338,
    kCutHeading = 1353,
};

// Per kind of row: its catalogue text and the colour its status cell is shaded with.
struct ChangeLook {
    int text;
    QColor colour;
};
// Indexed by the value of RowChange, so the entries must stay in the order Added, Changed,
// Unchanged; the invalid colour of the last entry means no shading.
const ChangeLook kLooks[] = {
    {1324, QColor(0xC8, 0xF0, 0xC8)}, // added
    {1325, QColor(0xFF, 0xE8, 0xA8)}, // changed
    {1326, QColor()},                 // unchanged
};
const QColor kChangedCell(0xFF, 0xE8, 0xA8);

QString qt(const std::string& text) {
    return QString::fromStdString(text);
}

std::string title(const ColumnSpec& column, const TextSource& texts) {
    return column.headerIndex >= 0 ? texts[column.headerIndex] : column.headerText;
}

std::string shown(const ColumnSpec& column, const std::string& text) {
    // Every non-empty masked text shows as eight stars, whatever its length, so neither the secret
    // nor its length appears; an empty cell still shows as empty.
    return column.masked && !text.empty() ? std::string(8, '*') : text;
}

// A row as the preview and the window number it: by its place where that is the key.
int rowNumber(const TableSpec& spec, int row) {
    // When the key is the place (column 0), the number is offset by the key's first value: with
    // key.first 1000, row 1 shows as 1000. Otherwise the 1-based row is shown as it is.
    return spec.key.column == 0 ? row - 1 + spec.key.first : row;
}

} // namespace

// The rows of a preview: the row's name, its status, then the spreadsheet's columns.
class PreviewModel : public QAbstractTableModel {
  public:
    PreviewModel(const PreviewSource& source, QObject* parent)
        : QAbstractTableModel(parent), source_(source), spec_(source.document.tableSpec(source.table)),
          columns_(spreadsheetColumns(spec_)) {}

    // The reset brackets the swap, so views drop what they hold of the old preview; showPreview
    // sets nullptr here before it resets the optional this pointer points into.
    void setPreview(const ImportPreview* preview) {
        beginResetModel();
        preview_ = preview;
        endResetModel();
    }

    int rowCount(const QModelIndex& parent = {}) const override {
        // Without a preview, as after a refused import, the model has no rows.
        return parent.isValid() || !preview_ ? 0 : static_cast<int>(preview_->rows.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        // The row name and the status come before the spreadsheet columns, so section k from 2 on
        // shows columns_[k - 2].
        return parent.isValid() ? 0 : static_cast<int>(columns_.size()) + 2;
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
        if (section == 0)
            return qt(spec_.key.column == 0 ? title(spec_.columns.front(), source_.texts)
                                            : source_.texts[kRowTitle]);
        if (section == 1) return qt(source_.texts[kStatusTitle]);
        return qt(title(column(section), source_.texts));
    }

    QVariant data(const QModelIndex& index, int role) const override {
        const auto r = static_cast<std::size_t>(index.row());
        // rowCount reports no rows without a preview, so preview_ is set whenever a row index
        // reaches this point.
        const PreviewRow& row = preview_->rows.at(r);
        const ChangeLook& look = kLooks[static_cast<int>(row.change)];
        if (index.column() < 2) {
            if (role == Qt::DisplayRole)
                return index.column() == 0 ? qt(std::to_string(rowNumber(spec_, index.row() + 1)))
                                           : qt(source_.texts[look.text]);
            if (role == Qt::BackgroundRole && index.column() == 1 && look.colour.isValid())
                return QBrush(look.colour);
            return {};
        }
        const int col = columnAt(index.column());
        const ColumnSpec& spec = column(index.column());
        const auto at = static_cast<std::size_t>(col - 1);
        // A cell is marked only when compared() found a difference at this column number.
        const bool changed =
            std::find(row.changedColumns.begin(), row.changedColumns.end(), col) != row.changedColumns.end();
        switch (role) {
        case Qt::DisplayRole:
            return qt(shown(spec, preview_->result.rows[r].at(at)));
        case Qt::BackgroundRole:
            return changed ? QVariant(QBrush(kChangedCell)) : QVariant();
        case Qt::ForegroundRole:
            // The text colour is set only where the background is shaded; other cells follow the
            // palette.
            return changed ? QVariant(QBrush(Qt::black)) : QVariant();
        case Qt::ToolTipRole:
            // The tooltip holds the earlier value, masked in the same way as the cell.
            return changed ? qt(fillPlaceholders(source_.texts[kWas], {shown(spec, row.before.at(at))}))
                           : QVariant();
        default:
            return {};
        }
    }

  private:
    // Section 2 is columns_[0]; at() throws for a section outside the spreadsheet columns.
    int columnAt(int section) const { return columns_.at(static_cast<std::size_t>(section - 2)); }
    const ColumnSpec& column(int section) const {
        // The same column number indexes spec_.columns directly, but a row's cells at the number
        // minus one, as data() does.
        return spec_.columns.at(static_cast<std::size_t>(columnAt(section)));
    }

    // References into the source and its document, which must outlive the model.
    const PreviewSource& source_;
    const TableSpec& spec_;
    std::vector<int> columns_;
    const ImportPreview* preview_ = nullptr;
};

ImportPreviewDialog::ImportPreviewDialog(const PreviewSource& source, CsvText csv, QWidget* parent)
    : QDialog(parent), source_(source), csv_(std::move(csv)) {
    setObjectName("TFImportPreview");
    setWindowTitle(qt(source_.texts[kCaption]));
    build();
    showPreview();
}

ImportPreviewDialog::~ImportPreviewDialog() = default;

void ImportPreviewDialog::build() {
    auto* layout = new QVBoxLayout(this);
    auto* modes = new QHBoxLayout;
    replace_ = new QRadioButton(qt(source_.texts[kReplace]), this);
    replace_->setObjectName("RB_Replace");
    // Checked before the toggled signal is connected, so this starts no rebuild.
    replace_->setChecked(true);
    const TableSpec& spec = source_.document.tableSpec(source_.table);
    const std::string key =
        hasKey(spec) ? title(spec.columns.at(static_cast<std::size_t>(spec.key.column)), source_.texts) : "";
    merge_ = new QRadioButton(qt(fillPlaceholders(source_.texts[kMergeBy], {key})), this);
    merge_->setObjectName("RB_Merge");
    merge_->setVisible(hasKey(spec)); // a table without a key only replaces
    // Only replace_ is connected: the two radio buttons share a parent and are exclusive, so
    // checking merge_ unchecks replace_ and reaches setMode with Merge.
    connect(replace_, &QRadioButton::toggled, this,
            [this](bool on) { setMode(on ? ImportMode::Replace : ImportMode::Merge); });
    modes->addWidget(replace_);
    modes->addWidget(merge_);
    modes->addStretch();
    layout->addLayout(modes);

    summary_ = new QLabel(this);
    summary_->setObjectName("L_Summary");
    layout->addWidget(summary_);
    model_ = new PreviewModel(source_, this);
    rows_ = new QTableView(this);
    rows_->setObjectName("SG_Preview");
    rows_->setModel(model_);
    rows_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    rows_->verticalHeader()->hide();
    rows_->verticalHeader()->setDefaultSectionSize(20);
    rows_->setWordWrap(false);
    layout->addWidget(rows_, 3);

    auto* lists = new QHBoxLayout;
    // Each list sits in its own titled box; listCut hides that box through parentWidget when
    // nothing was cut.
    auto list = [&](QListWidget*& widget, const char* name, int heading) {
        auto* box = new QGroupBox(qt(source_.texts[heading]), this);
        auto* boxLayout = new QVBoxLayout(box);
        widget = new QListWidget(box);
        widget->setObjectName(name);
        boxLayout->addWidget(widget);
        lists->addWidget(box);
    };
    list(unplaced_, "LB_Unplaced", kUnplacedHeading);
    list(cut_, "LB_Cut", kCutHeading);
    list(problems_, "LB_Problems", kProblemsHeading);
    // The stretch factors 3 and 1 give the table three times the spare height of the lists.
    layout->addLayout(lists, 1);

    auto* buttons = new QDialogButtonBox(this);
    apply_ = buttons->addButton(qt(source_.texts[kApply]), QDialogButtonBox::AcceptRole);
    apply_->setObjectName("Btn_Apply");
    buttons->addButton(qt(source_.texts[kCancel]), QDialogButtonBox::RejectRole)->setObjectName("Btn_Cancel");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(900, 560);
}

void ImportPreviewDialog::setMode(ImportMode mode) {
    // The setChecked calls below toggle replace_ again and call setMode once more; this check
    // stops that second call from rebuilding.
    if (mode == mode_) return;
    mode_ = mode;
    replace_->setChecked(mode == ImportMode::Replace);
    merge_->setChecked(mode == ImportMode::Merge);
    showPreview();
}

void ImportPreviewDialog::showPreview() {
    // The model lets go of the preview before the optional is reset, so no view reads a destroyed
    // preview.
    model_->setPreview(nullptr);
    preview_.reset();
    refusal_.clear();
    const TableGrid& grid = source_.document.grid(source_.table);
    const TableSpec& spec = source_.document.tableSpec(source_.table);
    // Either error becomes a refusal message; the preview stays empty, so Apply stays disabled and
    // the unplaced list shows the refusal instead.
    try {
        preview_ = previewImport(source_.document, source_.table,
                                 importTableCsv(spec, grid, csv_, source_.english, source_.texts, mode_),
                                 source_.texts, source_.environment);
    } catch (const ImportError& error) {
        // The same line text serves both the refusal and each unplaced record: the line number,
        // then the problem in the user's words.
        refusal_ = fillPlaceholders(source_.texts[kLine],
                                    {std::to_string(error.line()),
                                     importProblemText(error.problem(), spec, source_.texts, source_.texts)});
    } catch (const CsvError& error) {
        refusal_ = csvErrorText(error, source_.texts);
    }
    model_->setPreview(preview_ ? &*preview_ : nullptr);
    fitColumns();
    showSummary();
    listUnplaced();
    listCut();
    listProblems();
    apply_->setEnabled(preview_.has_value());
}

// The table's own widths (a reset of the rows forgets them): measuring a thousand rows' texts would cost more
// than the rest of the preview.
void ImportPreviewDialog::fitColumns() {
    const TableSpec& spec = source_.document.tableSpec(source_.table);
    // The name and status columns get fixed widths; every other column takes the table's width,
    // with at least 60 pixels.
    rows_->setColumnWidth(0, 110);
    rows_->setColumnWidth(1, 90);
    const std::vector<int> columns = spreadsheetColumns(spec);
    for (std::size_t k = 0; k < columns.size(); ++k)
        rows_->setColumnWidth(static_cast<int>(k) + 2,
                              std::max(60, spec.columns.at(static_cast<std::size_t>(columns[k])).width));
}

void ImportPreviewDialog::showSummary() {
    // Indexed by RowChange: added, changed, unchanged; the summary's fourth figure is the removed
    // count, 0 without a preview.
    int counts[3] = {0, 0, 0};
    if (preview_)
        for (const PreviewRow& row : preview_->rows)
            ++counts[static_cast<int>(row.change)];
    summary_->setText(
        qt(fillPlaceholders(source_.texts[kSummary],
                            {std::to_string(counts[0]), std::to_string(counts[1]), std::to_string(counts[2]),
                             std::to_string(preview_ ? preview_->removed : 0)})));
}

void ImportPreviewDialog::listUnplaced() {
    unplaced_->clear();
    const TableSpec& spec = source_.document.tableSpec(source_.table);
    // A refusal comes first and stands alone, since a refused import has no preview and so no
    // records.
    if (!refusal_.empty()) unplaced_->addItem(qt(refusal_));
    if (preview_)
        for (const UnplacedRecord& record : preview_->result.unplaced)
            unplaced_->addItem(qt(
                fillPlaceholders(source_.texts[kLine],
                                 {std::to_string(record.line),
                                  importProblemText(record.problem, spec, source_.texts, source_.texts)})));
    // The list never stays empty: the "none" text fills it.
    if (unplaced_->count() == 0) unplaced_->addItem(qt(source_.texts[kNone]));
}

// Nothing is cut unseen: each cell whose field was longer than it holds, with the limit.
void ImportPreviewDialog::listCut() {
    cut_->clear();
    const TableSpec& spec = source_.document.tableSpec(source_.table);
    if (preview_)
        for (const CellPosition& cell : preview_->result.cut)
            cut_->addItem(qt(cutCellLine(spec.columns.at(static_cast<std::size_t>(cell.col)),
                                         rowNumber(spec, cell.row), source_.texts)));
    // The whole cut box is shown only when at least one cell was cut.
    cut_->parentWidget()->setVisible(cut_->count() > 0);
}

void ImportPreviewDialog::listProblems() {
    problems_->clear();
    if (preview_) {
        const TableGrid& grid = source_.document.grid(source_.table);
        for (const DocumentProblem& problem : preview_->problems) {
            // Column 0 and columns outside the grid get no name, and a problem with row 0 is shown
            // by its message alone.
            const std::string column = problem.column > 0 && problem.column < grid.ColCount()
                                           ? title(grid.column(problem.column), source_.texts)
                                           : std::string{};
            problems_->addItem(
                problem.row > 0 ? qt(fillPlaceholders(source_.texts[kRowProblem],
                                                      {std::to_string(problem.row), column, problem.message}))
                                : qt(problem.message));
        }
    }
    if (problems_->count() == 0) problems_->addItem(qt(source_.texts[kNone]));
}

} // namespace corvane
