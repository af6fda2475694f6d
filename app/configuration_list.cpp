/*
 * Lists the configuration folders inside the projects folder, finds a name in that list regardless
 * of ASCII letter case, and gives the active configuration's name when it lies directly inside the
 * projects folder.
 */
#include "app/configuration_list.h"
#include "common/utf8_path.h"

#include <algorithm>

namespace corvane {

namespace fs = std::filesystem;

namespace {

char asciiLower(char c) {
    // Only A to Z are folded; other bytes, UTF-8 ones included, compare as they are.
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalIgnoringAsciiCase(const std::string& a, const std::string& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return asciiLower(x) == asciiLower(y); });
}

bool lessIgnoringAsciiCase(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return asciiLower(x) < asciiLower(y); });
}

bool isHidden(const std::string& name) {
    return !name.empty() && name.front() == '.';
}

} // namespace

std::vector<std::string> listConfigurations(const fs::path& projectsDir) {
    std::vector<std::string> names;
    std::error_code error;
    // An error opening or advancing the iterator ends the loop, leaving an empty or partial list
    // rather than throwing.
    for (fs::directory_iterator it(projectsDir, error), end; !error && it != end; it.increment(error)) {
        std::error_code typeError;
        const std::string name = pathText(it->path().filename());
        // An entry whose type cannot be read counts as not a folder. Names starting with '.' are
        // skipped, which hides temporary folders named like those temporaryConfigurationName
        // makes.
        if (it->is_directory(typeError) && !isHidden(name)) names.push_back(name);
    }
    // The listing order of the file system is arbitrary here; a sorted list reads better.
    std::stable_sort(names.begin(), names.end(), lessIgnoringAsciiCase);
    // stable_sort keeps names that differ only in letter case in listing order.
    return names;
}

int Search_Open_Conf(const std::vector<std::string>& names, const std::string& name) {
    for (size_t i = 0; i < names.size(); ++i)
        if (equalIgnoringAsciiCase(names[i], name)) return static_cast<int>(i);
    return -1;
}

std::string currentConfigurationName(const fs::path& projectsDir, const fs::path& projectDir) {
    // An empty path, or one not directly inside `projectsDir`, yields an empty name.
    if (projectDir.empty() || projectDir.parent_path() != projectsDir) return {};
    return pathText(projectDir.filename());
}

} // namespace corvane
