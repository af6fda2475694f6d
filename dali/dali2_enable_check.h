#pragma once
// A rule's Enable as two readers take it: the window ticks anything but "N", the image builder takes only
// "Y". A hand-written file with another text (or none) shows the rule enabled while the device never gets it.
#include "common/text_source.h"

#include <filesystem>
#include <string>
#include <vector>

namespace corvane {

inline constexpr int kUndecidedEnableText = 2568;

// One message per rule of the content whose Enable attribute is neither "Y" nor "N", or absent; none for a
// missing file. Throws FileError when the file cannot be loaded.
std::vector<std::string> undecidedRuleEnables(const std::filesystem::path& path, const TextSource& texts);

} // namespace corvane
