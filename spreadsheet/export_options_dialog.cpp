/*
 * Builds the form that asks for an export's separator and, only when secretsAsked is true, whether
 * masked columns are written. separator() and withSecrets() read the choices back after the dialog
 * closes. The combo box holds the entries of kSeparators in their order, so its current index maps
 * straight back to a separator character.
 */
#include "spreadsheet/export_options_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>

namespace corvane {

namespace {

enum Text {
    kCaption = 1335,
    kSeparator = 1314,
    kWithSecrets = 1318,
    kOk = 1319,
    kCancel = 1320,
};

// The separators offered, in order, with their catalogue texts.
struct SeparatorChoice {
    char separator;
    int text;
};
// The order matters: separator() indexes this array by the combo box's current index, and the
// constructor starts on index 0 (';') or index 1 (',').
constexpr SeparatorChoice kSeparators[] = {{';', 1315}, {',', 1316}, {'\t', 1317}};

QString qt(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

ExportOptionsDialog::ExportOptionsDialog(const TextSource& texts, char decimalSeparator, bool secretsAsked,
                                         QWidget* parent)
    : QDialog(parent) {
    setObjectName("TFExportSpreadsheet");
    setWindowTitle(qt(texts[kCaption]));
    auto* form = new QFormLayout(this);
    separator_ = new QComboBox(this);
    separator_->setObjectName("CB_Separator");
    for (const SeparatorChoice& choice : kSeparators)
        separator_->addItem(qt(texts[choice.text]), QChar(choice.separator));
    // A spreadsheet would read a decimal comma as two fields.
    separator_->setCurrentIndex(decimalSeparator == ',' ? 0 : 1);
    form->addRow(qt(texts[kSeparator]), separator_);
    if (secretsAsked) {
        secrets_ = new QCheckBox(qt(texts[kWithSecrets]), this);
        secrets_->setObjectName("CK_Secrets");
        form->addRow(secrets_);
    }
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(qt(texts[kOk]), QDialogButtonBox::AcceptRole)->setObjectName("Btn_OK");
    buttons->addButton(qt(texts[kCancel]), QDialogButtonBox::RejectRole)->setObjectName("Btn_Cancel");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
}

char ExportOptionsDialog::separator() const {
    return kSeparators[separator_->currentIndex()].separator;
}

bool ExportOptionsDialog::withSecrets() const {
    // A dialog built with secretsAsked false has no check box, so this is then false whatever was
    // chosen.
    return secrets_ && secrets_->isChecked();
}

} // namespace corvane
