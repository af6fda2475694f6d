/*
 * Builds and runs a table editor dialog from an EditorDeclaration: models and views over a
 * TableDocument's grids, the row buttons, a find bar and a problem count. Controls are made when
 * first built, and each showing redeclares, reshapes and reloads the document, then checks it and
 * clears the undo history. Every change a model reports goes through tableChanged(), which folds
 * it into a pending step per table and re-checks the changed rows; grouping_ and continuing_
 * decide when the pending steps become one undo command. OK checks the document, asks about rows a
 * save would drop, saves, and only then closes.
 */
#include "common/table/table_editor_window.h"

#include "common/decimal_separator.h"
#include "common/dialog_panels.h"
#include "common/file_error.h"
#include "common/problem_mark.h"
#include "common/table/cell_clipboard.h"
#include "common/table/cell_length.h"
#include "common/table/find_bar.h"
#include "common/table/row_operations.h"
#include "common/table/row_ranges.h"
#include "common/table/step_command.h"
#include "common/table/table_model.h"
#include "common/table/table_view.h"
#include "common/text_util.h"

#include <QClipboard>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QResizeEvent>
#include <QShowEvent>
#include <QTabWidget>
#include <QUndoStack>
#include <QVBoxLayout>

#include <algorithm>

namespace corvane {

namespace {

constexpr int kTitleHeight = kTitlePanelHeight;
constexpr int kButtonBarHeight = kButtonPanelHeight;
// Buttons are 110 wide and spaced 118 apart, an 8-pixel gap; the button in slot k starts at 16 +
// 118·k, so slot 2 starts at 252.
constexpr int kButtonWidth = 110;
constexpr int kButtonHeight = 28;
constexpr int kFirstButtonLeft = 16;
constexpr int kButtonStep = 118;

// Catalogue texts of the window's own questions.
constexpr int kExitWithoutSavingText = 424;
// Each is a catalogue index; the singular text is used when a single row would be dropped.
constexpr int kRowsBelowGapText = 910, kRowBelowGapText = 1801;
constexpr int kInsertPushesOutText = 911;
constexpr int kEditCellText = 1362; // the name of a step made in a cell
constexpr int kFindText = 1365;     // the find bar: its text, Match case, Only rows with problems, No match
constexpr int kMatchCaseText = 1366;
constexpr int kProblemRowsText = 1367;
constexpr int kNoMatchText = 1368;

} // namespace

// Slots 0 to 5 fix each button's left-to-right place in the bar, in the order of the parameters.
std::array<EditorButton, kRowButtonCount> standardButtons(EditorText ok, EditorText cancel,
                                                          EditorText deleteRow, EditorText insertRow,
                                                          EditorText copyRow, EditorText pasteRow) {
    return {EditorButton{"Btn_OK", 0, ok},
            EditorButton{"Btn_Cancel", 1, cancel},
            EditorButton{"Btn_DelRow", 2, deleteRow},
            EditorButton{"Btn_InsRow", 3, insertRow},
            EditorButton{"Btn_CopyRow", 4, copyRow},
            EditorButton{"Btn_PasteRow", 5, pasteRow}};
}

// Captions are six consecutive catalogue entries from firstCaption, so 100 gives 100 … 105; hints
// follow the same pattern from firstHint, and a negative firstHint leaves the hints as
// standardButtons made them.
std::array<EditorButton, kRowButtonCount> consecutiveButtons(int firstCaption, int firstHint) {
    std::array<EditorButton, kRowButtonCount> buttons = standardButtons(
        catalogueText(firstCaption), catalogueText(firstCaption + 1), catalogueText(firstCaption + 2),
        catalogueText(firstCaption + 3), catalogueText(firstCaption + 4), catalogueText(firstCaption + 5));
    if (firstHint >= 0)
        for (std::size_t k = 0; k < buttons.size(); ++k)
            buttons[k].hint = catalogueText(firstHint + static_cast<int>(k));
    return buttons;
}

TableEditorWindow::TableEditorWindow(const EditorDeclaration& declaration,
                                     const EditorEnvironment& environment, QWidget* parent)
    : CorvaneDialog(environment.dialog, parent), declaration_(declaration), environment_(environment) {
    setObjectName(declaration.objectName);
    // A resizable window drops the fixed-size hint, gains a maximize button and may shrink to half
    // its declared width, but never below the two panels plus 80 pixels of height.
    if (declaration.resizable) {
        setWindowFlags(windowFlags() & ~Qt::MSWindowsFixedSizeDialogHint);
        setWindowFlag(Qt::WindowMaximizeButtonHint);
        resize(declaration.clientWidth, declaration.clientHeight);
        setMinimumSize(declaration.clientWidth / 2, kTitleHeight + kButtonBarHeight + 80);
    } else {
        setClientSize(declaration.clientWidth, declaration.clientHeight);
    }
    setWindowTitle(textOf(declaration.caption));
}

// The grids are members, gone before QDialog's destructor hides the tables, whose views would then ask the
// models for headers over freed grids: hide while everything is still alive.
TableEditorWindow::~TableEditorWindow() {
    hide();
}

// A non-negative index reads the catalogue in the current language; otherwise the fixed UTF-8 text
// is used.
QString TableEditorWindow::textOf(const EditorText& text) const {
    return text.index >= 0 ? this->text(text.index) : QString::fromUtf8(text.fixed);
}

// at() throws for a table without a model, that is, before makeTables().
TableModel* TableEditorWindow::model(int table) const {
    return models_.at(static_cast<std::size_t>(table));
}

// nullptr before buildPages(), and for a table that no page shows.
TableView* TableEditorWindow::view(int table) const {
    return views_.empty() ? nullptr : views_.at(static_cast<std::size_t>(table));
}

QPushButton* TableEditorWindow::button(const std::string& name) const {
    auto found = buttons_.find(name);
    return found == buttons_.end() ? nullptr : found->second;
}

// The decimal separator comes from the platform's regional settings; notices, when given, collects
// what the declaration functions have to tell.
TableFileContext TableEditorWindow::fileContext(std::vector<std::string>* notices) const {
    return {environment_.files, {GetDecimalSeparator(platform_.regional)}, notices, &texts()};
}

// The declarations are read and the grids made on the first showing: a window that is never opened costs
// nothing at start.
void TableEditorWindow::makeTables() {
    // Declared without a notice list, so notices at this point are not shown; loadForShowing()
    // redeclares with one. copied_ holds one paste flag per table, all false.
    std::vector<TableFileSpec> specs;
    for (std::size_t f = 0; f < declaration_.files.size(); ++f)
        specs.push_back(declaredSpec(static_cast<int>(f), nullptr));
    document_.declare(std::move(specs));
    copied_.assign(static_cast<std::size_t>(tableCount()), false);
    for (int table = 0; table < tableCount(); ++table) {
        models_.push_back(new TableModel(grid(table), texts(), this));
        // Each model looks up problem messages in marks_ under its own table number, captured by
        // value.
        models_.back()->setProblemLookup(
            [this, table](int row, int col) { return marks_.messageAt(table, row, col); });
    }
}

TableFileSpec TableEditorWindow::declaredSpec(int file, std::vector<std::string>* notices) {
    TableFileSpec spec = declaration_.files[static_cast<std::size_t>(file)](fileContext(notices));
    adjustSpec(file, spec);
    return spec;
}

// Models must exist before buildPages() attaches views to them, and Set_Lang() runs last so that
// it finds every control to fill with text.
void TableEditorWindow::buildControls() {
    makeTables();
    panels_ = addDialogPanels(this);
    addTitleLabels();
    buildPages();
    buildButtons();
    problemCount_ = new QLabel(this);
    problemCount_->setObjectName(QStringLiteral("L_Problems"));
    problemCount_->hide();
    placeControls();
    Set_Lang();
}

void TableEditorWindow::buildPages() {
    // Sized to every table and filled by page; tables without a page keep nullptr.
    views_.assign(static_cast<std::size_t>(tableCount()), nullptr);
    const bool tabs = declaration_.pages.size() > 1;
    if (tabs) {
        pages_ = new QTabWidget(this);
        pages_->setObjectName(declaration_.pageControlName);
    }
    for (const EditorPage& page : declaration_.pages) {
        // With a single page the view is a direct child of the window; with tabs it is parented
        // through the tab's holder widget.
        auto* table = new TableView(environment_.tableOptions, tabs ? nullptr : this);
        table->setObjectName(QString::fromStdString(tableSpec(page.table).gridName));
        table->setSharedBehaviours(page.sharedBehaviours);
        table->setTableModel(model(page.table));
        views_[static_cast<std::size_t>(page.table)] = table;
        if (tabs) {
            auto* holder = new QWidget;
            holder->setObjectName(page.pageName);
            auto* layout = new QVBoxLayout(holder);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->addWidget(table);
            pages_->addTab(holder, QString());
        }
        connectTable(page.table);
    }
    // Switching tab refreshes which row and extra buttons show, then calls the page hook.
    if (pages_)
        connect(pages_, &QTabWidget::currentChanged, this, [this] {
            showPageButtons();
            pageChanged();
        });
}

void TableEditorWindow::connectTable(int table) {
    TableView* tableView = view(table);
    // A pick from a list runs listPicked as a continuation, so one undo takes back both the cell's
    // change and what the hook did.
    connect(tableView->tableDelegate(), &TableDelegate::listPicked, this,
            [this, table](const QModelIndex& index, const QString& text) {
                continueStep([&] {
                    listPicked(table, TableModel::tableRow(index), index.column(), text.toStdString());
                });
            });
    // Every model change passes to tableChanged(); a single check cell that changed outside an
    // undo or redo also calls cellToggled as a continuation.
    connect(model(table), &TableModel::dataChanged, this,
            [this, table](const QModelIndex& from, const QModelIndex& to) {
                tableChanged(table, TableModel::tableRow(from), TableModel::tableRow(to));
                if (!applyingStep_ && from == to && isCheck(grid(table).column(from.column())))
                    continueStep([&] { cellToggled(table, TableModel::tableRow(from), from.column()); });
            });
    // A view's multi-cell operation raises grouping_ so its changes are held until stepEnded
    // pushes them as one named step.
    connect(tableView, &TableView::stepStarting, this, [this] { ++grouping_; });
    connect(tableView, &TableView::stepEnded, this, [this](const QString& name) { endStep(name); });
    connect(tableView, &TableView::headerMenuRequested, this, [this, table](int col, const QPoint& at) {
        if (auto menu = headerMenu(table, col)) menu->exec(at);
    });
    connect(tableView, &TableView::warning, this,
            [this](const QString& text) { prompts().warning(text.toStdString()); });
    tableView->setContextMenuPolicy(Qt::CustomContextMenu);
    // Right-click offers the table commands; the point is mapped from viewport to screen
    // coordinates for the menu.
    connect(tableView, &QWidget::customContextMenuRequested, this,
            [this, table, tableView](const QPoint& at) {
                if (auto menu = tableMenu(table)) menu->exec(tableView->viewport()->mapToGlobal(at));
            });
}

void TableEditorWindow::buildButtons() {
    // A button without a name is one the window does not have (an editor without row commands).
    auto make = [this](const EditorButton& spec, auto onClick) {
        // Checked through the first character, so a button with an empty name is never made or
        // stored in buttons_.
        if (!*spec.name) return;
        QPushButton* made = addButton(
            spec.name, {kFirstButtonLeft + spec.slot * kButtonStep, 0, kButtonWidth, kButtonHeight});
        buttons_[spec.name] = made;
        connect(made, &QPushButton::clicked, this, onClick);
    };
    const auto& b = declaration_.buttons;
    // OK, Cancel and Copy change no table, so only Delete, Insert and Paste run as undo steps
    // named by their captions.
    make(b[OkButton], [this] { Btn_OKClick(); });
    make(b[CancelButton], [this] { reject(); });
    make(b[DeleteRowButton], [this] { runStep(DeleteRowButton, [this] { Btn_DelRowClick(); }); });
    make(b[InsertRowButton], [this] { runStep(InsertRowButton, [this] { Btn_InsRowClick(); }); });
    make(b[CopyRowButton], [this] { Btn_CopyRowClick(); });
    make(b[PasteRowButton], [this] { runStep(PasteRowButton, [this] { Btn_PasteRowClick(); }); });
    // The name is copied into the lambdas so they do not refer to the declaration's entry; the
    // step takes the button's current text as its name.
    for (const EditorButton& extra : declaration_.extraButtons) {
        std::string name = extra.name;
        make(extra,
             [this, name] { runStep(button(name)->text(), [this, name] { extraButtonClicked(name); }); });
    }
}

// The title panel and the button bar keep their heights; the tables fill the space between them.
void TableEditorWindow::placeControls() {
    // A resize before buildControls() has nothing to place yet.
    if (!panels_.title) return;
    const int width = this->width(), height = this->height();
    panels_.place({width, height});
    // The work area runs from the bottom of the title panel to the top of the button bar.
    const QRect work(0, kTitleHeight, width, height - kTitleHeight - kButtonBarHeight);
    if (pages_)
        pages_->setGeometry(work);
    else if (!declaration_.pages.empty())
        view(declaration_.pages.front().table)->setGeometry(work);
    // Only the vertical position changes: each button keeps the x that its slot gave it.
    for (auto& [name, pushButton] : buttons_)
        pushButton->move(pushButton->x(), height - kButtonBarHeight + 6);
    placeProblemCount();
    placeFindBar();
}

// The count stands at the right end of the button bar, under the tables, after the last button.
void TableEditorWindow::placeProblemCount() {
    // Called from showProblemCount() and placeControls(), so the label is moved whenever its text
    // or the window size changes.
    if (!problemCount_) return;
    int left = kFirstButtonLeft;
    for (auto& [name, pushButton] : buttons_)
        if (pushButton->isVisibleTo(this)) left = std::max(left, pushButton->geometry().right() + 12);
    const int width = std::max(problemCount_->sizeHint().width(), 0);
    // Right-aligned 16 pixels from the window's edge, unless that would overlap the last visible
    // button, in which case it starts 12 pixels after it.
    problemCount_->setGeometry(std::max(left, this->width() - kFirstButtonLeft - width),
                               height() - kButtonBarHeight + 6, width, kButtonHeight);
}

void TableEditorWindow::resizeEvent(QResizeEvent* event) {
    CorvaneDialog::resizeEvent(event);
    placeControls();
}

void TableEditorWindow::Set_Lang() {
    // The title is set even before the controls exist, since the constructor may run before
    // buildControls().
    setWindowTitle(textOf(declaration_.caption));
    if (!controlsBuilt()) return;
    L_SW_Desc->setText(textOf(declaration_.description));
    fitWhenShown(L_SW_Desc);
    auto apply = [this](const EditorButton& spec) {
        QPushButton* pushButton = button(spec.name);
        if (!pushButton) return;
        pushButton->setText(textOf(spec.caption));
        pushButton->setToolTip(textOf(spec.hint));
    };
    for (const EditorButton& spec : declaration_.buttons)
        apply(spec);
    for (const EditorButton& spec : declaration_.extraButtons)
        apply(spec);
    if (pages_)
        for (std::size_t p = 0; p < declaration_.pages.size(); ++p)
            pages_->setTabText(static_cast<int>(p), textOf(declaration_.pages[p].caption));
    for (TableModel* tableModel : models_)
        tableModel->headersChanged();
    if (findBar_) findBar_->setTexts(text(kFindText), text(kMatchCaseText), text(kProblemRowsText));
    // Problem messages were built in the old language, so every table is checked again and the
    // count relabelled.
    if (following_) { // the messages in the new language
        marks_.checkAll(document_, texts(), fileContext().environment);
        showProblemCount();
    }
}

int TableEditorWindow::currentPage() const {
    return pages_ ? pages_->currentIndex() : 0;
}

void TableEditorWindow::setCurrentPage(int page) {
    if (pages_) pages_->setCurrentIndex(page);
}

int TableEditorWindow::activeTable() const {
    // The page's table, not the page index: pages and tables need not line up one to one.
    return declaration_.pages.at(static_cast<std::size_t>(currentPage())).table;
}

int TableEditorWindow::activeRow() const {
    TableView* tableView = view(activeTable());
    // Row 1 when there is no view or no current row, so row commands always act on a real row.
    return std::max(1, tableView ? tableView->currentTableRow() : 0);
}

void TableEditorWindow::showPageButtons() {
    const EditorPage& page = declaration_.pages.at(static_cast<std::size_t>(currentPage()));
    // Row buttons follow the current page's rowCommands flag; a button the declaration does not
    // have is skipped.
    for (EditorButtonRole role : {DeleteRowButton, InsertRowButton, CopyRowButton, PasteRowButton})
        if (QPushButton* rowButton = button(declaration_.buttons[role].name))
            rowButton->setVisible(page.rowCommands);
    for (const EditorButton& extra : declaration_.extraButtons) {
        bool onPage = std::find(page.buttons.begin(), page.buttons.end(), extra.name) != page.buttons.end();
        // An extra button that no page lists shows on every page; one that some page lists shows
        // only on the pages that list it.
        bool onEveryPage =
            std::none_of(declaration_.pages.begin(), declaration_.pages.end(), [&](const EditorPage& p) {
                return std::find(p.buttons.begin(), p.buttons.end(), extra.name) != p.buttons.end();
            });
        button(extra.name)->setVisible(onPage || onEveryPage);
    }
}

// Each showing starts from reset tables and the files as they are: nothing entered and cancelled survives,
// and nothing of another configuration.
bool TableEditorWindow::loadForShowing() {
    // Off while the grids are rebuilt and loaded, so none of those model changes become undo steps
    // or re-checks.
    following_ = false;
    std::vector<std::string> notices;
    // Each file is declared again with a notice list, since its lists can depend on other files.
    for (int f = 0; f < document_.fileCount(); ++f)
        document_.redeclare(f, declaredSpec(f, &notices));
    for (int table = 0; table < tableCount(); ++table) {
        // The grid is reshaped through the model so the view sees a full reset; the column layout
        // then follows the new shape.
        model(table)->replaceGrid([&](TableGrid&) { document_.reshape(table); });
        if (view(table)) view(table)->applyColumnLayout();
    }
    for (const std::string& notice : notices)
        prompts().error(notice);
    // Notices are shown before the load is tried; a load failure is shown as an error and the
    // window does not open.
    try {
        document_.load(environment_.files, texts());
    } catch (const FileError& error) {
        prompts().error(error.what());
        return false;
    }
    for (TableModel* tableModel : models_)
        tableModel->rowsChanged();
    // Each load warning is prefixed with its file's name.
    for (const DocumentProblem& warning : document_.loadProblems())
        prompts().warning(std::string(fileName(document_.file(warning.file).file)) + ": " + warning.message);
    tellOverlongCells();
    // Paste flags are cleared for every table not listed in copyKeptAcrossShowings, so a copy from
    // an earlier showing cannot be pasted there.
    for (int table = 0; table < tableCount(); ++table) {
        const auto& kept = declaration_.copyKeptAcrossShowings;
        if (std::find(kept.begin(), kept.end(), table) == kept.end())
            copied_[static_cast<std::size_t>(table)] = false;
    }
    if (declaration_.firstPage) setCurrentPage(*declaration_.firstPage);
    tablesLoaded();
    document_.markLoaded(); // what the hook filled in is no change of the user's
    // Marks, the step tracker and the undo history all start from the freshly loaded tables; only
    // after that does following_ let changes count.
    marks_.checkAll(document_, texts(), fileContext().environment);
    steps_.reset(document_);
    pendingSteps_.clear();
    if (undoStack_) undoStack_->clear();
    following_ = true;
    showProblemCount();
    return true;
}

// Texts a file gave in more characters than their cells take are kept, not cut unseen: the user is told
// which, and their editors take them whole.
void TableEditorWindow::tellOverlongCells() {
    for (int table = 0; table < tableCount(); ++table) {
        // Tables with no overlong cell are skipped, giving at most one warning per table.
        const std::vector<CellPosition> cells = overlongCells(document_.grid(table));
        if (cells.empty()) continue;
        const int file = document_.place(table).first;
        std::string where(fileName(document_.file(file).file));
        // The table's caption is added only when its file holds more than one table, where the
        // file name alone would not identify it.
        if (const int caption = tableSpec(table).caption;
            caption >= 0 && document_.file(file).tables.size() > 1)
            where += " - " + texts()[caption];
        prompts().warning(where + ": " + overlongCellsMessage(document_.grid(table), cells, texts()));
    }
}

void TableEditorWindow::tableChanged(int table, int first, int last) {
    if (!following_) return;
    // steps_ returns a step only when the rows really changed; a second change to the same table
    // before the push is merged into its pending step.
    if (std::optional<TableStep> step = steps_.changed(document_, table, first, last)) {
        auto same = std::find_if(pendingSteps_.begin(), pendingSteps_.end(),
                                 [&](const TableStep& pending) { return pending.table == table; });
        if (same == pendingSteps_.end())
            pendingSteps_.push_back(std::move(*step));
        else
            same->merge(*step);
        // Outside any group the change becomes its own undo step at once, named as a cell edit;
        // inside a group it waits for endStep().
        if (grouping_ == 0) pushStep(texts()[kEditCellText]);
    }
    // Only the changed rows are checked again, then the count is refreshed.
    marks_.checkChanged(document_, table, first, last, texts(), fileContext().environment);
    showProblemCount();
    // A change can mark or clear cells beyond its rows (the other row of a pair): the tables draw again.
    for (TableView* tableView : views_)
        if (tableView && tableView->isVisible()) tableView->viewport()->update();
}

QUndoStack* TableEditorWindow::undoStack() {
    // Made on first use, so keyPressEvent and pushStep can call it before anything has been
    // pushed.
    if (!undoStack_) undoStack_ = new QUndoStack(this);
    return undoStack_;
}

void TableEditorWindow::pushStep(const QString& name) {
    // A group that changed nothing leaves no entry on the undo stack.
    if (pendingSteps_.empty()) return;
    auto apply = [this](const TableStep& step, bool undo) {
        // applyingStep_ is raised while an undo or redo writes the cells, so the dataChanged
        // handler does not start a cellToggled continuation from them.
        applyingStep_ = true;
        steps_.apply(document_, step, undo);
        refreshTable(step.table, step.rows.front(), step.rows.back());
        applyingStep_ = false;
    };
    // Every table's pending step goes into one command with the current continuing_ flag; the
    // moved-from vector is then cleared so it is empty for the next change.
    undoStack()->push(new StepCommand(name, std::move(pendingSteps_), apply, continuing_));
    pendingSteps_.clear();
}

void TableEditorWindow::pushStep(const std::string& name) {
    pushStep(QString::fromStdString(name));
}

// Only the outermost group pushes: nested runStep calls take grouping_ from 1 to 2 and back to 1,
// and the push happens when it reaches 0, under the outermost name.
void TableEditorWindow::endStep(const QString& name) {
    if (--grouping_ == 0) pushStep(name);
}

void TableEditorWindow::runStep(const QString& name, const std::function<void()>& action) {
    // The group is opened before the action so that every dataChanged the action causes is held
    // until endStep().
    ++grouping_;
    action();
    endStep(name);
}

void TableEditorWindow::runStep(EditorButtonRole role, const std::function<void()>& action) {
    runStep(textOf(declaration_.buttons[role].caption), action);
}

// What a hook does in answer to a change joins the change's step, so that one undo takes back both.
void TableEditorWindow::continueStep(const std::function<void()>& action) {
    // The previous flag is saved and put back, so a continuation inside another continuation
    // leaves the outer one marked.
    const bool outer = continuing_;
    continuing_ = true;
    // The step has no name of its own, being part of the change that set it off.
    runStep(QString(), action);
    continuing_ = outer;
}

void TableEditorWindow::openFind() {
    if (!controlsBuilt()) return;
    // The bar is made once and kept; later calls only place it, open it and refresh the search.
    if (!findBar_) {
        findBar_ = new FindBar(this);
        findBar_->setTexts(text(kFindText), text(kMatchCaseText), text(kProblemRowsText));
        connect(findBar_, &FindBar::searchChanged, this, [this] { searchChanged(); });
        connect(findBar_, &FindBar::nextWanted, this, [this](bool backward) { findNext(backward); });
        connect(findBar_, &FindBar::closed, this, [this] { closeFind(); });
    }
    placeFindBar();
    findBar_->open();
    searchChanged();
}

// The bar lies over the bottom of the tables: the tables keep their size and their rows their places.
void TableEditorWindow::placeFindBar() {
    if (!findBar_) return;
    const int height = findBar_->sizeHint().height();
    // Placed just above the button bar, across the whole width.
    findBar_->setGeometry(0, this->height() - kButtonBarHeight - height, width(), height);
}

CellSearch TableEditorWindow::searchFor(int table) const {
    CellSearch search;
    // A bar that is missing or hidden gives a default CellSearch, which every view then applies in
    // place of the last one.
    if (!findBar_ || findBar_->isHidden()) return search;
    search.text = findBar_->text().toStdString();
    search.matchCase = findBar_->matchCase();
    // With problem rows only, a row qualifies when marks_ marks any cell in it, at the moment it
    // is asked.
    if (findBar_->problemRowsOnly())
        search.rowAllowed = [this, table](int row) { return marks_.rowMarked(table, row); };
    return search;
}

void TableEditorWindow::searchChanged() {
    // Every table with a view gets its own search, since rowAllowed is bound to the table's
    // number.
    for (int table = 0; table < tableCount(); ++table)
        if (TableView* tableView = view(table)) tableView->setSearch(searchFor(table));
    if (findBar_) findBar_->showNoMatch(QString());
}

void TableEditorWindow::findNext(bool backward) {
    const int table = activeTable();
    const CellSearch search = searchFor(table);
    if (!search.active() || !view(table)) return;
    const QModelIndex current = view(table)->currentIndex();
    // Without a current cell the search starts from row 0, column 0.
    const int row = current.isValid() ? TableModel::tableRow(current) : 0;
    const int col = current.isValid() ? current.column() : 0;
    std::optional<std::pair<int, int>> found = search.next(grid(table), row, col, backward);
    // The no-match text shows only after a failed search; a match clears it.
    findBar_->showNoMatch(found ? QString() : text(kNoMatchText));
    if (!found) return;
    TableView* tableView = view(table);
    tableView->setCurrentCell(found->first, found->second);
    tableView->scrollTo(tableView->currentIndex());
}

void TableEditorWindow::closeFind() {
    // The bar has just hidden itself, so searchFor() gives the default search to every view and
    // the highlights go.
    searchChanged(); // the bar is hidden: nothing is highlighted
    if (TableView* tableView = view(activeTable())) tableView->setFocus();
}

void TableEditorWindow::showProblemCount() {
    if (!problemCount_) return;
    const int count = marks_.count();
    problemCount_->setVisible(count > 0);
    if (count == 0) return;
    // The label is placed again after its text changes, since its width follows the new text.
    problemCount_->setText(problemCountText(texts(), count));
    placeProblemCount();
}

void TableEditorWindow::showCell(CellPlace place) {
    // Every page showing the table is selected in turn, so the last such page ends up current.
    for (std::size_t p = 0; p < declaration_.pages.size(); ++p)
        if (declaration_.pages[p].table == place.table) setCurrentPage(static_cast<int>(p));
    TableView* tableView = view(place.table);
    if (!tableView) return;
    tableView->setCurrentCell(place.row, place.col);
    tableView->scrollTo(tableView->currentIndex());
    tableView->setFocus();
}

void TableEditorWindow::showNextProblem(bool backward) {
    const int table = activeTable();
    const QModelIndex current = view(table) ? view(table)->currentIndex() : QModelIndex();
    // Without a current cell the search starts before the table's first cell.
    const CellPlace from = current.isValid()
                               ? CellPlace{table, TableModel::tableRow(current), current.column()}
                               : CellPlace{table, 0, 0};
    if (std::optional<CellPlace> next = marks_.next(from, backward)) showCell(*next);
}

void TableEditorWindow::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Find)) {
        openFind();
        return;
    }
    // Matches F3 with no modifier or with Shift alone: OR-ing in Shift equals Shift only when no
    // other modifier is held. Shift searches backward.
    if (event->key() == Qt::Key_F3 && (event->modifiers() | Qt::ShiftModifier) == Qt::ShiftModifier) {
        findNext(event->modifiers().testFlag(Qt::ShiftModifier));
        return;
    }
    const bool control = event->modifiers() == Qt::ControlModifier;
    if (event->matches(QKeySequence::Undo)) {
        undoStack()->undo();
        return;
    }
    // Besides the platform's Redo keys, Ctrl+Y and Ctrl+Shift+Z also redo.
    if (event->matches(QKeySequence::Redo) || (control && event->key() == Qt::Key_Y) ||
        (event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) && event->key() == Qt::Key_Z)) {
        undoStack()->redo();
        return;
    }
    // A table command's shortcut must match the whole key combination exactly; it runs on the
    // active table.
    for (const TableCommand& command : commands_)
        if (QKeySequence(event->keyCombination()) == command.shortcut) {
            command.run(*this, activeTable());
            return;
        }
    // F8 moves to the next problem cell, Shift+F8 to the previous one, under the same modifier
    // rule as F3.
    if (event->key() == Qt::Key_F8 && (event->modifiers() | Qt::ShiftModifier) == Qt::ShiftModifier) {
        showNextProblem(event->modifiers().testFlag(Qt::ShiftModifier));
        return;
    }
    CorvaneDialog::keyPressEvent(event);
}

