#include "common/qt_platform.h"

#include "common/utf8_path.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

namespace corvane {

namespace {
QWidget* activeWindow() {
    return QApplication::activeWindow();
}
QString qt(const std::string& text) {
    return QString::fromStdString(text);
}

// "Text (*.a)|*.a|Both|*.b;*.c" as Qt's name filters, "Text (*.a)" and "Both (*.b *.c)". Qt reads the
// patterns from a filter's last parentheses, so a description's own parenthesised patterns give way.
QStringList nameFilters(const std::string& filter) {
    const QStringList parts = qt(filter).split('|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        if (description.endsWith(')') && description.contains('('))
            description = description.left(description.lastIndexOf('(')).trimmed();
        filters << description + " (" + parts[i + 1].split(';', Qt::SkipEmptyParts).join(' ') + ")";
    }
    return filters;
}

std::optional<std::filesystem::path> runFileDialog(const FileDialogs::Request& request,
                                                   QFileDialog::AcceptMode mode) {
    QFileDialog dialog(activeWindow(), qt(request.title), QFile::decodeName(request.startFolder.c_str()));
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The caller asks about replacing a file, for the file it really writes.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    const QStringList filters = nameFilters(request.filter);
    if (!filters.isEmpty()) dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(qt(request.defaultExtension));
    if (!request.proposedName.empty()) dialog.selectFile(qt(request.proposedName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return utf8Path(dialog.selectedFiles().first().toStdString());
}

} // namespace

void QtPrompts::error(const std::string& text) {
    QMessageBox::critical(activeWindow(), QApplication::applicationName(), qt(text));
}

void QtPrompts::warning(const std::string& text) {
    QMessageBox::warning(activeWindow(), QApplication::applicationName(), qt(text));
}

void QtPrompts::information(const std::string& text) {
    QMessageBox::information(activeWindow(), QApplication::applicationName(), qt(text));
}

// Every question comes before a step (dropping rows, replacing a file, leaving unsaved): No is the
// default, so Enter never takes the step by accident.
bool QtPrompts::confirm(const std::string& text) {
    return QMessageBox::question(activeWindow(), QApplication::applicationName(), qt(text),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

bool QtPrompts::confirmRisk(const std::string& text, const std::string& proceed, const std::string& cancel) {
    QMessageBox box(QMessageBox::Warning, QApplication::applicationName(), qt(text), QMessageBox::NoButton,
                    activeWindow());
    QPushButton* go = box.addButton(qt(proceed), QMessageBox::AcceptRole);
    QPushButton* stay = box.addButton(qt(cancel), QMessageBox::RejectRole);
    box.setDefaultButton(stay);
    box.setEscapeButton(stay);
    box.exec();
    return box.clickedButton() == go;
}

std::optional<std::filesystem::path> QtFileDialogs::saveFile(const Request& request) {
    return runFileDialog(request, QFileDialog::AcceptSave);
}

std::optional<std::filesystem::path> QtFileDialogs::openFile(const Request& request) {
    return runFileDialog(request, QFileDialog::AcceptOpen);
}

void DesktopUrlOpener::open(const std::string& url) {
    QDesktopServices::openUrl(QUrl(qt(url)));
}

} // namespace corvane
