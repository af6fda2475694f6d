/*
 * Adds the export and import commands to a table editor window and carries them out through the
 * platform's file dialogs and prompts. Export asks for options, then a path, then confirmation if
 * that file exists, and writes the CSV atomically. Import reads the file and shows the preview
 * dialog; on Apply, it hands the rows to the window's replaceRows under the import step's title.
 * Column titles and the proposed name come from a default English catalogue built once on first
 * use.
 */
#include "spreadsheet/spreadsheet_commands.h"

#include "common/file_error.h"
#include "common/risk_question.h"
#include "common/safe_write.h"
#include "common/text_util.h"
#include "common/utf8_path.h"
#include "spreadsheet/export_options_dialog.h"
#include "spreadsheet/import_preview_dialog.h"
#include "text/text_catalogue.h"

#include <algorithm>
#include <cctype>

namespace corvane {

namespace {

// Catalogue numbers of the texts the commands use; kImportStep is both the open dialog's title and
// the name of the history step.
enum Text {
    kExportCommand = 1310,
    kImportCommand = 1311,
    kFilter = 1312,
    kReplaceQuestion = 1313,
    kImportStep = 1321,
    kCannotRead = 1334,
    kExportCaption = 1335,
    kCannotWrite = 1339,
    kReplace = 1340,
    kCancel = 1320,
};

// Column titles travel in English whatever the user's language.
const TextSource& englishTexts() {
    static const TextCatalogue english = [] {
        TextCatalogue texts;
        texts.FillDefaultTexts();
        return texts;
    }();
    return english;
}

FileDialogs::Request request(TableEditorWindow& window, int title, std::string proposed) {
    const TextSource& texts = window.environment().dialog.texts;
    // Both dialogs start in the folder of the document's first file.
    const std::filesystem::path& any = window.environment().files.path(window.document().file(0).file);
    return {.title = texts[title],
            .startFolder = any.parent_path(),
            .filter = texts[kFilter],
            .defaultExtension = "csv",
            .proposedName = std::move(proposed)};
}

// Tells the export options dialog whether any column the spreadsheet holds is masked.
bool hasMaskedColumn(const TableSpec& spec) {
    const std::vector<int> columns = spreadsheetColumns(spec);
    return std::any_of(columns.begin(), columns.end(),
                       [&](int col) { return spec.columns.at(static_cast<std::size_t>(col)).masked; });
}

} // namespace

std::string proposedSpreadsheetName(const TableDocument& document, int table, const TextSource& english) {
    const TableSpec& spec = document.tableSpec(table);
    // For a file "plant.xml" and a caption "Read list", the result is "plant-Read_list.csv": every
    // char that is not a letter, digit, '-' or '_' becomes '_'.
    std::string name = spec.caption >= 0 ? english[spec.caption] : spec.gridName;
    std::replace_if(
        name.begin(), name.end(),
        [](char c) { return !(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_'); }, '_');
    const std::string stem(fileName(document.file(document.place(table).first).file));
    // rfind takes the last dot; with no dot it yields npos, and the whole name stays.
    return stem.substr(0, stem.rfind('.')) + "-" + name + ".csv";
}

void exportTableToSpreadsheet(TableEditorWindow& window, int table) {
    const EditorEnvironment& environment = window.environment();
    const TextSource& texts = environment.dialog.texts;
    const TableSpec& spec = window.tableSpec(table);
    ExportOptionsDialog options(texts, window.fileContext().environment.decimalSeparator,
                                hasMaskedColumn(spec), &window);
    if (options.exec() != QDialog::Accepted) return;
    const std::optional<std::filesystem::path> path = environment.dialog.platform.files->saveFile(
        request(window, kExportCaption, proposedSpreadsheetName(window.document(), table, englishTexts())));
    if (!path) return;
    // If the exists check fails, it counts as no file, so no question is asked.
    std::error_code ignored;
    // Enter and Escape keep the file.
    if (std::filesystem::exists(*path, ignored) &&
        !confirmRisk(*environment.dialog.platform.prompts,
                     fillPlaceholders(texts[kReplaceQuestion], {pathText(path->filename())}), texts[kReplace],
                     texts[kCancel]))
        return;
    try {
        writeFileAtomically(*path, exportTableCsv(spec, window.document().grid(table), englishTexts(),
                                                  {options.separator(), options.withSecrets()}));
    } catch (const FileError& error) {
        environment.dialog.platform.prompts->error(
            fillPlaceholders(texts[kCannotWrite], {pathText(*path), error.reason()}));
    }
}

void importTableFromSpreadsheet(TableEditorWindow& window, int table) {
    const EditorEnvironment& environment = window.environment();
    const TextSource& texts = environment.dialog.texts;
    const std::optional<std::filesystem::path> path =
        environment.dialog.platform.files->openFile(request(window, kImportStep, ""));
    if (!path) return;
    CsvText csv;
    try {
        // A read or CSV failure is shown with the path and its reason, and the import stops before
        // any preview.
        csv = readCsvFile(*path);
    } catch (const FileError& error) {
        environment.dialog.platform.prompts->error(
            fillPlaceholders(texts[kCannotRead], {pathText(*path), error.reason()}));
        return;
    } catch (const CsvError& error) {
        environment.dialog.platform.prompts->error(
            fillPlaceholders(texts[kCannotRead], {pathText(*path), csvErrorText(error, texts)}));
        return;
    }
    ImportPreviewDialog preview(
        {window.document(), table, texts, englishTexts(), window.fileContext().environment}, std::move(csv),
        &window);
    // A cancelled dialog, or a mode whose preview could not be built, leaves the table as it was.
    if (preview.exec() != QDialog::Accepted || !preview.preview()) return;
    window.replaceRows(table, preview.preview()->result.rows, QString::fromStdString(texts[kImportStep]));
}

void addSpreadsheetCommands(TableEditorWindow& window) {
    // Each command pairs its catalogue text and shortcut with an action the window calls with the
    // chosen table.
    window.addTableCommand(
        {kExportCommand, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E), exportTableToSpreadsheet});
    window.addTableCommand(
        {kImportCommand, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_I), importTableFromSpreadsheet});
}

} // namespace corvane
