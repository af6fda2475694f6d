#pragma once
// An image decoded into named entries, one per line that inspect prints: the settings fields that hold a
// value and the checksum, the rule and function entries that are not all zero, the channel flag words that
// are not zero, and whatever should be zero but is not. Inspect prints the lines; a comparison of two images
// matches the entries and names the fields that differ.
#include "image/image_inspect.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace corvane {

struct DecodedField {
    std::string name;  // "TimeSend"
    std::string value; // "100 ms", as inspect shows it
};

struct DecodedEntry {
    std::string_view section; // "Settings block", "Rules", "Functions", "Channels"
    std::string table;        // "rule", "function", "channel", "reserved word"; empty for a settings field or
                              // a note, whose one field names it
    std::string row;          // the entry's number in its table
    std::vector<DecodedField> fields;
    std::string line; // as inspect prints it, without the indent

    // What names the entry in its image: its table and row, else its field.
    std::string identity() const;
};

struct DecodedImage {
    ImageKind kind = ImageKind::Config;
    std::vector<std::string_view> sections; // in inspect's order, an empty one included
    std::vector<DecodedEntry> entries;      // section by section
};

// nullopt when the size is no image's.
std::optional<DecodedImage> decodeImage(std::span<const std::uint8_t> bytes);

} // namespace corvane
