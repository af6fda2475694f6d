/*
 * Maps a text to a list entry through three tries, each made only after the one before has failed.
 */
#include "common/table/list_entry.h"

#include "common/text_util.h"

#include <algorithm>

namespace corvane {

std::optional<std::string> listEntryFor(const std::vector<std::string>& entries, std::string_view text) {
    // The exact, untrimmed match wins first.
    if (std::find(entries.begin(), entries.end(), text) != entries.end()) return std::string(text);
    const std::string_view trimmed = trim(text);
    if (trimmed.empty()) return std::nullopt;
    for (const std::string& entry : entries)
        if (equalsIgnoringCase(entry, trimmed)) return entry;
    // Only all-digit texts go on. "19" looks for the first entry starting "19 - ", so "1" does not
    // match "19 - …".
    if (trimmed.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    const std::string numbered = std::string(trimmed) + " - ";
    for (const std::string& entry : entries)
        if (entry.starts_with(numbered)) return entry;
    return std::nullopt;
}

} // namespace corvane
