#pragma once
// How the CAN and CANopen editors declare their columns: one line per column (kind, header and hint texts,
// width, row attribute), and the choices of a data-byte list.
#include "common/table/column_schema.h"

#include <string>
#include <vector>

namespace corvane {

// The top-level comment of the files these editors write.
inline constexpr const char* kCanopenFileComment = "SW_VERSION = 1.000";

struct ColumnLine {
    ColumnKind kind;
    int header;            // catalogue index of the header
    int hint;              // catalogue index of the header hint; -1: none
    int width;             // pixels
    const char* attribute; // the row attribute; "" for the row number
    std::vector<std::string> values{};
};

// The columns in order, column 0 the row number; every attribute `required` when asked (files whose rows
// have no defaults).
TableSchema schemaOf(const std::vector<ColumnLine>& lines, bool required = false);

// "None", then the positions "0" … size - 1 of a data array.
std::vector<std::string> positionChoices(int size);

} // namespace corvane
