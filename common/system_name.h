#pragma once
// The name a file is given to the system calls. Windows refuses names of MAX_PATH (260) characters or more
// unless they are absolute and start with \\?\, a form in which "/", "." and ".." are no longer read as
// separators and steps, so the name is first made absolute and plain.
#include <filesystem>

namespace corvane {

// On Windows: `path` absolute, with "\" separators, from MAX_PATH characters on with the \\?\ prefix (a
// share's name with \\?\UNC\). Elsewhere: `path` as it is.
std::filesystem::path systemName(const std::filesystem::path& path);

} // namespace corvane
