#pragma once
// The entry of a list that a typed or pasted text stands for, so that "sensor " finds "Sensor" and a bare
// function number "19" finds "19 - Dim Down".
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// The entry equal to the text; else the one equal to it trimmed, in any letter case; else, for a number n,
// the entry "n - …"; none when the list holds no such entry.
std::optional<std::string> listEntryFor(const std::vector<std::string>& entries, std::string_view text);

} // namespace corvane