void TableEditorWindow::reject() {
    // The question is asked only for a visible window with changes; declining keeps the window
    // open.
    if (isVisible() && changed() && !prompts().confirm(texts()[kExitWithoutSavingText])) return;
    CorvaneDialog::reject();
}

void TableEditorWindow::showEvent(QShowEvent* event) {
    CorvaneDialog::showEvent(event);
    // A show the window system sends, such as a restore from minimized, does not reset the buttons
    // or the focus.
    if (event->spontaneous()) return;
    showPageButtons();
    if (TableView* tableView = view(activeTable())) tableView->setFocus();
    pageChanged();
}

void TableEditorWindow::refreshTable(int table, int firstRow, int lastRow) {
    model(table)->rowsChanged(firstRow, lastRow);
}

bool TableEditorWindow::Controllo_dati() {
    const std::optional<DocumentProblem> error = document_.firstError(texts(), fileContext().environment);
    if (!error) return true;
    prompts().error(error->message);
    // Row 0 means the problem concerns a whole table or file, so no cell is shown; a column of -1
    // shows column 0 of the row.
    if (error->row > 0) showCell({error->table, error->row, std::max(error->column, 0)});
    return false;
}

bool TableEditorWindow::saveFiles() {
    try {
        document_.save(environment_.files);
        return true;
    } catch (const FileError& error) {
        prompts().error(error.what());
        return false;
    }
}

