/*
 * Declares the BACnet access table editor and extends the generic table window in three ways: a
 * narrower width on small screens, the BACnet type read whenever the tables load, and an EDE
 * import button. The import chooses a CSV file through the platform file dialog and lets the EDE
 * dialog pick objects. It then merges those objects into the read and write grids, refreshes both
 * tables, and shows a warning for each problem or cut that is reported. The dialog and the last
 * chosen folder are kept between imports for as long as the window exists.
 */
#include "editors/bacnet_snmp/bacnet_access_window.h"

#include "editors/bacnet_snmp/bacnet_master_access_file.h"
#include "editors/bacnet_snmp/ede_import.h"
#include "editors/bacnet_snmp/import_ede_window.h"

#include <QGuiApplication>
#include <QScreen>

namespace corvane {

namespace {

enum Text {
    kCaption = 1400,
    kDescription = 1401,
    kOk = 1402,
    kCancel = 1403,
    kDeleteRow = 1404,
    kInsertRow = 1405,
    kReadPage = 1406,
    kWritePage = 1407,
    kDeleteRowQuestion = 1436,
    kImportEde = 1459,
};

constexpr const char* kImportButton = "Btn_Import_CSV";
// The filter is in description|pattern form and is handed unchanged to the file dialog.
constexpr const char* kEdeFilter = "BACnet EDE File (*.csv)|*.csv";
// Because the test is >=, a 1271-pixel screen keeps the 1305 width, while a 1270-pixel one takes
// 1000.
constexpr int kNarrowScreen = 1271; // below it the window takes the narrow width
constexpr int kNarrowWidth = 1000;
constexpr int kWideWidth = 1305;
constexpr int kHeight = 520;

// The window keeps the width it is made with: a narrower one than declared on a screen too small for it.
const EditorDeclaration& forScreen(const EditorDeclaration& declaration) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen the declared width is kept.
    if (!screen || screen->geometry().width() >= kNarrowScreen) return declaration;
    // The copy is built once, from the declaration of the first narrow call, and returned by every
    // later one; being a function static keeps the returned reference valid.
    static const EditorDeclaration narrow = [&] { // the one window's
        EditorDeclaration copy = declaration;
        copy.clientWidth = kNarrowWidth;
        return copy;
    }();
    return narrow;
}

} // namespace

const EditorDeclaration kBacnetAccessEditor{
    .objectName = "TFBACnetAccess",
    .mainButton = hiddenMainButton("Btn_Set_BACnet_Access"),
    .caption = catalogueText(kCaption),
    .description = catalogueText(kDescription),
    .clientWidth = kWideWidth,
    .clientHeight = kHeight,
    .pageControlName = "PC_BACnet",
    .files = {bacnetMasterAccessDeclaration},
    .pages = {{"TS_BACnet_Read", catalogueText(kReadPage), TFBACnetAccess::ReadTable},
              {"TS_BACnet_Write", catalogueText(kWritePage), TFBACnetAccess::WriteTable}},
    .firstPage = TFBACnetAccess::ReadPage,
    .buttons = standardButtons(catalogueText(kOk), catalogueText(kCancel), catalogueText(kDeleteRow),
                               catalogueText(kInsertRow), fixedText("Copy Row"), fixedText("Paste Row")),
    .extraButtons = {EditorButton{kImportButton, 6, catalogueText(kImportEde)}},
    .deleteQuestion = catalogueText(kDeleteRowQuestion),
};

TFBACnetAccess::TFBACnetAccess(const EditorDeclaration& declaration, const EditorEnvironment& environment,
                               QWidget* parent)
    : TableEditorWindow(forScreen(declaration), environment, parent) {}

TFImportEDEFile* TFBACnetAccess::importDialog() {
    // The first call looks for a TFImportEDEFile among the direct children of this window's
    // parent, and only if none is found creates one owned by this window. The result is cached, so
    // later calls return the same dialog.
    if (importDialog_) return importDialog_;
    if (QWidget* owner = parentWidget())
        importDialog_ = owner->findChild<TFImportEDEFile*>(QString(), Qt::FindDirectChildrenOnly);
    if (!importDialog_) importDialog_ = new TFImportEDEFile(environment(), this);
    return importDialog_;
}

// The BACnet type the tables of this opening were laid out for.
void TFBACnetAccess::tablesLoaded() {
    // Recomputed on every load, so an import uses the type of the configuration currently open.
    App_BACnet_Type = bacnetTypeOf(environment().files);
}

void TFBACnetAccess::extraButtonClicked(const std::string& name) {
    if (name == kImportButton) Btn_Import_CSVClick();
}

// The folder of the last EDE file chosen, else the configuration's own.
std::filesystem::path TFBACnetAccess::edeDialogFolder() const {
    // LastEdeFolder stays empty until a first successful choice, so the first dialog opens in the
    // folder of BACnet_Master_Access.xml.
    return LastEdeFolder.empty() ? environment().files.path(ProjectFile::BacnetMasterAccess).parent_path()
                                 : LastEdeFolder;
}

void TFBACnetAccess::Btn_Import_CSVClick() {
    // Without a file-dialog service the button does nothing.
    if (!platform_.files) return;
    const FileDialogs::Request request{.title = text(kImportEde).toStdString(),
                                       .startFolder = edeDialogFolder(),
                                       .filter = kEdeFilter,
                                       .defaultExtension = "csv",
                                       .proposedName = {}};
    const std::optional<std::filesystem::path> chosen = platform_.files->openFile(request);
    std::error_code ignored;
    // A cancelled choice, or a path that no longer exists (errors count as missing), leaves both
    // the folder and the tables unchanged.
    if (!chosen || !std::filesystem::exists(*chosen, ignored)) return;
    // The folder is remembered before the EDE dialog runs, so even a rejected import starts the
    // next file dialog there.
    LastEdeFolder = chosen->parent_path();

    TFImportEDEFile* dialog = importDialog();
    dialog->prepare(*chosen, App_BACnet_Type);
    if (dialog->exec() != QDialog::Accepted) return; // a file that cannot be read was told by the dialog
    // Objects go straight into both grids, keyed by the read table's key column; both tables are
    // then refreshed so the views show the changed grids.
    const EdeImportOutcome outcome =
        importEdeObjects(dialog->objects(), dialog->deviceAddress(), tableSpec(ReadTable).keyColumn,
                         grid(ReadTable), grid(WriteTable));
    refreshTable(ReadTable);
    refreshTable(WriteTable);
    // Problems are warned about first, then the cut messages, which are computed from the grids as
    // they stand after the import.
    for (const std::string& problem : importProblems(outcome, texts()))
        prompts().warning(problem);
    for (const std::string& message : importCutMessages(outcome, grid(ReadTable), grid(WriteTable), texts()))
        prompts().warning(message);
}

} // namespace corvane
