#pragma once
// Qt's own texts (the message boxes' Yes, No, OK and Cancel, the file dialogs) in the catalogue's language:
// Qt's translation of that language, found beside the program (where the Windows package puts it) or in
// Qt's translations folder (where Debian's qt6-translations-l10n installs it).
#include <string>

namespace corvane {

// Installs the translation for `languageName`, a language file's name in its own language ("Italiano",
// "Deutsch"), in place of the one before. A language Qt has no translation for, English among them, leaves
// Qt's English texts. True when a translation is in use.
bool useQtTranslation(const std::string& languageName);

} // namespace corvane