// Saving stops at a table's first blank key cell: rows below it that hold anything are named first.
bool TableEditorWindow::mayDropRowsBelowGaps() {
    // Asked table by table in document order; declining any one stops the save, and earlier
    // answers count for nothing.
    for (int table = 0; table < tableCount(); ++table) {
        const TableSpec& spec = tableSpec(table);
        const std::vector<int> rows = document_.rowsDroppedOnSave(table);
        if (rows.empty()) continue;
        const ColumnSpec& key = grid(table).column(spec.keyColumn);
        const std::string keyName = key.headerIndex >= 0 ? texts()[key.headerIndex] : key.headerText;
        std::string where = textOf(declaration_.caption).toStdString();
        // With several pages the page caption names the table; with one page the window's caption
        // does.
        for (const EditorPage& page : declaration_.pages)
            if (page.table == table && declaration_.pages.size() > 1)
                where = textOf(page.caption).toStdString();
        // The text is filled with where the table is, the dropped rows with their count, and the
        // key column's header.
        const int question = rows.size() == 1 ? kRowBelowGapText : kRowsBelowGapText;
        if (!prompts().confirm(
                fillPlaceholders(texts()[question], {where, rowRangesWithCount(rows, texts()), keyName})))
            return false;
    }
    return true;
}

void TableEditorWindow::Btn_OKClick() {
    // Each step returns early on failure, so the dialog only accepts after a successful save.
    if (!Controllo_dati()) return;
    if (!mayDropRowsBelowGaps()) return;
    if (!saveFiles()) return; // the window stays open with the user's input
    accept();
}

