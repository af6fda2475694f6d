/*
 * Builds the name handed to file system calls, which on Windows may need a long-name prefix.
 */
#include "common/system_name.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace corvane {

#ifdef _WIN32
std::filesystem::path systemName(const std::filesystem::path& path) {
    std::wstring name = std::filesystem::absolute(path).lexically_normal().make_preferred().native();
    if (name.size() < MAX_PATH || name.starts_with(L"\\\\?\\")) return name;
    // A share such as \\server\dir becomes \\?\UNC\server\dir, with its two leading backslashes
    // dropped.
    if (name.starts_with(L"\\\\")) return L"\\\\?\\UNC\\" + name.substr(2);
    return L"\\\\?\\" + name;
}
#else
std::filesystem::path systemName(const std::filesystem::path& path) {
    return path;
}
#endif

} // namespace corvane
