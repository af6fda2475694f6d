#pragma once
// The columns of every table, each written as one line: kind, header (and hint) catalogue texts, width, the
// row attribute that stores it and the choices of a list; a check box is centred. The modifiers add what only
// a few columns have, so that a schema stays one line per column.
#include "common/table/column_schema.h"

#include <cstdint>
#include <string>
#include <vector>

namespace corvane {

// A column whose header is catalogue text `header`, stored in `attribute` (none for the row number or a
// column the file does not hold).
ColumnSpec column(ColumnKind kind, int header, int width, const char* attribute = "",
                  std::vector<std::string> values = {});
// The same with the catalogue text of its header hint (-1: none).
ColumnSpec hintedColumn(ColumnKind kind, int header, int hint, int width, const char* attribute = "",
                        std::vector<std::string> values = {});

// A row read without the attribute: the cell takes `text`.
ColumnSpec absentAs(ColumnSpec spec, std::string text);
ColumnSpec hidden(ColumnSpec spec);
ColumnSpec coloured(ColumnSpec spec, std::uint32_t colour);
// The most characters the user can type.
ColumnSpec limitedTo(ColumnSpec spec, int maxLength);

// A row read without an attribute leaves that cell empty, whatever its reset value.
void emptyWhenAbsent(TableSchema& columns);

// The texts "first" to "last" in decimal: the choices of a Position or Start Bit list.
std::vector<std::string> numberTexts(int first, int last);

} // namespace corvane
