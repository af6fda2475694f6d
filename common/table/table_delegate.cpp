#include "common/table/table_delegate.h"

#include "common/problem_mark.h"
#include "common/table/column_schema.h"
#include "common/table/list_entry.h"
#include "common/table/table_model.h"
#include "common/table/table_view.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>

#include <algorithm>

namespace corvane {

namespace {

ColumnKind kindOf(const QModelIndex& index) {
    return static_cast<ColumnKind>(index.data(TableModel::KindRole).toInt());
}

QRect checkRect(const QStyleOptionViewItem& option) {
    QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    QStyleOptionButton button;
    QRect box = style->subElementRect(QStyle::SE_CheckBoxIndicator, &button, option.widget);
    box.moveCenter(option.rect.center());
    return box;
}

// A cell the find bar's search finds: the palette's highlight laid over it, light enough to read through.
void markFound(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) {
    const auto* view = qobject_cast<const TableView*>(option.widget);
    if (!view || !view->highlights(index)) return;
    QColor found = option.palette.color(QPalette::Highlight);
    found.setAlpha(90);
    painter->fillRect(option.rect, found);
}

void markProblem(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) {
    markFound(painter, option, index);
    if (!index.data(TableModel::ProblemRole).isValid()) return;
    painter->save();
    painter->setPen(QPen(problemColour(option.palette), 2));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(QRectF(option.rect).adjusted(1, 1, -1, -1));
    painter->restore();
}

// The editor of a list cell: a text the user types (spaces included), checked against the list when stored,
// and the list itself. Arrows and page keys open the list rather than change the value unseen, and the wheel
// leaves it alone: the value changes only when the user picks or types.
class ListEditor : public QComboBox {
  public:
    using QComboBox::QComboBox;

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        const int key = event->key();
        const bool moves = key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp ||
                           key == Qt::Key_PageDown || key == Qt::Key_Home || key == Qt::Key_End;
        if (moves && !event->modifiers().testFlag(Qt::AltModifier)) {
            showPopup();
            return;
        }
        QComboBox::keyPressEvent(event);
    }
    void wheelEvent(QWheelEvent* event) override { event->ignore(); }
};

std::vector<std::string> toStrings(const QStringList& list) {
    std::vector<std::string> strings;
    strings.reserve(static_cast<std::size_t>(list.size()));
    for (const QString& text : list)
        strings.push_back(text.toStdString());
    return strings;
}

// Typing stops at the cell's limit; a longer text a file gave the cell is kept whole when its editor opens
// (the window told of it on opening), so only the user's edit can shorten it.
void limitLength(QLineEdit* line, const QModelIndex& index) {
    if (int most = index.data(TableModel::MaxLengthRole).toInt(); most > 0)
        line->setMaxLength(std::max(most, static_cast<int>(index.data(Qt::EditRole).toString().size())));
}

} // namespace

QWidget* TableDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                     const QModelIndex& index) const {
    ColumnKind kind = kindOf(index);
    if (kind == ColumnKind::List || kind == ColumnKind::EditableList) {
        auto* combo = new ListEditor(parent);
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setCompleter(nullptr); // Return stores what was typed, not a longer entry it begins
        combo->addItems(index.data(TableModel::ListRole).toStringList());
        combo->setMaxVisibleItems(16);
        limitLength(combo->lineEdit(), index);
        // A pick from the list is stored at once, so the row's other cells can follow it.
        connect(combo, &QComboBox::activated, this, [this, combo, index](int) {
            auto* self = const_cast<TableDelegate*>(this);
            const QString before = index.data(Qt::EditRole).toString();
            emit self->commitData(combo);
            if (index.data(Qt::EditRole).toString() == before) emit listPicked(index, before); // picked again
        });
        return combo;
    }
    if (kind == ColumnKind::Text) {
        auto* line = new QLineEdit(parent);
        limitLength(line, index);
        return line;
    }
    return nullptr;
}

void TableDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    QString text = index.data(Qt::EditRole).toString();
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        combo->setCurrentIndex(combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
        combo->setEditText(text);
        combo->lineEdit()->selectAll(); // typing replaces the cell's text, as in any other cell
    } else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        line->setText(text);
    }
}

void TableDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        // The entry the text stands for; a list without free text keeps the cell for a text it does not hold.
        const QString typed = combo->currentText();
        const std::optional<std::string> entry =
            listEntryFor(toStrings(index.data(TableModel::ListRole).toStringList()), typed.toStdString());
        const QString before = index.data(Qt::EditRole).toString();
        if (entry)
            model->setData(index, QString::fromStdString(*entry), Qt::EditRole);
        else if (kindOf(index) == ColumnKind::EditableList)
            model->setData(index, typed, Qt::EditRole);
        // A value picked or typed: the row's other cells may follow it.
        if (const QString stored = index.data(Qt::EditRole).toString(); stored != before)
            emit listPicked(index, stored);
    } else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        model->setData(index, line->text(), Qt::EditRole);
    }
}

void TableDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                         const QModelIndex&) const {
    editor->setGeometry(option.rect);
}

void TableDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const {
    if (kindOf(index) != ColumnKind::Check) {
        QStyledItemDelegate::paint(painter, option, index);
        markProblem(painter, option, index);
        return;
    }
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    cell.features &= ~QStyleOptionViewItem::HasCheckIndicator;
    QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, option.widget);
    QStyleOptionViewItem box = option;
    box.rect = checkRect(option);
    box.state = option.state & ~QStyle::State_HasFocus;
    box.state |= index.data(Qt::CheckStateRole).value<Qt::CheckState>() == Qt::Checked ? QStyle::State_On
                                                                                       : QStyle::State_Off;
    if (!(index.flags() & Qt::ItemIsUserCheckable)) box.state &= ~QStyle::State_Enabled;
    style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &box, painter, option.widget);
    markProblem(painter, option, index);
}

bool TableDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                const QModelIndex& index) {
    if (kindOf(index) != ColumnKind::Check || !(index.flags() & Qt::ItemIsUserCheckable))
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    bool toggle = false;
    if (event->type() == QEvent::MouseButtonRelease)
        toggle = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
                 option.rect.contains(static_cast<QMouseEvent*>(event)->position().toPoint());
    else if (event->type() == QEvent::KeyPress)
        toggle = static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space;
    else if (event->type() == QEvent::MouseButtonDblClick)
        return true; // a double click is two clicks, not an edit
    if (!toggle) return false;
    bool ticked = index.data(Qt::CheckStateRole).value<Qt::CheckState>() == Qt::Checked;
    return model->setData(index, ticked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
}

} // namespace corvane
