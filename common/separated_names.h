#pragma once
// Replacing a file that has other names (hard links) gives the name written a new file: the other names keep
// the previous content. Every write tells the program so through one notice, which the program passes to the
// user; no notice is installed by default.
#include <cstdint>
#include <filesystem>
#include <string>

namespace corvane {

// `path` was written; `otherNames` names of the replaced file still hold its previous content.
using SeparatedNamesNotice = void (*)(const std::filesystem::path& path, std::uintmax_t otherNames);

// Installs `notice` (nullptr removes it); it may be called from any thread that writes.
void setSeparatedNamesNotice(SeparatedNamesNotice notice);

// The message for the user: "... had 2 other names (hard links), which keep its previous content: it is now a
// separate file".
std::string separatedNamesMessage(const std::filesystem::path& path, std::uintmax_t otherNames);

} // namespace corvane