void TableEditorWindow::Btn_DelRowClick() {
    const int table = activeTable(), row = activeRow();
    const std::string question = textOf(declaration_.deleteQuestion).toStdString();
    // A question holding %d gets the row number in place of it; otherwise the number is appended
    // to the question's end.
    const std::string asked = question.find("%d") != std::string::npos ? formatRowMessage(question, row)
                                                                       : question + std::to_string(row);
    const std::string detail = deleteRowDetail(table, row);
    // The detail, when there is one, follows the question after a blank line.
    if (!prompts().confirm(detail.empty() ? asked : asked + "\n\n" + detail)) return;
    const TableSpec& spec = tableSpec(table);
    // Check-box tables delete through their own function, which takes tickFirst into account.
    if (spec.family == RowFamily::CheckBox)
        CheckGrid_DelRow(grid(table), row, spec.tickFirst);
    else
        Grid_DelRow(grid(table), row);
    refreshTable(table, row);
    // rowsMoved lets the window's hooks follow the rows that moved up.
    rowsMoved(table, row, RowMove::Deleted);
}

void TableEditorWindow::Btn_InsRowClick() {
    const int table = activeTable(), row = activeRow();
    const TableSpec& spec = tableSpec(table);
    const TableGrid& current = grid(table);
    const int last = current.dataRows();
    // The confirmation comes only when the last row holds data, since the insertion pushes it out
    // of the table.
    if (rowHoldsData(current, last) &&
        !prompts().confirm(fillPlaceholders(texts()[kInsertPushesOutText], {std::to_string(last)})))
        return;
    if (spec.family == RowFamily::CheckBox)
        CheckGrid_InsRow(grid(table), row, spec.tickFirst);
    else
        Grid_InsRow(grid(table), row, spec.tickFirst);
    refreshTable(table, row);
    rowsMoved(table, row, RowMove::Inserted);
}

