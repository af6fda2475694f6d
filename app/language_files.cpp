/*
 * Lists the language files offered to the user, derives a language's name from its file name, and
 * finds its flag picture.
 */
#include "app/language_files.h"
#include "common/utf8_path.h"

#include "common/xml_text.h"

#include <algorithm>
#include <cctype>

namespace corvane {

namespace fs = std::filesystem;

namespace {

std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// A language whose name the settings file could not hold is not offered: choosing it could never be saved.
bool isOfferedLanguageFile(const fs::directory_entry& entry) {
    std::error_code error;
    // The extension is compared in lower case, so ".LNG" counts too.
    if (!entry.is_regular_file(error) || lowerCase(pathText(entry.path().extension())) != ".lng")
        return false;
    if (findXmlTextFault(pathText(entry.path().filename()))) return false;
    const fs::perms permissions = entry.status(error).permissions();
    // A status that cannot be read counts as not writable.
    return !error && (permissions & fs::perms::owner_write) != fs::perms::none;
}

} // namespace

std::vector<std::string> listLanguageFiles(const fs::path& languageDir) {
    std::vector<std::string> names;
    std::error_code error;
    // Iteration stops at the first error and returns the names found so far.
    for (fs::directory_iterator it(languageDir, error), end; !error && it != end; it.increment(error))
        if (isOfferedLanguageFile(*it)) names.push_back(pathText(it->path().filename()));
    // A stable sort keeps names that differ only in letter case in directory order.
    std::stable_sort(names.begin(), names.end(),
                     [](const std::string& a, const std::string& b) { return lowerCase(a) < lowerCase(b); });
    return names;
}

std::string languageNameOf(const std::string& fileName) {
    // "Deutsch.lng" gives "Deutsch"; a name shorter than four characters gives an empty name.
    return fileName.size() >= 4 ? fileName.substr(0, fileName.size() - 4) : std::string();
}

std::optional<fs::path> flagPicture(const fs::path& languageDir, const std::string& name) {
    std::error_code error;
    // The language's own flag is tried before the default one.
    for (const fs::path& candidate : {languageDir / (name + ".bmp"), languageDir / "DefaultFlag.bmp"})
        if (fs::is_regular_file(candidate, error)) return candidate;
    return std::nullopt;
}

} // namespace corvane
