#pragma once
// The preview of an import from a spreadsheet into a table of an editor window: the table's rows as they
// will be, each marked added, changed (its changed cells highlighted, the old value in their tooltip) or
// unchanged; the lines that cannot be placed with the reason; the cells whose field was cut to what they
// hold; the problems the checks would report on the result (all in the user's language and column titles);
// replace (default) or merge by the table's key. Apply hands the rows to the window; Cancel changes
// nothing.
#include "common/table/table_document.h"
#include "spreadsheet/import_preview.h"

#include <QDialog>

#include <optional>

class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTableView;

namespace corvane {

class PreviewModel;

struct PreviewSource {
    const TableDocument& document;
    int table = 0;
    const TextSource& texts;   // the user's language
    const TextSource& english; // the titles a spreadsheet is written with
    CheckEnvironment environment{};
};

class ImportPreviewDialog : public QDialog {
  public:
    ImportPreviewDialog(const PreviewSource& source, CsvText csv, QWidget* parent);
    ~ImportPreviewDialog() override;

    ImportMode mode() const { return mode_; }
    void setMode(ImportMode mode);
    // The preview of the mode chosen; none when the file cannot be read in that mode (a key on two lines).
    const std::optional<ImportPreview>& preview() const { return preview_; }

  private:
    void build();
    void showPreview();
    void fitColumns();
    void showSummary();
    void listUnplaced();
    void listCut();
    void listProblems();

    PreviewSource source_;
    CsvText csv_;
    ImportMode mode_ = ImportMode::Replace;
    std::optional<ImportPreview> preview_;
    std::string refusal_; // why the mode cannot be applied, in the user's language

    PreviewModel* model_ = nullptr;
    QRadioButton* replace_ = nullptr;
    QRadioButton* merge_ = nullptr;
    QLabel* summary_ = nullptr;
    QTableView* rows_ = nullptr;
    QListWidget* unplaced_ = nullptr;
    QListWidget* cut_ = nullptr; // shown only when a field was cut
    QListWidget* problems_ = nullptr;
    QPushButton* apply_ = nullptr;
};

} // namespace corvane
