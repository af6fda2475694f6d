#pragma once
// Columns of the Modbus, DMX and KNX tables, each written as one line: kind, header (and hint) texts, width
// and the row attribute that stores it.
#include "common/table/column_schema.h"

#include <string>
#include <vector>

namespace corvane {

// A column whose header is catalogue text `header`, stored in `attribute` (none for the row number).
ColumnSpec column(ColumnKind kind, int header, int width, const char* attribute = "",
                  std::vector<std::string> values = {});
// The same with the catalogue text of its header hint.
ColumnSpec hintedColumn(ColumnKind kind, int header, int hint, int width, const char* attribute,
                        std::vector<std::string> values = {});

// A row read without an attribute leaves that cell empty, whatever its reset value.
void emptyWhenAbsent(TableSchema& columns);

// The texts "first" to "last" in decimal: the choices of a Position or Start Bit list.
std::vector<std::string> numberTexts(int first, int last);

} // namespace corvane
