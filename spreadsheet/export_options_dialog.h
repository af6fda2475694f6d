#pragma once
// The choices of an export to a spreadsheet, asked before the save dialog: the separator (';' by default
// where the decimal separator is ',', else ',') and, for a table with masked columns, whether their secrets
// are written.
#include "common/text_source.h"

#include <QDialog>

class QCheckBox;
class QComboBox;

namespace corvane {

class ExportOptionsDialog : public QDialog {
  public:
    ExportOptionsDialog(const TextSource& texts, char decimalSeparator, bool secretsAsked, QWidget* parent);

    char separator() const;
    bool withSecrets() const;

  private:
    QComboBox* separator_ = nullptr;
    QCheckBox* secrets_ = nullptr; // none for a table without masked columns
};

} // namespace corvane
