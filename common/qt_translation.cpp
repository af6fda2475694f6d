#include "common/qt_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>
#include <optional>

namespace corvane {

namespace {

// The language whose own name is `name`, compared without letter case ("Italiano" is Qt's "italiano").
std::optional<QLocale> localeNamed(const QString& name) {
    for (int language = QLocale::C + 1; language <= QLocale::LastLanguage; ++language) {
        const QLocale locale(static_cast<QLocale::Language>(language));
        if (locale.language() != language) continue; // a number Qt knows no locale for
        if (locale.nativeLanguageName().compare(name, Qt::CaseInsensitive) == 0) return locale;
    }
    return std::nullopt;
}

std::unique_ptr<QTranslator>& installed() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

} // namespace

bool useQtTranslation(const std::string& languageName) {
    if (installed()) QCoreApplication::removeTranslator(installed().get());
    installed().reset();
    const QString name = QString::fromStdString(languageName);
    // Qt's own texts are English: the common case needs no look through every language Qt knows.
    if (name.compare(QLatin1String("English"), Qt::CaseInsensitive) == 0) return false;
    const std::optional<QLocale> locale = localeNamed(name);
    if (!locale || locale->language() == QLocale::English) return false;
    auto translator = std::make_unique<QTranslator>();
    for (const QString& folder :
         {QCoreApplication::applicationDirPath(), QLibraryInfo::path(QLibraryInfo::TranslationsPath)}) {
        if (!translator->load(*locale, "qtbase", "_", folder)) continue;
        QCoreApplication::installTranslator(translator.get());
        installed() = std::move(translator);
        return true;
    }
    return false;
}

} // namespace corvane