void TableEditorWindow::Btn_CopyRowClick() {
    const int table = activeTable(), row = activeRow();
    // The row goes to the system clipboard as well, for a spreadsheet or a Ctrl+V into another row.
    std::vector<CellPosition> cells;
    // Columns from 1 up to ColCount()-1 make up the row's cells, the same as storedColumns starts
    // from.
    for (int col = 1; col < grid(table).ColCount(); ++col)
        cells.push_back({row, col});
    QGuiApplication::clipboard()->setText(QString::fromStdString(copyCells(grid(table), cells)));
    if (tableSpec(table).family == RowFamily::CheckBox)
        CheckGrid_CopyRow(grid(table), row, environment_.clipboard);
    else
        Grid_CopyRow(grid(table), row, environment_.clipboard);
    // With copyClearsOtherTables set, a copy in one table clears every other table's paste flag.
    if (declaration_.copyClearsOtherTables) copied_.assign(copied_.size(), false);
    copied_[static_cast<std::size_t>(table)] = true;
}

void TableEditorWindow::Btn_PasteRowClick() {
    const int table = activeTable(), row = activeRow();
    const PasteContext context{environment_.clipboard, prompts(), texts()};
    // Whether this table holds a copy of its own is passed to the paste function together with the
    // clipboard.
    const bool copied = copied_[static_cast<std::size_t>(table)];
    const bool changed = tableSpec(table).family == RowFamily::CheckBox
                             ? CheckGrid_PasteRow(grid(table), row, copied, context)
                             : Grid_PasteRow(grid(table), row, copied, context);
    // A paste that changed nothing is neither redrawn nor given to the rowPasted hook.
    if (!changed) return;
    refreshTable(table, row, row);
    rowPasted(table, row);
}

