/*
 * Fills ColumnSpec fields from a short argument list, so that the Modbus, DMX and KNX table
 * schemas can be written one column per line.
 */
#include "editors/modbus_dmx_knx/editor_columns.h"

namespace corvane {

ColumnSpec column(ColumnKind kind, int header, int width, const char* attribute,
                  std::vector<std::string> values) {
    ColumnSpec spec;
    spec.kind = kind;
    spec.headerIndex = header;
    spec.width = width;
    spec.xmlAttribute = attribute;
    spec.values = std::move(values);
    // Check columns are centred and all other kinds are not.
    spec.centred = kind == ColumnKind::Check;
    return spec;
}

ColumnSpec hintedColumn(ColumnKind kind, int header, int hint, int width, const char* attribute,
                        std::vector<std::string> values) {
    ColumnSpec spec = column(kind, header, width, attribute, std::move(values));
    spec.hintIndex = hint;
    return spec;
}

void emptyWhenAbsent(TableSchema& columns) {
    for (ColumnSpec& spec : columns)
        if (!spec.xmlAttribute.empty()) spec.absent = "";
}

std::vector<std::string> numberTexts(int first, int last) {
    std::vector<std::string> texts;
    // numberTexts(0, 7) gives the eight texts "0" to "7".
    texts.reserve(static_cast<std::size_t>(last - first + 1));
    for (int n = first; n <= last; ++n)
        texts.push_back(std::to_string(n));
    return texts;
}

} // namespace corvane
