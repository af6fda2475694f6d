/*
 * Builds ColumnSpec values by value. column fills the common fields, hintedColumn adds a hint, and
 * each modifier takes a spec, sets one field and returns it, so calls nest:
 * hidden(limitedTo(column(...), 40)).
 */
#include "common/table/column_builders.h"

namespace corvane {

ColumnSpec column(ColumnKind kind, int header, int width, const char* attribute,
                  std::vector<std::string> values) {
    ColumnSpec spec;
    spec.kind = kind;
    spec.headerIndex = header;
    spec.width = width;
    spec.xmlAttribute = attribute;
    spec.values = std::move(values);
    // Only check boxes are centred; every other kind starts left-aligned.
    spec.centred = kind == ColumnKind::Check;
    return spec;
}

ColumnSpec hintedColumn(ColumnKind kind, int header, int hint, int width, const char* attribute,
                        std::vector<std::string> values) {
    ColumnSpec spec = column(kind, header, width, attribute, std::move(values));
    spec.hintIndex = hint;
    return spec;
}

ColumnSpec absentAs(ColumnSpec spec, std::string text) {
    spec.absent = std::move(text);
    return spec;
}

ColumnSpec hidden(ColumnSpec spec) {
    spec.hidden = true;
    return spec;
}

ColumnSpec coloured(ColumnSpec spec, std::uint32_t colour) {
    spec.colour = colour;
    return spec;
}

ColumnSpec limitedTo(ColumnSpec spec, int maxLength) {
    spec.maxLength = maxLength;
    return spec;
}

void emptyWhenAbsent(TableSchema& columns) {
    // Only columns stored in the file (non-empty attribute) get an empty absent text; the others
    // keep whatever absent they had.
    for (ColumnSpec& spec : columns)
        if (!spec.xmlAttribute.empty()) spec.absent = "";
}

std::vector<std::string> numberTexts(int first, int last) {
    std::vector<std::string> texts;
    texts.reserve(static_cast<std::size_t>(last - first + 1));
    // Both ends are included: numberTexts(1, 3) gives "1", "2", "3".
    for (int n = first; n <= last; ++n)
        texts.push_back(std::to_string(n));
    return texts;
}

} // namespace corvane