std::unique_ptr<QMenu> TableEditorWindow::headerMenu(int table, int col) {
    std::vector<HeaderMenuEntry> entries = headerMenuEntries(table, col);
    // No entries means no menu; the caller then shows nothing.
    if (entries.empty()) return nullptr;
    auto menu = std::make_unique<QMenu>(this);
    for (HeaderMenuEntry& entry : entries)
        connect(menu->addAction(QString::fromStdString(entry.caption)), &QAction::triggered, this,
                [this, caption = entry.caption, action = std::move(entry.action)] {
                    runStep(QString::fromStdString(caption), action);
                });
    return menu;
}

void TableEditorWindow::addTableCommand(TableCommand command) {
    commands_.push_back(std::move(command));
}

std::unique_ptr<QMenu> TableEditorWindow::tableMenu(int table) {
    // No commands means no menu.
    if (commands_.empty()) return nullptr;
    auto menu = std::make_unique<QMenu>(this);
    for (const TableCommand& command : commands_) {
        QAction* action = menu->addAction(text(command.caption));
        // The shortcut is only shown beside the caption: WidgetShortcut keeps the action from
        // firing on the key, so keyPressEvent alone runs the command.
        action->setShortcut(command.shortcut); // shown beside the caption; the window answers the keys
        action->setShortcutContext(Qt::WidgetShortcut);
        connect(action, &QAction::triggered, this, [this, table, run = command.run] { run(*this, table); });
    }
    return menu;
}

void TableEditorWindow::replaceRows(int table, const std::vector<TableRow>& rows, const QString& name) {
    // The whole replacement is one undo step under the given name, and the table is redrawn inside
    // it.
    runStep(name, [&] {
        document_.setRows(table, rows);
        refreshTable(table);
    });
}

} // namespace corvane
