#pragma once
// The question before a save replaces a file that exists: the catalogue's question, then the whole path of
// the file it would replace, so the user knows which one (the name typed in a dialog is not always it).
#include "common/platform.h"
#include "common/utf8_path.h"

#include <filesystem>
#include <string>

namespace corvane {

// True when `path` does not exist or the user answers Yes.
inline bool mayReplaceFile(Prompts& prompts, const std::string& question, const std::filesystem::path& path) {
    std::error_code ignored;
    return !std::filesystem::exists(path, ignored) || prompts.confirm(question + '\n' + pathText(path));
}

} // namespace corvane
