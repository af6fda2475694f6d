/*
 * Drives the DALI access editor, one window over the channel table of DALI_Access.xml and the rule
 * and function tables of the DALI-2 file. The function selector SelFunct is rebuilt from the
 * function rows whenever a page is shown or a function row is moved or pasted, and the rules'
 * Function column reads it through adjustSpec. Picking an event in a function's Value cell fills
 * that row's condition. Header menus and the two extra buttons set whole channel columns.
 */
#include "dali/dali_access_window.h"

#include "common/table/table_model.h"
#include "dali/dali2_rules.h"
#include "dali/dali_access_file.h"
#include "dali/dali_tables.h"
#include "dali/function_references.h"

namespace corvane {

namespace {

enum Text {
    kCaption = 600,
    kDescription = 601,
    kOk = 602,
    kCancel = 603,
    kSelectAll = 604,
    kClearAll = 605,
    kOkHint = 606,
    kCancelHint = 607,
    kSelectAllHint = 608,
    kClearAllHint = 609,
    kDeleteRowQuestion = 2554,
    kSelectDevicePage = 2555,
    kSetAccessPage = 2556,
    kFunctionsPage = 2557,
    kDeleteRow = 2569,
    kInsertRow = 2570,
    kCopyRow = 2571,
    kPasteRow = 2572,
};

// The header menus of the channel table: each entry sets a whole column to one text.
struct HeaderMenuChoice {
    // A channel table column: a header's menu lists only the entries whose col matches it.
    int col;
    int caption; // catalogue text
    const char* value;
};
// The Recall Level values are the kRecallLevels texts in list order, and Min-Max takes "Y" or "N".
constexpr HeaderMenuChoice kHeaderMenus[] = {
    {ChMinMax, 2573, "Y"},
    {ChMinMax, 2574, "N"},
    {ChRecallLevel, 2575, "None"},
    {ChRecallLevel, 2576, "Recall Min-Max Level for Switch"},
    {ChRecallLevel, 2577, "Recall Old Value Level for Switch"},
};

// A table column is its cell position plus one, because column 0 holds the row number.
constexpr int kEventColumn = 1 + FnValue;
constexpr int kConditionColumn = 1 + FnCondition;

} // namespace

// Only the Select Device page carries Select All and Clear All, and extraButtonClicked tells them
// apart by name.
const EditorDeclaration kDaliAccessEditor{
    .objectName = "TFDALI_Access",
    .mainButton = {"Btn_DALI_Access", 80, 200, 170, 36, 21, 25, true},
    .caption = catalogueText(kCaption),
    .description = catalogueText(kDescription),
    .clientWidth = 1200,
    .clientHeight = 496,
    .pageControlName = "PC_DALI",
    .files = {daliAccessDeclaration, dali2AccessDeclaration},
    .pages = {{"TS_Select_Device",
               catalogueText(kSelectDevicePage),
               TFDALI_Access::ChannelTable,
               false,
               false,
               {"Btn_SelectAll", "Btn_ClearAll"}},
              {"TS_Set_Access", catalogueText(kSetAccessPage), TFDALI_Access::RuleTable},
              {"TS_Functions", catalogueText(kFunctionsPage), TFDALI_Access::FunctionTable}},
    .buttons = {EditorButton{"Btn_OK", 0, catalogueText(kOk), catalogueText(kOkHint)},
                EditorButton{"Btn_Cancel", 1, catalogueText(kCancel), catalogueText(kCancelHint)},
                EditorButton{"Btn_DelRow", 2, catalogueText(kDeleteRow)},
                EditorButton{"Btn_InsRow", 3, catalogueText(kInsertRow)},
                EditorButton{"Btn_CopyRow", 4, catalogueText(kCopyRow)},
                EditorButton{"Btn_PasteRow", 5, catalogueText(kPasteRow)}},
    .extraButtons = {EditorButton{"Btn_SelectAll", 2, catalogueText(kSelectAll),
                                  catalogueText(kSelectAllHint)},
                     EditorButton{"Btn_ClearAll", 3, catalogueText(kClearAll), catalogueText(kClearAllHint)}},
    .deleteQuestion = catalogueText(kDeleteRowQuestion),
    .copyClearsOtherTables = false,
    .copyKeptAcrossShowings =
        {TFDALI_Access::FunctionTable}, // Do_Copy_Fun lasts from one opening to the next
};

TFDALI_Access::TFDALI_Access(const EditorDeclaration& declaration, const EditorEnvironment& environment,
                             QWidget* parent)
    : TableEditorWindow(declaration, environment, parent) {}

// The Function list of the rules is the window's selector, rebuilt when a page is shown.
void TFDALI_Access::adjustSpec(int file, TableFileSpec& spec) {
    // Only the DALI-2 file has a rules table with a Function column, so the channel file's spec is
    // left as it is.
    if (spec.file != ProjectFile::Dali2Access) return;
    (void)file;
    // The lambda returns a copy of SelFunct at each call, so the list follows the latest
    // Compile_Function rather than the one at load.
    spec.tables[RulesTable].columns[1 + RuFunction].valuesFor = [this](const TableGrid&, int) {
        return SelFunct;
    };
}

void TFDALI_Access::Set_Lang() {
    TableEditorWindow::Set_Lang();
    // Relabelling waits until the controls are built, and tablesLoaded labels the channels after
    // each load.
    if (!controlsBuilt()) return;
    labelChannels(grid(ChannelTable), texts());
    refreshTable(ChannelTable);
}

void TFDALI_Access::tablesLoaded() {
    labelChannels(grid(ChannelTable), texts());
}

void TFDALI_Access::pageChanged() {
    Compile_Function();
}

void TFDALI_Access::Compile_Function() {
    const TableGrid& functions = grid(FunctionTable);
    // Only the data rows are passed, and the selector stops at the first row without a Function,
    // so later rows give no choice.
    SelFunct = corvane::Compile_Function(functions.rows(functions.dataRows()));
}

void TFDALI_Access::listPicked(int table, int row, int col, const std::string& text) {
    // Only a pick in a function's Value column, the event, sets a condition. For texts that are
    // not events, SetConditionOnEvent returns nullopt and the condition stays as typed.
    if (table != FunctionTable || col != kEventColumn) return;
    if (auto condition = SetConditionOnEvent(text)) {
        grid(FunctionTable).setText(row, kConditionColumn, std::string(*condition));
        // Only the changed row is redrawn.
        refreshTable(FunctionTable, row, row);
    }
}

void TFDALI_Access::setChannelColumn(int col, const std::string& value) {
    setWholeColumn(grid(ChannelTable), col, value);
    refreshTable(ChannelTable);
}

std::vector<TableEditorWindow::HeaderMenuEntry> TFDALI_Access::headerMenuEntries(int table, int col) {
    std::vector<HeaderMenuEntry> entries;
    if (table != ChannelTable) return entries;
    // Other tables, and columns with no listed choice such as Enable, get an empty menu.
    for (const HeaderMenuChoice& choice : kHeaderMenus)
        if (choice.col == col)
            entries.push_back(
                {texts()[choice.caption], [this, choice] { setChannelColumn(choice.col, choice.value); }});
    return entries;
}

void TFDALI_Access::extraButtonClicked(const std::string& name) {
    // Any extra button other than Btn_SelectAll clears the column, and only these two are
    // declared.
    setChannelColumn(ChEnable, name == "Btn_SelectAll" ? "Y" : "N");
}

std::string TFDALI_Access::deleteRowDetail(int table, int row) {
    if (table != FunctionTable) return {};
    // The question before a function row is deleted names the rules that refer to that row. For
    // other tables it adds nothing.
    return referrersText(referrersOf(grid(FunctionTable), grid(RuleTable), row), texts());
}

void TFDALI_Access::rowsMoved(int table, int row, RowMove move) {
    if (table != FunctionTable) return;
    // Deletion and insertion map function numbers differently, and the insertion map also takes
    // the function table's data row count.
    followFunctions(grid(FunctionTable), grid(RuleTable),
                    move == RowMove::Deleted ? afterFunctionDeleted(row)
                                             : afterFunctionInserted(row, grid(FunctionTable).dataRows()));
    // Both tables are redrawn and the selector is rebuilt, because the rules' Function cells and
    // the list's numbering follow the function rows.
    refreshTable(FunctionTable);
    refreshTable(RuleTable);
    Compile_Function();
}

void TFDALI_Access::rowPasted(int table, int row) {
    if (table != FunctionTable) return;
    // After relabelFunction, the rules table and the selector are refreshed so they show the
    // pasted row's mnemonic.
    relabelFunction(grid(FunctionTable), grid(RuleTable), row);
    refreshTable(RuleTable);
    Compile_Function();
}

} // namespace corvane
