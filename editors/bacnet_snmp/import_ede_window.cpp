/*
 * Dialog that lists the objects of an EDE file in a check table, lets the engineer tick import,
 * read and write for each object, and checks the typed device address before closing on OK.
 * prepare must come before showing. Each showing reloads the file into List_EDE_Var through
 * loadForShowing and rebuilds grid_ through showObjects. Ticks flow from the model's dataChanged
 * signal to cellClicked, which copies them into List_EDE_Var, so objects() hands back that list,
 * not the grid. Btn_OKClick keeps the dialog open until edeAddressProblem accepts the address.
 */
#include "editors/bacnet_snmp/import_ede_window.h"

#include "common/file_error.h"
#include "common/table/column_builders.h"
#include "common/table/table_model.h"
#include "common/table/table_view.h"
#include "common/text_util.h"
#include "editors/bacnet_snmp/ede_import.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include <algorithm>

namespace corvane {

namespace {

constexpr int kWidth = 863;
constexpr int kHeight = 337;
constexpr int kTitleHeight = 69;
constexpr int kButtonBarHeight = 40;
constexpr int kTableHeight = 190;
// 337 - 40 + 6 = 303, so the buttons sit 6 pixels under the rule at the top of the button bar.
constexpr int kButtonTop = kHeight - kButtonBarHeight + 6;

// Catalogue texts of the dialog.
constexpr int kCaption = 1600, kDescription = 1601, kOk = 1602, kCancel = 1603, kAddressLabel = 1615;
constexpr int kErrorLine = 1613, kOnlyRead = 1614;

// The selections and the object's fields, which the engineer reads but does not change.
TableSchema objectSchema() {
    // A row-number column comes first, then check columns for import, read and write, read-only
    // columns for name, type, instance and description, and a last check column for commandable.
    // This order matches the Column enum that cellClicked and showObjects rely on.
    return {column(ColumnKind::RowNumber, 1604, 40), column(ColumnKind::Check, 1605, 60),
            column(ColumnKind::Check, 1606, 50),     column(ColumnKind::Check, 1607, 50),
            column(ColumnKind::ReadOnly, 1608, 180), column(ColumnKind::ReadOnly, 1609, 80),
            column(ColumnKind::ReadOnly, 1610, 80),  column(ColumnKind::ReadOnly, 1611, 210),
            column(ColumnKind::Check, 1612, 90)};
}

// A one-pixel silver line across the dialog.
void addRule(QWidget* parent, int top) {
    auto* rule = new QFrame(parent);
    QPalette palette = rule->palette();
    palette.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    rule->setPalette(palette);
    rule->setAutoFillBackground(true);
    rule->setGeometry(0, top, kWidth, 1);
}

// Gives the "Y" or "N" text a check column shows for a flag.
std::string yesNo(bool flag) {
    return flag ? "Y" : "N";
}

} // namespace

TFImportEDEFile::TFImportEDEFile(const EditorEnvironment& environment, QWidget* parent)
    : CorvaneDialog(environment.dialog, parent), grid_(objectSchema(), 1),
      tableOptions_(environment.tableOptions) {
    setObjectName("TFImportEDEFile");
    setClientSize(kWidth, kHeight);
    // Runs before buildControls, when only the window title can be set; buildControls calls it
    // again for the rest.
    Set_Lang();
}

// The model refers to the grid, a member: the table goes before the grid does.
TFImportEDEFile::~TFImportEDEFile() {
    hide();
}

void TFImportEDEFile::prepare(const std::filesystem::path& edeFile, int bacnetType) {
    EDE_File = edeFile;
    App_BACnet_Type = bacnetType;
}

std::string TFImportEDEFile::deviceAddress() const {
    return E_ID_IP ? trimmed(E_ID_IP->text().toStdString()) : std::string();
}

void TFImportEDEFile::buildControls() {
    // Rules at 68 and 297 frame the table, which spans 69 to 259, and set off the button bar.
    addRule(this, kTitleHeight - 1);
    addRule(this, kHeight - kButtonBarHeight);
    addTitleLabels();

    // The model is built on grid_ itself, so grid_ must outlive it; showObjects changes grid_ only
    // through replaceGrid.
    model_ = new TableModel(grid_, texts(), this);
    ACG = new TableView(tableOptions_, this);
    ACG->setObjectName("ACG");
    ACG->setTableModel(model_);
    ACG->setGeometry(0, kTitleHeight, kWidth, kTableHeight);
    // Only a change confined to one cell counts as a click; a range covering several cells is
    // ignored.
    connect(model_, &TableModel::dataChanged, this, [this](const QModelIndex& from, const QModelIndex& to) {
        if (from == to) cellClicked(TableModel::tableRow(from), from.column());
    });

    L_ID_IP = new QLabel(this);
    L_ID_IP->setObjectName("L_ID_IP");
    L_ID_IP->move(16, kTitleHeight + kTableHeight + 11);
    E_ID_IP = new QLineEdit(this);
    E_ID_IP->setObjectName("E_ID_IP");
    E_ID_IP->setGeometry(300, kTitleHeight + kTableHeight + 8, 160, 21);
    // Enter in the address field acts like OK, address check included.
    connect(E_ID_IP, &QLineEdit::returnPressed, this, &TFImportEDEFile::Btn_OKClick);

    Btn_OK = addButton("Btn_OK", QRect(16, kButtonTop, 110, 28));
    Btn_Cancel = addButton("Btn_Cancel", QRect(134, kButtonTop, 110, 28));
    Btn_SelectAll = addButton("Btn_SelectAll", QRect(252, kButtonTop, 110, 28));
    Btn_UnselectAll = addButton("Btn_UnselectAll", QRect(370, kButtonTop, 110, 28));
    Btn_SelectAll->setText("Select All");
    Btn_UnselectAll->setText("Unselect All");
    connect(Btn_OK, &QPushButton::clicked, this, &TFImportEDEFile::Btn_OKClick);
    connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(Btn_SelectAll, &QPushButton::clicked, this, [this] { setAllImported(true); });
    connect(Btn_UnselectAll, &QPushButton::clicked, this, [this] { setAllImported(false); });
    Set_Lang();
}

void TFImportEDEFile::Set_Lang() {
    setWindowTitle(text(kCaption));
    // Before buildControls the labels and the model do not exist yet, so only the title is set.
    if (!controlsBuilt()) return;
    L_SW_Desc->setText(text(kDescription));
    fitWhenShown(L_SW_Desc);
    L_ID_IP->setText(text(kAddressLabel));
    fitWhenShown(L_ID_IP);
    Btn_OK->setText(text(kOk));
    Btn_Cancel->setText(text(kCancel));
    // Repaints the column headers in the current language.
    model_->headersChanged();
}

// Every showing reads the file again: what was ticked before belongs to another file or another try.
bool TFImportEDEFile::loadForShowing() {
    try {
        // A successful load replaces the list, dropping the choices made on an earlier showing.
        List_EDE_Var = Load_EDE_File(EDE_File);
    } catch (const FileError& error) {
        // A failed load leaves no objects, reports the FileError text and returns false rather
        // than showing stale rows.
        List_EDE_Var.clear();
        prompts().error(error.what());
        return false;
    }
    showObjects();
    return true;
}

// One row per object; a file without objects shows one empty row, where nothing can be ticked.
void TFImportEDEFile::showObjects() {
    const int objects = static_cast<int>(List_EDE_Var.size());
    model_->replaceGrid([&](TableGrid& grid) {
        // Grid rows are 1-based, so row r shows List_EDE_Var[r - 1]; an empty file still gets one
        // row.
        grid = TableGrid(objectSchema(), std::max(1, objects));
        for (int row = 1; row <= objects; ++row) {
            const TBACnet_Var& object = List_EDE_Var[static_cast<std::size_t>(row - 1)];
            grid.setRowCells(row, {yesNo(object.import), yesNo(object.read), yesNo(object.write),
                                   object.object_name, std::to_string(object.object_type),
                                   std::to_string(object.object_instance), object.description,
                                   yesNo(object.commandable)});
            // Commandable comes from the file and cannot be ticked.
            grid.setReadOnly(row, ColCommandable, true);
        }
        // The placeholder row locks every column from ColImport on, so nothing on it can be
        // ticked.
        if (objects == 0)
            for (int col = ColImport; col < grid.ColCount(); ++col)
                grid.setReadOnly(1, col, true);
    });
    ACG->applyColumnLayout();
}

void TFImportEDEFile::cellClicked(int row, int col) {
    // Rows outside the list, such as the placeholder row of an empty file, change nothing.
    if (row < 1 || row > static_cast<int>(List_EDE_Var.size())) return;
    TBACnet_Var& object = List_EDE_Var[static_cast<std::size_t>(row - 1)];
    const bool ticked = grid_.checked(row, col);
    switch (col) {
    case ColImport:
        object.import = ticked;
        break;
    case ColRead:
        object.read = ticked;
        break;
    case ColWrite:
        // Write is refused for an object that is not commandable: the tick is taken back in grid_,
        // the row is repainted and the error names the row. object.write keeps its old value.
        if (ticked && !object.commandable) {
            grid_.setChecked(row, ColWrite, false);
            model_->rowsChanged(row, row);
            prompts().error(texts()[kErrorLine] + std::to_string(row) + texts()[kOnlyRead]);
            return;
        }
        object.write = ticked;
        break;
    // Clicks in other columns leave the object unchanged.
    default:
        break;
    }
}

void TFImportEDEFile::setAllImported(bool imported) {
    // Only the import flag changes; read and write ticks stay as they were. One rowsChanged after
    // the loop repaints every row.
    for (std::size_t k = 0; k < List_EDE_Var.size(); ++k) {
        List_EDE_Var[k].import = imported;
        grid_.setChecked(static_cast<int>(k) + 1, ColImport, imported);
    }
    model_->rowsChanged();
}

void TFImportEDEFile::showEvent(QShowEvent* event) {
    // Focus goes to the address field, so the engineer can type and press Enter at once.
    E_ID_IP->setFocus();
    CorvaneDialog::showEvent(event);
}

void TFImportEDEFile::Btn_OKClick() {
    // On a refused address the catalogue message is shown and the dialog stays open with its
    // ticks.
    if (const std::optional<int> problem = edeAddressProblem(App_BACnet_Type, deviceAddress())) {
        prompts().error(texts()[*problem]);
        return;
    }
    accept();
}

} // namespace corvane
